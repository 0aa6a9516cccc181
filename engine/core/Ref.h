#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <utility>

namespace engine {

/// An owning pointer to a counted object. It converts to and from the plain pointer, which never owns. T may be
/// incomplete wherever the `Ref` is only held, read or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->retain();
    }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    /// The old object is released last, so that its destructor already finds the new one here.
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    void reset() { *this = nullptr; }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    void swap(Ref& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Object* m_counted = nullptr;
};

} // namespace engine
