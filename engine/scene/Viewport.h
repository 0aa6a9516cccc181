#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// How design points map to the window's pixels: the whole design area is shown as large as it fits, centred, with
/// black bars where the shapes differ.
class Viewport {
public:
    /// The screen that the game lays itself out for, in pixels. It is fixed at launch, and is the window's first size.
    Size frameSize() const { return m_frame; }
    void setFrameSize(Size pixels) { m_frame = m_design = m_window = pixels; }

    Size designSize() const { return m_design; }
    void setDesignSize(Size points) { m_design = points; }

    /// The drawable area as it is now, in pixels; the player may resize it.
    Size windowSize() const { return m_window; }
    void setWindowSize(Size pixels) { m_window = pixels; }

    float pixelsPerPoint() const {
        return std::min(m_window.width / m_design.width, m_window.height / m_design.height);
    }

    /// The pixels that show the design area, from the window's lower left corner.
    Rect pictureRect() const {
        const Size picture = m_design * pixelsPerPoint();
        return Rect::at(m_window.centre() - picture.centre(), picture);
    }

    /// From a pixel counted from the window's top left corner, as input events do.
    Vec2 toDesign(Vec2 pixel) const {
        return (Vec2{pixel.x, m_window.height - pixel.y} - pictureRect().origin()) / pixelsPerPoint();
    }

private:
    Size m_frame{320, 480};
    Size m_design = m_frame;
    Size m_window = m_frame;
};

} // namespace engine
