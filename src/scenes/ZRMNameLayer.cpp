#include "scenes/ZRMNameLayer.h"

#include "engine/scene/NineSlice.h"

namespace {

std::string withoutOuterSpaces(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

bool ZRMNameLayer::init(Vec2 point) {
    initWithPanel("zrm_r_common_detail_back.png", {.closeButton = false, .backTag = Back});
    const bool isPlaced = static_cast<int>(point.x) != 0 || static_cast<int>(point.y) != 0;
    place(panel(), isPlaced ? point : Vec2{centre().x, (height() - layout::AllBarsHeight) / 2}, Anchor::Centre);

    const Vec2 middle = panelCentre();
    addToPanel(fileSprite("zrm_r_name_startinfo.png"), Info, middle + Vec2{0, 95});
    addToPanel(createEditBox(), Input, middle + Vec2{0, 10});
    addToPanel(localizedSprite("zrm_r_name_start_text"), Caption, middle + Vec2{20, 15});
    addToPanel(localizedButton("zrm_r_tool_btn_ok"), OK, middle + Vec2{0, -75}, Anchor::Bottom);
    return true;
}

EditBox* ZRMNameLayer::createEditBox() {
    EditBox* box = EditBox::create({212, 22}, NineSlice::create("zrm_r_name_input.png"));
    box->setFontColor(Color::Black);
    box->setMaxLength(MaxCharacters);
    box->setReturnKey(EditBox::ReturnKey::Done);
    box->setDelegate(this);
    return box;
}

void ZRMNameLayer::setText(const std::string& text) {
    m_originalText = m_currentText = text;
    panel()->child<EditBox>(Input)->setText(text);
}

void ZRMNameLayer::onTap(int /*tag*/) {
    if (!m_originalText.empty() && m_currentText == m_originalText) return hideWithAnim();

    const std::string name = withoutOuterSpaces(m_currentText);
    if (name.empty()) return;
    m_currentText = name;
    if (m_delegate) m_delegate->onNameDecision(this);
}
