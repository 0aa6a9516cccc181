#pragma once

#include "data/ZRMToolData.h"
#include "tavlo/TVLButtonView.h"

class ZRMToolLevelMasterData;

/// What lies over a tool cell, and whether it can be touched.
enum class ZRMToolDispType {
    Normal = 0,
    Disabled = 1,
    CrossedOut = 2,
    CrossedOutTouchable = 3,
    /// Its skill is at work in a battle.
    InUse = 4,
    /// Picked for a sale or for the smith.
    Selected = 5,
    /// In a ready slot.
    Equipped = 6,
};

/// The square picture of one tool with its level and rarity, as every screen shows it. It is a button, and knows
/// nothing but its tool, its display mode and its place in a grid.
class ZRMToolCellLayer : public TVLButtonView {
public:
    /// Both may be null.
    static ZRMToolCellLayer* create(ZRMToolData* tool, TVLButtonViewDelegate* listener);
    static Size cellSize();
    using TVLButtonView::init;
    bool init(ZRMToolData* tool);

    /// Draws the cell afresh. The mode's overlay goes with the old picture, though the mode stays.
    void setTool(ZRMToolData* tool);
    ZRMToolData* getTool() const { return m_tool; }

    void changeType(ZRMToolDispType mode);
    ZRMToolDispType getType() const { return m_mode; }

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    /// Brings the mark of a selected cell up to date with its tool's number.
    void updateCell();
    /// One of the extra stabs that the tool in use gave has been made.
    void cellCountDown();

    /// Tints the picture, but not its frame or the mode's overlay.
    void changeColor(Color color);
    void setRareStar();

private:
    void showPressed(bool pressed) override;
    void sendEvent(TVLButtonViewEvent event, Touch* touch) override;

    const ZRMToolLevelMasterData* levelData() const;
    void addLevel();
    void addOverlay();

    Ref<ZRMToolData> m_tool;
    ZRMToolDispType m_mode = ZRMToolDispType::Normal;
    int m_index = 0;
};
