#pragma once

#include "engine/core/Array.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Objects by key, owned, and walked in the order in which they were stored. A key that is stored again moves last.
template <class T, class Key = std::string>
class Dictionary {
public:
    void set(const Key& key, T* object) {
        const Ref<T> kept = object; // it may be the very object that is replaced
        erase(key);
        m_index.emplace(key, object);
        m_keys.push_back(key);
        m_values.push_back(kept);
    }

    /// Null for an unknown key.
    T* find(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : found->second;
    }

    void erase(const Key& key) {
        if (m_index.erase(key) == 0) return;
        const auto place = std::find(m_keys.begin(), m_keys.end(), key) - m_keys.begin();
        m_keys.erase(m_keys.begin() + place);
        m_values.erase(m_values.begin() + place);
    }

    void clear() { *this = {}; }

    bool contains(const Key& key) const { return m_index.contains(key); }
    bool empty() const { return m_values.empty(); }
    std::size_t size() const { return m_values.size(); }
    const std::vector<Key>& keys() const { return m_keys; }
    const Array<T>& values() const { return m_values; }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    std::unordered_map<Key, T*> m_index;
    std::vector<Key> m_keys;
    Array<T> m_values;
};

} // namespace engine
