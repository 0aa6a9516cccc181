#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Never destroyed, so that objects released while the program exits may still use it.
std::vector<const Object*>& pool() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

void Object::release() const {
    if (--m_count > 0) return;
    m_lifetime.reset();
    m_count = 1; // a destructor may hold a Ref to its own object for a moment
    delete this;
}

std::weak_ptr<const void> Object::lifetime() const {
    if (!m_lifetime) m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

void Object::autorelease() const {
    pool().push_back(this);
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void drainAutoreleasePool() {
    // A destructor may autorelease more.
    while (!pool().empty()) {
        for (const Object* object : std::exchange(pool(), {})) object->release();
    }
}

} // namespace engine
