/*
 * Builds the popup around its panel's middle and keeps a copy of the typed text beside the box.
 * Pressing return refreshes that copy and setEnteredText writes both, whereas trimEnteredText
 * changes the copy alone, so the box still shows the spaces.
 */
#include "app/ui/TextEntryFrame.h"

#include "engine/scene/NineSlice.h"

bool TextEntryFrame::initWithHeading(const std::string& headingFile, int okTag, Vec2 point) {
    initWithPanel("zrm_r_common_detail_back.png", {.closeButton = false, .backTag = BackTag});
    // The casts drop fractions, so {0.4, -0.9} still counts as the zero point.
    const bool isPlaced = static_cast<int>(point.x) != 0 || static_cast<int>(point.y) != 0;
    place(panel(), isPlaced ? point : Vec2{centre().x, (height() - layout::AllBarsHeight) / 2}, Anchor::Centre);

    const Vec2 middle = panelCentre();
    addToPanel(fileSprite(headingFile), HeadingTag, middle + Vec2{0, 95});
    addToPanel(createEditBox(), InputTag, middle + Vec2{0, 10});
    addToPanel(localizedButton("zrm_r_tool_btn_ok"), okTag, middle + Vec2{0, -75}, Anchor::Bottom);
    return true;
}

EditBox* TextEntryFrame::createEditBox() {
    EditBox* box = EditBox::create({212, 22}, NineSlice::create("zrm_r_name_input.png"));
    box->setFontColor(Color::Black);
    box->setMaxLength(MaxCharacters);
    box->setReturnKey(EditBox::ReturnKey::Done);
    box->setDelegate(this);
    return box;
}

void TextEntryFrame::setEnteredText(const std::string& text) {
    m_currentText = text;
    panel()->child<EditBox>(InputTag)->setText(text);
}

bool TextEntryFrame::trimEnteredText() {
    const std::size_t first = m_currentText.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    // A character other than a space exists here, so the search from the back finds one too: " ab
    // " gives first 1 and last 2, hence substr(1, 2), which is "ab".
    m_currentText = m_currentText.substr(first, m_currentText.find_last_not_of(' ') + 1 - first);
    return true;
}
