#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is counted. An object is born with a count of one, which `make` hands to the
/// autorelease pool: it lives to the end of the frame, and longer only if a `Ref` (a parent, a container, a member) has
/// taken hold of it by then. Objects belong to the main thread.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() const { ++m_count; }
    void release() const;
    /// Gives one count away to the pool, which releases it when it is next drained.
    void autorelease() const;
    int referenceCount() const { return m_count; }

    /// Expires when the object goes; see `Weak`.
    std::weak_ptr<const void> lifetime() const;

    /// How many objects exist. It returns to an earlier value unless something leaks.
    static std::size_t liveCount();

protected:
    Object();
    virtual ~Object();

private:
    mutable int m_count = 1;
    mutable std::shared_ptr<const void> m_lifetime;
};

/// Releases everything that was autoreleased. The director does so after every step.
void drainAutoreleasePool();

/// The body of every static `create`: constructs a T and hands the arguments to its public `init`, or to its
/// constructor when it has no `init` for them. Gives the object autoreleased, or null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    if constexpr (requires(T & object) { object.init(std::forward<Args>(args)...); }) {
        T* object = new T();
        if (!object->init(std::forward<Args>(args)...)) {
            object->release();
            return nullptr;
        }
        object->autorelease();
        return object;
    } else {
        T* object = new T(std::forward<Args>(args)...);
        object->autorelease();
        return object;
    }
}

} // namespace engine
