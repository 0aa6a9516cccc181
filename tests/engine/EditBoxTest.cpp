/*
 * Drives an edit box with taps, typed text and key presses and compares what its delegate hears
 * with an expected list. The fixture's constructor stages the box and taps it, so a test starts
 * with the box focused and "begin" logged. Touches that get past the box go into the same list,
 * which pins their order too.
 */
#include "engine/widget/EditBox.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Key = TextInput::Key;
using Events = std::vector<std::string>;

/// The fixture is the box's delegate, and also a button behind it that covers the window.
class EditBoxTest : public EngineTest, public EditBoxDelegate, public TouchDelegate {
protected:
    EditBoxTest() {
        // Lower numbers are asked first, so at 1 the fixture hears only what the box leaves: the
        // tap below logs no "button".
        director().touches().add(this, 1, true);
        box->setPosition({160, 240});
        box->setMaxLength(5);
        box->setDelegate(this);
        scene()->addChild(box);
        tap(box);
    }

    ~EditBoxTest() override {
        box->setDelegate(nullptr);
        director().touches().remove(this);
    }

    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("=" + text); }
    void editBoxReturn(EditBox* source) override { events.push_back("return " + source->text()); }
    bool touchBegan(Touch*) override {
        events.push_back("button");
        return true;
    }

    Ref<EditBox> box = EditBox::create({212, 22}, nullptr);
    Events events;
};

TEST_F(EditBoxTest, CountsCharactersNotBytesAndDropsControlCharacters) {
    ASSERT_EQ(TextInput::focused(), box.get());
    // The newline, \x7f and the two-byte U+0085 are dropped, which leaves three of five
    // characters. Then only 海賊 fits, and the x changes nothing, so it sends no event.
    box->insertText("ぞる\n\x7f\xc2\x85ま");
    box->insertText("海賊船");
    box->insertText("x");
    box->pressKey(Key::Backspace);
    EXPECT_EQ(events, (Events{"begin", "=ぞるま", "=ぞるま海賊", "=ぞるま海"}));
}

TEST_F(EditBoxTest, EditsAtTheCaret) {
    box->setText("abc");
    // The caret starts at the end, so Right and Delete do nothing; Left and Backspace take the b,
    // and X makes aXc. After Home only Delete has an effect, on the a.
    for (const Key key : {Key::Right, Key::Delete, Key::Left, Key::Backspace}) box->pressKey(key);
    box->insertText("X");
    for (const Key key : {Key::Home, Key::Left, Key::Backspace, Key::Delete}) box->pressKey(key);
    EXPECT_EQ(box->text(), "Xc");

    // The caret stood before the X; a tap right of the text moves it to the end.
    tap(box->frame().origin() + Vec2{200, 10});
    box->insertText("!");
    EXPECT_EQ(box->text(), "Xc!");
}

TEST_F(EditBoxTest, ACompositionBecomesTextOnlyWhenConfirmedOrWhenEditingEnds) {
    box->setText("A");
    box->setComposition("たる");
    box->pressKey(Key::Backspace);
    EXPECT_EQ(box->text(), "A");

    box->insertText("樽");
    box->setComposition("だ");
    box->endEditing();
    EXPECT_EQ(events.back(), "return A樽だ");
}

TEST_F(EditBoxTest, ReturnIsReportedBeforeATapElsewhereIsHandled) {
    box->insertText("Zo");
    tap({10, 10});
    tap({10, 10});
    EXPECT_EQ(events, (Events{"begin", "=Zo", "end", "return Zo", "button", "button"}));
    EXPECT_EQ(TextInput::focused(), nullptr);
}

TEST_F(EditBoxTest, LeavingTheStageEndsTheEditingAndTheTouches) {
    // The old spot then belongs to the button, so the box must also have stopped listening for
    // touches.
    box->removeFromParent();
    tap({160, 240});
    EXPECT_EQ(events, (Events{"begin", "end", "return ", "button"}));
    EXPECT_EQ(TextInput::focused(), nullptr);
}

TEST_F(EditBoxTest, BelowANodeThatRoutesTouchesItWaitsToBeHandedThem) {
    struct Router : Node, TouchDelegate {
        bool touchBegan(Touch*) override { return false; }
    };
    Router* router = make<Router>();
    scene()->addChild(router);
    // Removal ends the edit that the constructor's tap began; the fixture's Ref keeps the box
    // alive meanwhile.
    box->removeFromParent();
    router->addChild(box);
    tap(box);
    EXPECT_FALSE(box->isEditing());

    Touch* touch = make<Touch>(0, box->position());
    EXPECT_TRUE(box->touchBegan(touch));
    box->touchEnded(touch);
    EXPECT_TRUE(box->isEditing());
}

} // namespace
