#pragma once

#include "app/ui/ListView.h"

#include <functional>

/// Where the cells of a `RecyclingList` lie. Across the list they are spread evenly, so one column is centred.
struct ListLayout {
    Size window;
    Size cell;
    int columns = 1;
    /// Between two rows, before the first and after the last.
    float gap = 0;
    float startMargin = 0;
    float endMargin = 0;
    /// Every cell's z-order, and its tag unless filling it sets another.
    int cellTag = 101;
    ListView::Direction direction = ListView::Direction::Down;

    /// Pages side by side, each as large as the window.
    static ListLayout pager(Size page) {
        return {.window = page, .cell = page, .direction = ListView::Direction::Sideways};
    }
};

/// The part of `RecyclingList` that is the same for every kind of cell.
class RecyclingListBase : public ListView {
public:
    int count() const { return m_count; }
    /// Starts afresh, at the top, with this many items.
    void reload(int count);
    /// Fills the cells again where they are, for when the items have changed but their number has not.
    void refresh();

    void setViewOffset(Vec2 offset) override;

protected:
    struct Slot {
        Ref<Node> cell;
        int index = NoItem;
    };
    static constexpr int NoItem = -1;

    explicit RecyclingListBase(const ListLayout& layout)
        : ListView(layout.window, layout.direction), m_layout(layout) {}

    virtual Node* makeCell() = 0;
    virtual void fillCell(Node* cell, int index) = 0;
    const std::vector<Slot>& slots() const { return m_slots; }

private:
    float pitch() const { return std::max(1.f, lengthOf(m_layout.cell) + m_layout.gap); }
    int rowCount() const { return (m_count + m_layout.columns - 1) / m_layout.columns; }
    int pooledRowCount() const { return static_cast<int>(lengthOf(size()) / pitch()) + 2; }
    int firstPooledRow() const;
    Vec2 positionOf(int index) const;
    void recycle();

    ListLayout m_layout;
    int m_count = 0;
    std::vector<Slot> m_slots;
};

/// A list, grid or pager of any length with only as many cells as cover the window, and a row or two to spare. A cell
/// that scrolls away is moved to the other end and filled with another item, however far the list jumps.
///
/// Cells are views. The list does its recycling itself, so `m_pDelegate` stays free for the screen.
template <class Cell>
class RecyclingList : public RecyclingListBase {
public:
    using Maker = std::function<Cell*()>;
    /// Shows the item in the cell, in place of whatever it showed before. The index is always below the count.
    using Filler = std::function<void(Cell* cell, int index)>;

    static RecyclingList* create(const ListLayout& layout, int count, Maker maker, Filler filler) {
        auto* list = make<RecyclingList>(layout, std::move(maker), std::move(filler));
        list->reload(count);
        return list;
    }

    RecyclingList(const ListLayout& layout, Maker maker, Filler filler)
        : RecyclingListBase(layout), m_maker(std::move(maker)), m_filler(std::move(filler)) {}

    /// The cells that show an item now, in no particular order.
    std::vector<Cell*> cells() const {
        std::vector<Cell*> shown;
        for (const Slot& slot : slots()) {
            if (slot.index != NoItem) shown.push_back(static_cast<Cell*>(slot.cell.get()));
        }
        return shown;
    }

    /// Null while the item is too far from the window to have a cell.
    Cell* cellAt(int index) const {
        const auto slot = std::ranges::find(slots(), index, &Slot::index);
        return index < 0 || slot == slots().end() ? nullptr : static_cast<Cell*>(slot->cell.get());
    }

    /// The item that the cell shows; -1 for any other node.
    int indexOf(const Node* cell) const {
        const auto slot = std::ranges::find_if(slots(), [cell](const Slot& each) { return each.cell == cell; });
        return slot == slots().end() ? NoItem : slot->index;
    }

private:
    Node* makeCell() override { return m_maker(); }
    void fillCell(Node* cell, int index) override { m_filler(static_cast<Cell*>(cell), index); }

    Maker m_maker;
    Filler m_filler;
};
