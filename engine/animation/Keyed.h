#pragma once

#include "engine/animation/Easing.h"
#include "engine/animation/Mixing.h"

#include <algorithm>
#include <vector>

namespace engine {

/// A value that changes over time, from key to key. Pointers cannot be mixed, so they jump.
template <class T>
class Keyed {
public:
    struct Key {
        float time;
        T value;
        /// Of the way here from the key before.
        Easing easing;
    };

    Keyed(T constant = {}) : m_first(constant) {}
    /// At least one key, in order of time.
    explicit Keyed(std::vector<Key> keys) : m_first(keys.front().value), m_keys(std::move(keys)) {}

    T at(float time) const {
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
        if (next == m_keys.begin()) return m_first;
        const Key& last = *std::prev(next);
        if constexpr (!std::is_pointer_v<T>) {
            if (next != m_keys.end()) {
                return mix(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
            }
        }
        return last.value;
    }

private:
    T m_first;
    std::vector<Key> m_keys;
};

} // namespace engine
