/*
 * Builds a modal dialog from stretched pictures and labels, and turns a tap or the back key into
 * one call of the listener. The constructor lays out the shade, the panel, the title and the
 * buttons; onEnter then claims the touches. A touch counts as a tap only if it starts and ends on
 * the same button. Both ways of answering meet in close, which gives up the touches, starts the
 * fade and reports the choice.
 */
#include "desktop/activity/DialogView.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <limits>
#include <numbers>

namespace desktop {
namespace {

using namespace engine;

// The sizes depend on one another. The message leaves 20 at either side of the 288 wide panel, and
// up to 78 of its height fits the smallest one (168 - 32 - 58). Two buttons of 112 at 61 from the
// middle leave a gap of 10.
constexpr Size SmallestPanel{288, 168};
constexpr Size RibbonSize{220, 42};
constexpr Size ButtonSize{112, 32};
constexpr float MessageWidth = 248;
constexpr float AboveMessage = 32;
constexpr float BelowMessage = 58;
constexpr float ButtonY = 26;
constexpr float ButtonOffset = 61;
constexpr float WindowMargin = 28;

constexpr Color Ink{0x3a, 0x24, 0x14};
constexpr Color TextColor{55, 50, 40};
constexpr Color PressedTint{166, 166, 166};
constexpr float FadeSeconds = 0.15f;

/// White words with a dark outline, like the lettering in the game's pictures.
class Lettering : public Label {
public:
    Lettering(const std::string& text, float fontSize, Size room)
        : Label(text, "Arial-Bold", fontSize, room, TextAlign::Centre, VerticalAlign::Centre) {}

private:
    // Draws 12 dark copies on a circle, 30 degrees apart, and the white text last so that it
    // covers their middle. The shift is applied before toWorld, so the outline grows and shrinks
    // with the panel.
    void draw(Renderer& renderer, const Transform& toWorld) override {
        constexpr int OutlineCopies = 12;
        constexpr float OutlineWidth = 1.6f;
        setColor(Ink);
        for (int copy = 0; copy < OutlineCopies; ++copy) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / OutlineCopies;
            Label::draw(renderer,
                        toWorld * Transform::translation(Vec2{std::cos(angle), std::sin(angle)} * OutlineWidth));
        }
        setColor(Color::White);
        Label::draw(renderer, toWorld);
    }
};

/// The picture stretched to the size. With a damaged package it is a blank, so that the player can still quit.
Node* stretched(const char* picture, Size size) {
    Node* node = NineSlice::create(picture);
    if (!node) node = Node::create();
    // With the anchor in the middle, the positions given to place are centres.
    node->setAnchor({0.5f, 0.5f});
    node->setSize(size);
    return node;
}

Node* place(Node* child, Node* parent, Vec2 position) {
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

} // namespace

DialogView* DialogView::create(const DialogContent& content, Listener listener) {
    return make<DialogView>(content, std::move(listener));
}

// The size has to be set first, since the shade and the panel are measured by it. The title and
// the buttons become children of m_panel, so addPanel has to run before them.
DialogView::DialogView(const DialogContent& content, Listener listener)
    : m_listener(std::move(listener)), m_cancelable(content.cancelable) {
    setSize(Director::shared().winSize());
    addShade();
    addPanel(content);
    if (!content.title.empty()) addTitle(content.title);

    // In a panel 288 wide, two buttons are centred at 83 and 205, and a single one at 144. Without
    // a refusal m_refuseButton stays null, which the touch code allows for.
    const float middle = m_panel->width() / 2;
    if (content.refusal)
        m_refuseButton = addButton("zrm_r_dialog_button_refuse.png", *content.refusal, middle - ButtonOffset);
    m_acceptButton =
        addButton("zrm_r_dialog_button_accept.png", content.acceptance, middle + (content.refusal ? ButtonOffset : 0));
}

void DialogView::addShade() {
    m_shade = place(stretched("zrm_r_overlay.png", size()), this, size().centre());
    m_shade->setOpacity(0);
    m_shade->run(act::fadeIn(FadeSeconds));
}

void DialogView::addPanel(const DialogContent& content) {
    Label* message = Label::create(content.message, "MS Pゴシック", 14, {MessageWidth, 0});
    message->setColor(TextColor);
    const float frame = AboveMessage + BelowMessage;
    // The label is first measured without a height limit, then confined if the panel would outgrow
    // the window. At a window height of 480 the room is 480 - 56 - 90 = 334: a message of 100
    // gives a panel of 190, and a longer one than 334 a panel of 424.
    if (const float room = height() - 2 * WindowMargin - frame; message->height() > room)
        message->setDimensions({MessageWidth, room});

    const Size panelSize{SmallestPanel.width, std::max(SmallestPanel.height, message->height() + frame)};
    m_panel = place(stretched("zrm_r_dialog_panel.png", panelSize), this, size().centre());
    // The space below the message is 26 larger than that above, so its centre lies 13 over the
    // panel's.
    place(message, m_panel, panelSize.centre() + Vec2{0, (BelowMessage - AboveMessage) / 2});

    m_panel->setScale(0.85f);
    m_panel->run(act::sequence({act::easeOut(act::scaleTo(0.1f, 1.04f)), act::scaleTo(0.08f, 1)}));
}

void DialogView::addTitle(const std::string& title) {
    // The ribbon is centred 7 below the panel's top edge and is 42 high, so it stands out 14 above
    // the panel, within the window's margin.
    Node* ribbon =
        place(stretched("zrm_r_dialog_ribbon.png", RibbonSize), m_panel, {m_panel->width() / 2, m_panel->height() - 7});
    place(make<Lettering>(title, 16.f, Size{152, 22}), ribbon, RibbonSize.centre() + Vec2{0, 6});
}

Node* DialogView::addButton(const char* picture, const std::string& text, float x) {
    Node* button = place(stretched(picture, ButtonSize), m_panel, {x, ButtonY});
    place(make<Lettering>(text, 15.f, Size{98, 22}), button, ButtonSize.centre() + Vec2{0, 1.5f});
    return button;
}

void DialogView::onEnter() {
    Node::onEnter();
    TouchDispatcher& touches = Director::shared().touches();
    touches.cancelAll(); // a finger that is already down must not press a button behind the dialog
    touches.add(this, std::numeric_limits<int>::min(), true);
}

void DialogView::onExit() {
    // After close this is the second removal, so the dispatcher has to accept a delegate that it
    // no longer holds. The call is still needed for a dialog that is taken away unanswered.
    Director::shared().touches().remove(this);
    Node::onExit();
}

// Claims touches beside the buttons too, or they would reach the game.
bool DialogView::touchBegan(Touch* touch) {
    showPressed(pressedButton(touch));
    return true;
}

void DialogView::touchMoved(Touch* touch) {
    showPressed(pressedButton(touch));
}

void DialogView::touchEnded(Touch* touch) {
    showPressed(nullptr);
    if (const Node* button = pressedButton(touch)) close(button == m_acceptButton);
}

void DialogView::touchCancelled(Touch*) {
    showPressed(nullptr);
}

Node* DialogView::buttonAt(Vec2 point) const {
    for (Node* button : {m_refuseButton, m_acceptButton})
        if (button && button->worldFrame().contains(point)) return button;
    return nullptr;
}

// A finger that slides from one button to the other presses neither; one that slides off and
// returns presses its button again. Outside both buttons the two lookups are null, and so is the
// result.
Node* DialogView::pressedButton(const Touch* touch) const {
    Node* button = buttonAt(touch->location());
    return button == buttonAt(touch->startLocation()) ? button : nullptr;
}

void DialogView::showPressed(const Node* pressed) {
    for (Node* button : {m_refuseButton, m_acceptButton})
        if (button) button->setColor(button == pressed ? PressedTint : Color::White);
}

void DialogView::dismiss() {
    if (m_cancelable) close(false);
}

// Giving up the touches first rules out a second tap during the fade. The shade may still be
// fading in, so its actions are stopped before it fades out. The listener comes last, because it
// may drop its reference to the dialog; the parent holds the dialog until removeSelf runs.
void DialogView::close(bool accepted) {
    Director::shared().touches().remove(this);
    m_panel->setVisible(false);
    m_shade->stopAllActions();
    m_shade->run(act::fadeTo(FadeSeconds, 0));
    run(act::sequence({act::delay(FadeSeconds), act::removeSelf()}));
    m_listener(this, accepted);
}

} // namespace desktop
