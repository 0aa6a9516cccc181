#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace engine {

/// A pointer that does not own and reads as null once its object has gone: for callbacks that may come too late.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_object(object) {
        if (object) m_lifetime = object->lifetime();
    }

    T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

} // namespace engine
