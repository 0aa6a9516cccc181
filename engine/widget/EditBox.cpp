/*
 * Edits one line of text, held as the text, a caret and the input method's composition, which
 * stands at the caret. Changes to the text or the composition end in moveCaret, which keeps the
 * caret within the text and has showText refresh the label. Measurements use the label's font and
 * position, so touches and the caret follow what is shown. Editing lasts while the box is the
 * focused input, and the touch watcher is set and cleared along with the focus.
 */
#include "engine/widget/EditBox.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float Padding = 6;
constexpr float FontShareOfHeight = 2.0f / 3;
constexpr float StrokeWidth = 1;
constexpr double BlinkSeconds = 1;
constexpr Color PlaceholderColor{150, 150, 150};

} // namespace

EditBox* EditBox::create(Size size, NineSlice* background) {
    return make<EditBox>(size, background);
}

bool EditBox::init(Size size, NineSlice* background) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
    if (background) {
        background->setSize(size);
        background->setPosition(size.centre());
        addChild(background, -1);
    }
    m_label = Label::create("", "", size.height * FontShareOfHeight);
    m_label->setAnchor({0, 0.5f});
    addChild(m_label);
    showText();
    return true;
}

std::string EditBox::text() const {
    return encodeUtf8(m_text);
}

void EditBox::setText(const std::string& text) {
    m_text = decodeUtf8(text);
    m_composition.clear();
    moveCaret(m_text.size());
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    m_placeholder = placeholder;
    showText();
}

void EditBox::setFontColor(Color color) {
    m_fontColor = color;
    showText();
}

void EditBox::beginEditing() {
    if (isEditing() || !isOnStage()) return;
    // Another box clears the focus and the watcher as it ends, so this comes before both are set.
    if (TextInput* other = focused()) other->endEditing();
    setFocused(this);
    Director::shared().touches().setWatcher([box = Ref(this)](Touch* touch) {
        if (!box->contains(touch)) box->endEditing();
    });
    moveCaret(m_text.size());
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    // The watcher's reference may be the last one to this box, and clearing the watcher drops it.
    const Ref<EditBox> keepAlive = this;
    insert(m_composition); // what the player sees in the box is what they mean
    setFocused(nullptr);
    Director::shared().touches().setWatcher({});
    showText();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate) m_delegate->editBoxReturn(this);
}

void EditBox::insertText(std::string_view text) {
    insert(decodeUtf8(text));
}

void EditBox::setComposition(std::string_view text) {
    m_composition = decodeUtf8(text);
    // The caret stays where it is; the call restarts its blinking and shows the new composition.
    moveCaret(m_caret);
}

void EditBox::pressKey(Key key) {
    if (!m_composition.empty()) return; // the keys belong to the input method
    switch (key) {
    case Key::Backspace: return m_caret > 0 ? erase(m_caret - 1) : void();
    case Key::Delete: return m_caret < m_text.size() ? erase(m_caret) : void();
    // Only this side needs a check: moveCaret stops at the end, but 0 - 1 would wrap round to a
    // huge index and land there too.
    case Key::Left: return moveCaret(m_caret > 0 ? m_caret - 1 : 0);
    case Key::Right: return moveCaret(m_caret + 1);
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(m_text.size());
    }
}

// Takes a copy, because endEditing passes m_composition, which is cleared here before the
// characters are used.
void EditBox::insert(std::u32string characters) {
    // Control characters are dropped, among them line feeds, which would split the single line.
    std::erase_if(characters,
                  [](char32_t character) { return character < U' ' || (character >= 0x7F && character < 0xA0); });
    // setText may exceed the limit, and the minimum keeps the subtraction from wrapping: 12
    // characters under a limit of 10 leave 10 - 10 = 0.
    const std::size_t room = m_maxLength - std::min(m_text.size(), m_maxLength);
    characters.resize(std::min(characters.size(), room));
    m_composition.clear();
    m_text.insert(m_caret, characters);
    moveCaret(m_caret + characters.size());
    if (!characters.empty()) reportChange();
}

void EditBox::erase(std::size_t index) {
    m_text.erase(index, 1);
    moveCaret(index);
    reportChange();
}

void EditBox::reportChange() {
    if (m_delegate) m_delegate->editBoxTextChanged(this, text());
}

void EditBox::moveCaret(std::size_t index) {
    m_caret = std::min(index, m_text.size());
    m_caretMovedAt = Director::shared().time();
    showText();
}

// Steps past a character once x lies beyond its middle. With letters 10 wide starting at 6, x = 12
// is past the middle at 11 but not the one at 21, which gives 1. The composition is not counted,
// so touchEnded asks only when there is none.
std::size_t EditBox::caretNearest(float x) const {
    std::size_t index = 0;
    while (index < m_text.size() && x > (textXBefore(index) + textXBefore(index + 1)) / 2) ++index;
    return index;
}

float EditBox::widthOf(std::u32string_view characters) const {
    return m_label->font().width(characters, m_label->shownFontSize());
}

float EditBox::textXBefore(std::size_t index) const {
    return m_label->position().x + widthOf(m_text.substr(0, index));
}

/// A text wider than the box slides left as far as it takes to keep the caret in sight.
void EditBox::showText() {
    const std::u32string upToCaret = m_text.substr(0, m_caret) + m_composition;
    const std::string shown = encodeUtf8(upToCaret + m_text.substr(m_caret));
    m_label->setText(shown.empty() ? m_placeholder : shown);
    m_label->setColor(shown.empty() ? PlaceholderColor : m_fontColor);

    // In a box 200 wide, 230 of text before the caret exceeds the inner 188 by 42. The label then
    // starts at -36, and the caret stands at 194.
    const float overhang = isEditing() ? std::max(widthOf(upToCaret) - (width() - 2 * Padding), 0.0f) : 0;
    m_label->setPosition({Padding - overhang, height() / 2});
}

bool EditBox::contains(const Touch* touch) const {
    return bounds().contains(worldToLocal(touch->location()));
}

bool EditBox::touchBegan(Touch* touch) {
    if (!isVisible() || !contains(touch)) return false;
    m_press = touch;
    return true;
}

void EditBox::touchEnded(Touch* touch) {
    if (touch != m_press) return;
    m_press.reset();
    if (!contains(touch)) return;
    if (!isEditing()) return beginEditing();
    if (m_composition.empty()) moveCaret(caretNearest(worldToLocal(touch->location()).x));
}

void EditBox::touchCancelled(Touch* touch) {
    if (touch == m_press) m_press.reset();
}

void EditBox::onEnter() {
    Node::onEnter();
    if (!dynamic_cast<TouchDelegate*>(parent())) Director::shared().touches().add(this, 0, true);
}

void EditBox::onExit() {
    // beginEditing needs the box on stage, so leaving ends the editing, with the composition kept
    // and the delegate told.
    endEditing();
    m_press.reset();
    Director::shared().touches().remove(this);
    Node::onExit();
}

void EditBox::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Must live until the children are drawn, since a label that has slid left reaches beyond the
    // box.
    const ClipScope clip(renderer, parentToWorld.bounds(frame()));
    Node::visit(renderer, parentToWorld);
}

/// The line under the composition, and the blinking caret.
void EditBox::draw(Renderer& renderer, const Transform& toWorld) {
    if (!isEditing()) return;
    const float lineHeight = m_label->shownFontSize() * Label::LineSpacing;
    // Without a composition the width is 0, but the right edge still places the caret.
    const Rect underline{textXBefore(m_caret), (height() - lineHeight) / 2, widthOf(m_composition), StrokeWidth};
    renderer.fill(underline, toWorld, {m_fontColor});

    // Counted from the caret's last move, so it is lit right after a key: dark at 0.7 seconds, lit
    // again at 1.2.
    const bool lit = std::fmod(Director::shared().time() - m_caretMovedAt, BlinkSeconds) < BlinkSeconds / 2;
    if (lit) renderer.fill({underline.right(), underline.y, StrokeWidth, lineHeight}, toWorld, {m_fontColor});
}

} // namespace engine
