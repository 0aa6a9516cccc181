/*
 * Packs rectangles into a square by stacking shelves downward and cutting each shelf from left to
 * right. `take` tries the shelves in order and opens a new one below the last when none suits.
 * `giveBack` merges the freed gap with its neighbours, then drops empty shelves from the end only,
 * so the others keep their places.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace engine {

std::optional<PixelRect> ShelfPacker::take(PixelSize size) {
    constexpr int HeightStep = 8;
    const int height = (size.height + HeightStep - 1) / HeightStep * HeightStep;
    for (Shelf& shelf : m_shelves) {
        // A height of 13 is rounded up to 16 and goes on shelves 16 to 24 high; a taller one would
        // waste room, unless it is empty.
        const bool suits = shelf.height >= height && (shelf.height <= height * 3 / 2 || isEmpty(shelf));
        if (!suits) continue;
        if (const auto rect = takeFrom(shelf, size)) return rect;
    }

    const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (y + height > m_side || size.width > m_side) return std::nullopt;
    m_shelves.push_back({y, height, {{0, m_side}}});
    return takeFrom(m_shelves.back(), size);
}

void ShelfPacker::giveBack(const PixelRect& rect) {
    // The y finds the shelf, so the rectangle must be one that `take` handed out and that is still
    // taken.
    std::vector<Gap>& gaps = std::ranges::find(m_shelves, rect.y, &Shelf::y)->gaps;
    const auto gap = gaps.insert(std::ranges::lower_bound(gaps, rect.x, {}, &Gap::x), {rect.x, rect.width});

    const auto joinWithNext = [&gaps](auto left) {
        const auto right = left + 1;
        if (right == gaps.end() || left->x + left->width != right->x) return;
        left->width += right->width;
        gaps.erase(right);
    };
    // The right neighbour goes first: erasing it leaves `gap` valid for the join on its left.
    joinWithNext(gap);
    if (gap != gaps.begin()) joinWithNext(gap - 1);

    while (!m_shelves.empty() && isEmpty(m_shelves.back())) m_shelves.pop_back();
}

std::optional<PixelRect> ShelfPacker::takeFrom(Shelf& shelf, PixelSize size) {
    const auto gap = std::ranges::find_if(shelf.gaps, [size](const Gap& each) { return each.width >= size.width; });
    if (gap == shelf.gaps.end()) return std::nullopt;

    const PixelRect rect{gap->x, shelf.y, size.width, size.height};
    gap->x += size.width;
    gap->width -= size.width;
    if (gap->width == 0) shelf.gaps.erase(gap);
    return rect;
}

bool ShelfPacker::isEmpty(const Shelf& shelf) const {
    return shelf.gaps.size() == 1 && shelf.gaps.front().width == m_side;
}

} // namespace engine
