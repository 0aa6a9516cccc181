/*
 * Draws a present as a row and passes a tap on its button to the delegate. Setting a present
 * clears the row, picks the background and the text by the present's concrete type, and then adds
 * the text and the button. The background has to go in first, because it gives the row the size by
 * which the other parts are centred. A row can be given one present after another, so nothing of
 * the former may stay behind.
 */
#include "menus/present/ZRMPresentCellLayer.h"

#include "data/ZRMPresentManager.h"
#include "tools/widgets/ToolPictures.h"

namespace {

constexpr float MaxTextWidth = 140;

} // namespace

ZRMPresentCellLayer* ZRMPresentCellLayer::create(ZRMPresentedObject* present, ZRMPresentCellLayerDelegate* listener) {
    auto* row = make<ZRMPresentCellLayer>(present);
    if (row) row->setDelegate(listener);
    return row;
}

bool ZRMPresentCellLayer::init(ZRMPresentedObject* present) {
    setPresent(present);
    return present != nullptr;
}

void ZRMPresentCellLayer::setDelegate(ZRMPresentCellLayerDelegate* listener) {
    if (listener) m_delegate = listener;
}

void ZRMPresentCellLayer::setPresent(ZRMPresentedObject* present) {
    // Compared by pointer, so a present that was changed in place is not drawn again.
    if (present == m_present) return;
    removeAllChildren();
    m_present = present;
    if (!present) return;

    // The gift comes first, as it also sets the size that centre() depends on below.
    Label* text = messageLabel(addGift(), 13);
    // Long text is shrunk, never cut: at 280 wide it is scaled by 0.5.
    if (text->width() > MaxTextWidth) text->setScale(MaxTextWidth / text->width());
    add(text, Text, centre());
    add(localizedButton("zrm_r_menu_operate_present_revice"), Receive, {221, centre().y}, Anchor::Left);
}

std::string ZRMPresentCellLayer::addGift() {
    if (const auto* knives = dynamic_cast<ZRMPresentedMagicKnifes*>(m_present.get())) {
        setBackground("zrm_r_menu_operate_present_mk.png");
        return localized("message_magic_knives1") + std::to_string(knives->getMagicKnifes().size()) +
               localized("message_magic_knives2");
    }
    if (const auto* kp = dynamic_cast<ZRMPresentedKP*>(m_present.get())) {
        setBackground("zrm_r_menu_operate_present_kp.png");
        return localized("message_kp_point1") + std::to_string(kp->getKP()) + localized("message_kp_point2");
    }
    // Whatever is neither knives nor KP gets the tool background, and has no text if it is not a
    // tool either.
    setBackground("zrm_r_menu_operate_present_tool.png");
    const auto* tool = dynamic_cast<ZRMPresentedTool*>(m_present.get());
    return tool ? addTool(tool->getToolData()) : "";
}

std::string ZRMPresentCellLayer::addTool(const ZRMToolData* tool) {
    const Rect picture = add(scaled(toolPicture(tool), 0.35f), ToolPicture, {20, 11}, Anchor::BottomLeft)->frame();
    // Only equipment has a frame and a level; other tools end with picture and name.
    if (!isEquipTool(tool)) return nameOf(tool);

    AtlasLabel* level = digitLabel(Digits::Yellow, tool->level);
    // Puts the level's upper edge 4 above the picture's: with a picture top of 50 and digits 10
    // high, the centre is at 49 and the edge at 54.
    const float y = picture.top() + 4 - level->height() / 2;
    add(fileSprite("zrm_r_tool_frame.png"), ToolFrame, picture.centre());
    const Node* mark = add(fileSprite("zrm_r_common_lv.png"), LevelMark, {picture.x - 3, y}, Anchor::Left);
    add(level, Level, {mark->frame().right() + 2, y}, Anchor::Left);
    return nameOf(tool) + " LV " + std::to_string(tool->level);
}

void ZRMPresentCellLayer::setBackground(const std::string& file) {
    // Matters when the background is changed on its own, without the row being cleared first.
    removeChildByTag(Background);
    Sprite* background = fileSprite(file);
    setSize(background->size());
    add(background, Background, centre());
}

void ZRMPresentCellLayer::changeColor(Color color) {
    for (const Tag tag : {Background, ToolPicture, ToolFrame, LevelMark, Level}) {
        // Rows of knives or KP lack the tool parts, and these are passed over.
        if (Node* part = childByTag(tag)) part->setColor(color);
    }
}

void ZRMPresentCellLayer::onTap(int /*tag*/) {
    if (m_delegate && m_present) m_delegate->presentCellReceiveButtonPressed(m_present);
}
