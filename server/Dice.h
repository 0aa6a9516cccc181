#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace server {

enum class SmithOutcome { Success, Nothing, Down, Broken };

/// The server's own source of chance, apart from the game's, so that neither disturbs the other's sequence. A seed
/// gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    /// 0 to `count` - 1.
    int below(int count) { return static_cast<int>(m_engine() % static_cast<std::uint32_t>(count)); }
    /// `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(double chance) { return below(100) < chance; }

    /// One element of a list that is not empty.
    const auto& anyOf(const auto& list) { return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))]; }

    /// One element of a list, each as likely as its `weight`; the weights add up to more than 0.
    const auto& weighted(const auto& list, auto weight) {
        int total = 0;
        for (const auto& element : list) total += std::invoke(weight, element);
        auto chosen = list.begin();
        for (int rest = below(total); (rest -= std::invoke(weight, *chosen)) >= 0;) ++chosen;
        return *chosen;
    }

    /// Outcomes that a test has decided beforehand. Each is used once, in place of the throw.
    struct Loaded {
        std::optional<SmithOutcome> smith;
        std::optional<int> gachaRarity;
        std::optional<int> treasure;
    } loaded;

private:
    std::mt19937 m_engine;
};

} // namespace server
