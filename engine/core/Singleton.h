#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// Drops every `Singleton`, the youngest first, so that another game can start in this process.
void purgeSingletons();

namespace detail {
void addSingleton(void (*purge)());
}

/// Holds the one instance of a counted class, made on first use. Call it from the class's source file only, so that
/// the instance lives in one library: `T* T::sharedManager() { return Singleton<T>::get(); }`.
template <class T>
class Singleton {
public:
    static T* get() {
        if (!instance()) {
            instance() = make<T>();
            detail::addSingleton(&purge);
        }
        return instance();
    }

    /// The instance if there is one; this never makes it.
    static T* existing() { return instance(); }

    /// The next `get` makes a new instance. The old one lasts to the end of the frame, for it may be the caller.
    static void purge() {
        if (T* old = instance()) {
            old->retain();
            old->autorelease();
            instance().reset();
        }
    }

private:
    static Ref<T>& instance() {
        static auto* held = new Ref<T>; // never destroyed: the order of destruction at exit is anybody's guess
        return *held;
    }
};

} // namespace engine
