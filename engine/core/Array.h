#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

/// An ordered list that owns its objects. It is a plain value: a copy shares the objects, not the list.
template <class T>
using Array = std::vector<Ref<T>>;

/// The object at an index that may lie outside the array, or null.
template <class T>
T* objectAt(const Array<T>& array, long long index) {
    return index >= 0 && index < std::ssize(array) ? array[static_cast<std::size_t>(index)].get() : nullptr;
}

/// The first object that passes the test, or null.
template <class T, class Test>
T* findObject(const Array<T>& array, Test test) {
    const auto found = std::find_if(array.begin(), array.end(), [&](const Ref<T>& item) { return test(item.get()); });
    return found == array.end() ? nullptr : found->get();
}

} // namespace engine
