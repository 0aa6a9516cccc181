#pragma once

#include "engine/core/Object.h"

#include <utility>

namespace engine {

/// A plain value as a counted object, for the places that take any object: user objects and dictionaries.
template <class T>
class Box : public Object {
public:
    static Box* create(T value) { return make<Box>(std::move(value)); }
    explicit Box(T initial) : value(std::move(initial)) {}

    T value;
};

/// The value in a box, or the fallback when the object is null or anything else.
template <class T>
T unbox(const Object* object, T fallback = {}) {
    const auto* box = dynamic_cast<const Box<T>*>(object);
    return box ? box->value : fallback;
}

} // namespace engine
