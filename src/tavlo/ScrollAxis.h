#pragma once

namespace Tavlo {

/// How a scroll view's content moves along one axis: under the finger, coasting, snapping to a page and springing
/// back. Positions run from `Track::lowest()` up to 0; speeds are in points per frame.
class ScrollAxis {
public:
    /// Slower than this is at rest.
    static constexpr float RestSpeed = 0.01f;

    struct Track {
        float window = 0;
        float content = 0;
        bool bounces = true;
        bool paging = false;

        float lowest() const { return window - content; }
    };

    struct Drag {
        float position = 0;
        /// How far the finger would have pulled the content beyond a hard edge.
        float overflow = 0;
    };

    /// Where the finger's motion takes the content. At and beyond an edge it follows reluctantly.
    static Drag drag(const Track& track, float position, float motion);

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    /// Never leaves the speed below `RestSpeed`, so that the next frame looks at the edges and the pages.
    void fling(float speed);
    void stop() { *this = {}; }
    /// Sends the content to the target, which it passes by a hair before it settles.
    void easeTo(float position, float target);

    /// The position one frame later.
    float step(const Track& track, float position, float seconds);

private:
    float settle(float position, float seconds);
    float coast(const Track& track, float position);
    void aimAtPage(const Track& track, float position);

    float m_speed = 0;
    float m_target = 0;
    /// The direction, +1 or -1, of the last approach to the target; 0 while the content moves freely.
    float m_approach = 0;
};

} // namespace Tavlo
