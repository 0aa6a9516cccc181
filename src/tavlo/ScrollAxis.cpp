/*
 * Moves a scroll position that is 0 at the start and falls to the track's lowest value at the end.
 * A drag follows the finger; after it, step is called repeatedly and either coasts on m_speed or,
 * while m_approach is not 0, settles on m_target. Coasting turns into settling at a page or a
 * bouncing edge. Speeds are distances per step, not per second.
 */
#include "tavlo/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace Tavlo {
namespace {

constexpr float EdgeResistance = 3.2f;
constexpr float CoastFriction = 0.93f;
constexpr float OvershootFriction = 0.55f;
constexpr float BrakeSeconds = 0.15f;
constexpr float ApproachSeconds = 0.1f;
/// A flick faster than this goes on to the next page instead of the nearest.
constexpr float PageFlickSpeed = 7;

/// The edge that the position lies beyond, or the position itself.
float keptInside(const ScrollAxis::Track& track, float position) {
    return position > 0 ? 0 : std::max(position, track.lowest());
}

} // namespace

ScrollAxis::Drag ScrollAxis::drag(const Track& track, float position, float motion) {
    // A pull of 32 at position 0 moves only 10. A bouncing track takes it all; otherwise the
    // position stays at 0 and the 10 is returned as the part not used.
    const bool isAtEdge = position >= 0 || position <= track.lowest();
    const float pulled = position + (isAtEdge ? motion / EdgeResistance : motion);
    const float allowed = track.bounces ? pulled : keptInside(track, pulled);
    return {allowed, pulled - allowed};
}

void ScrollAxis::fling(float speed) {
    // The extra RestSpeed gets even a release without speed past the threshold in step, so that a
    // paged track still picks a page.
    m_speed = speed + (speed > 0 ? RestSpeed : -RestSpeed);
}

void ScrollAxis::easeTo(float position, float target) {
    m_target = target;
    // The sign is the direction of the final approach. Here it points away from the target, so the
    // content first crosses over and then comes back.
    m_approach = position == target ? 0 : position < target ? -1 : 1;
}

float ScrollAxis::step(const Track& track, float position, float seconds) {
    if (m_approach != 0) return settle(position, seconds);
    if (std::abs(m_speed) >= RestSpeed) return coast(track, position);
    m_speed = 0;
    return position;
}

float ScrollAxis::settle(float position, float seconds) {
    const bool isPastTarget = position * m_approach >= m_target * m_approach;
    if (isPastTarget) {
        // Aiming one point too far brings the content round to the side from which it approaches.
        position += (m_target - position - m_approach) / (ApproachSeconds / seconds) + m_speed;
        m_speed *= OvershootFriction;
        return position;
    }

    position += m_speed;
    // Still moving away from the target, so the speed is braked until it turns round.
    if (m_speed * m_approach < 0) {
        m_speed += (m_target - position) / (BrakeSeconds / seconds);
        return position;
    }

    m_speed = (m_target - position) / (ApproachSeconds / seconds);
    if (std::abs(m_speed) >= RestSpeed) return position;
    m_speed = m_approach = 0;
    return m_target;
}

float ScrollAxis::coast(const Track& track, float position) {
    if (track.paging && track.window > 0) aimAtPage(track, position);
    position += m_speed;

    if (const float edge = keptInside(track, position); edge != position) {
        if (track.bounces) {
            m_target = edge;
            // Points back inside, so settle first brakes the overshoot and then returns to the
            // edge.
            m_approach = position > 0 ? -1 : 1;
        } else {
            position = edge;
            m_speed = 0;
        }
    }
    m_speed *= CoastFriction;
    return position;
}

void ScrollAxis::aimAtPage(const Track& track, float position) {
    // With a window of 100 and position -130, the nearest page is 1, at -100. A speed of -8 gives
    // trunc(2.3), page 2, at -200.
    float page = std::trunc((track.window / 2 - position) / track.window);
    if (m_speed > PageFlickSpeed) page = std::trunc(-position / track.window);
    if (m_speed < -PageFlickSpeed) page = std::trunc(-position / track.window + 1);
    // The 1 taken off keeps an exact fit from adding an empty page: content of 200 in a window of
    // 100 ends at page 1.
    const float lastPage = std::trunc((track.content - 1) / track.window);
    m_target = -track.window * std::min(std::max(page, 0.f), lastPage);

    if (position == m_target) {
        m_speed = 0;
    } else if (track.bounces) {
        easeTo(position, m_target);
    } else {
        // The opposite sign to easeTo: the page is approached directly, without crossing it.
        m_approach = position < m_target ? 1 : -1;
        m_speed = 0;
    }
}

} // namespace Tavlo
