#pragma once

#include <cstdlib>
#include <functional>
#include <vector>

namespace rules {

/// Where the rules get their luck: the C library's generator in the game, dice of its own on the server. Every
/// operation takes exactly one number, so a seed replays a battle.
class Chance {
public:
    /// Gives 0 to 2^31 - 1.
    using Source = std::function<long()>;

    explicit Chance(Source source = lrand48) : m_source(std::move(source)) {}

    /// 0 to `count` - 1, for a count of at least 1.
    int below(long long count) const { return static_cast<int>(m_source() % count); }
    bool percent(float chance) const { return static_cast<float>(below(100)) < chance; }
    /// 0 to 99, from the number's high end.
    int roll() const { return static_cast<int>(static_cast<double>(m_source()) / 2147483648.0 * 100); }

    /// One element of a list that is not empty.
    template <class T>
    const T& anyOf(const std::vector<T>& list) const {
        return list[static_cast<std::size_t>(below(std::ssize(list)))];
    }

    /// The same, and the element leaves the list.
    template <class T>
    T takeFrom(std::vector<T>& list) const {
        const auto chosen = list.begin() + below(std::ssize(list));
        T element = std::move(*chosen);
        list.erase(chosen);
        return element;
    }

    template <class T>
    void shuffle(std::vector<T>& list) const {
        std::vector<T> shuffled;
        while (!list.empty()) shuffled.push_back(takeFrom(list));
        list = std::move(shuffled);
    }

private:
    Source m_source;
};

} // namespace rules
