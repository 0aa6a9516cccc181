#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// One finger, from when it comes down until it lifts. Its places are design points in the window.
class Touch : public Object {
public:
    Touch(int id, Vec2 location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int id() const { return m_id; }
    Vec2 location() const { return m_location; }
    Vec2 previousLocation() const { return m_previous; }
    Vec2 startLocation() const { return m_start; }

    void moveTo(Vec2 location) { m_previous = std::exchange(m_location, location); }

private:
    int m_id;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

/// Something that can be touched. Only who claims a touch when it begins hears the rest of it.
class TouchDelegate {
public:
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* /*touch*/) {}
    virtual void touchEnded(Touch* /*touch*/) {}
    virtual void touchCancelled(Touch* /*touch*/) {}

protected:
    ~TouchDelegate() = default;
};

} // namespace engine
