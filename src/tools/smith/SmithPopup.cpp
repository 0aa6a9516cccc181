/*
 * Adds the rows for the base and the material that are picked in the tool manager, each with a
 * heading above it and this popup as its listener. The row goes into the panel first, because its
 * heading is placed by the row's frame.
 */
#include "tools/smith/SmithPopup.h"

#include "data/ZRMToolManager.h"

void SmithPopup::addBaseRow(int tag, float rise) {
    addRow(ZRMToolManager::sharedManager()->getSmithToolFirst(), "zrm_r_smith_conf_base", tag, rise);
}

ZRMToolsDetailCellLayer* SmithPopup::addMaterialRow(int tag, float rise) {
    return addRow(ZRMToolManager::sharedManager()->getSmithToolSecond(), "zrm_r_smith_conf_material", tag, rise);
}

ZRMToolsDetailCellLayer* SmithPopup::addRow(ZRMToolData* tool, const std::string& headingKey, int tag, float rise) {
    // The rise is that of the row's foot and may be negative: -20 puts the foot 20 below the
    // panel's middle.
    auto* row = addToPanel(ZRMToolsDetailCellLayer::create(tool), tag, panelCentre() + Vec2{0, rise}, Anchor::Bottom);
    row->setDelegate(this);
    addHeading(headingKey, tag + 1, row);
    return row;
}

void SmithPopup::addHeading(const std::string& key, int tag, const Node* row) {
    addToPanel(localizedSprite(key), tag, {panelCentre().x, row->frame().top() - 3}, Anchor::Bottom);
}
