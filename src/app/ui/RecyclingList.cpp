/*
 * Shows a long list with a small pool of cells. Reloading builds the pool and sets the content
 * length; that sets the offset, and each offset set here makes the pool cover the rows around the
 * window. The slots remember which item they show, so a cell is moved and filled only when its
 * item changes.
 */
#include "app/ui/RecyclingList.h"

void RecyclingListBase::reload(int count) {
    for (const Slot& slot : std::exchange(m_slots, {})) slot.cell->removeFromParent();

    m_count = std::max(count, 0);
    const int poolSize = std::min(m_count, pooledRowCount() * m_layout.columns);
    while (std::ssize(m_slots) < poolSize) m_slots.push_back({makeCell()});
    // Comes last, as it fills the cells through the offset and needs the count and the slots. Five
    // rows of 50 with gaps and margins of 10 reach 10 + 5 * 60 - 10 + 10 = 310.
    setContentLength(m_layout.startMargin + rowCount() * pitch() - m_layout.gap + m_layout.endMargin);
}

void RecyclingListBase::refresh() {
    for (const Slot& slot : m_slots) {
        if (slot.index != NoItem) fillCell(slot.cell, slot.index);
    }
}

void RecyclingListBase::setViewOffset(Vec2 offset) {
    ListView::setViewOffset(offset);
    recycle();
}

int RecyclingListBase::firstPooledRow() const {
    // The pool is centred on the window, so a pager holds the page before and the page after the current one.
    const float middleRow = (scrolled() - m_layout.startMargin + lengthOf(size()) / 2) / pitch();
    const float lastStart = std::max(0, rowCount() - pooledRowCount());
    // A pager with pages of 320 pools 3 rows. On page 2 the middle is (640 + 160) / 320 = 2.5,
    // less 1.5 gives 1, so it holds pages 1 to 3.
    return static_cast<int>(std::clamp(std::round(middleRow - pooledRowCount() / 2.f), 0.f, lastStart));
}

Vec2 RecyclingListBase::positionOf(int index) const {
    const int columns = m_layout.columns;
    const float along = m_layout.startMargin + index / columns * pitch();
    const auto across = [&](float window, float cell) {
        // Three cells of 100 in a window of 320 leave 20 for four gaps of 5, so they start at 5,
        // 110 and 215.
        const float gap = (window - columns * cell) / (columns + 1);
        return gap + index % columns * (cell + gap);
    };
    const Size cell = m_layout.cell;
    if (isSideways()) return {along, across(height(), cell.height)};
    // Rows count from the top while y grows upwards, hence the subtraction.
    return {across(width(), cell.width), getViewSize().height - along - cell.height};
}

void RecyclingListBase::recycle() {
    // Zero for an empty list, and then the loop with its modulo does not run.
    const int poolSize = static_cast<int>(m_slots.size());
    const int first = firstPooledRow() * m_layout.columns;
    for (int index = first; index < first + poolSize; ++index) {
        // An item always gets the same slot, so only the cells that have left the window are filled again.
        Slot& slot = m_slots[index % poolSize];
        // The last row may be partly filled: 20 items in 3 columns with 12 slots end on indices 9
        // to 20, and 20 has no item.
        const int item = index < m_count ? index : NoItem;
        if (slot.index == item) continue;

        // Set before filling, so that `indexOf` already knows the cell while the filler runs.
        slot.index = item;
        if (item == NoItem) {
            slot.cell->removeFromParent();
            continue;
        }
        if (!slot.cell->parent()) addView(slot.cell, m_layout.cellTag, m_layout.cellTag);
        slot.cell->setPosition(positionOf(item));
        fillCell(slot.cell, item);
    }
}
