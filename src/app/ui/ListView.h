#pragma once

#include "tavlo/TVLScrollView.h"

/// A scroll view set up the way every screen wants it: clipped, moving along one axis only, and showing the start of
/// its content.
class ListView : public TVLScrollView {
public:
    enum class Direction {
        Down,
        /// A page at a time.
        Sideways,
    };

    static ListView* create(Size window, Direction direction = Direction::Down) {
        return make<ListView>(window, direction);
    }
    ListView(Size window, Direction direction);

    /// Sets how far the content reaches, but no less far than the window, and goes back to its start.
    void setContentLength(float length);
    /// From now on each arrow shows only while there is more to see on its side. The caller places and adds them.
    void setArrows(Node* back, Node* forward);

    /// How far the window is from the start of the content.
    float scrolled() const;
    /// The page that fills most of the window.
    int currentPage() const;
    /// For `setViewOffset` or `scrollTo`.
    Vec2 offsetOfPage(int page) const { return {-width() * page, 0}; }

    void setViewOffset(Vec2 offset) override;

protected:
    bool isSideways() const { return m_direction == Direction::Sideways; }
    /// The size along the axis that scrolls.
    float lengthOf(Size size) const { return isSideways() ? size.width : size.height; }

private:
    void refreshArrows();

    Direction m_direction;
    Ref<Node> m_backArrow;
    Ref<Node> m_forwardArrow;
};
