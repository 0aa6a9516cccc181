/*
 * Drives the name dialog as a user would, by typing and tapping OK, and boils the result down to
 * one string. The fixture is itself the dialog's delegate: a reported name overwrites the outcome
 * that was set before the tap, so one table can cover reporting, closing and staying open.
 */
#include "scenes/ZRMNameLayer.h"
#include "tests/support/EngineTest.h"

namespace {

class NameDialogTest : public EngineTest, public ZRMNameLayerDelegate {
protected:
    /// What comes of replacing the preset name by the typed one and tapping OK.
    std::string outcomeOf(const std::string& preset, const std::string& typed) {
        constexpr int DialogTag = 2, InputTag = 102, OKTag = 104;
        // One test runs many cases in the same scene, so the dialog of the previous case has to go
        // first.
        scene()->removeAllChildren();
        ZRMNameLayer* dialog = ZRMNameLayer::create();
        dialog->setDelegate(this);
        dialog->setText(preset);
        dialog->open(scene(), DialogTag);
        wait(0.5f);

        const Node* panel = dialog->childByTag(PopupFrame::PanelTag);
        auto* box = panel->child<EditBox>(InputTag);
        tap(box);
        box->setText("");
        box->insertText(typed);
        // Must be set before the tap, because onNameDecision() replaces it when the dialog reports
        // a name.
        m_outcome = "stays open";
        tap(panel->childByTag(OKTag)); // without the return key
        wait(0.5f);
        // A dialog that is gone counts as "closes" whatever it reported, so an outcome in angle
        // brackets also shows that reporting a name leaves the dialog open.
        return scene()->childByTag(DialogTag) ? m_outcome : "closes";
    }

private:
    void onNameDecision(ZRMNameLayer* dialog) override { m_outcome = '<' + dialog->getName() + '>'; }

    std::string m_outcome;
};

TEST_F(NameDialogTest, ReportsATrimmedNameUnlessItIsBlankOrUnchanged) {
    struct Case {
        const char *preset, *typed, *outcome;
    };
    // Blank wins over unchanged, so an empty preset left empty stays open. The comparison comes
    // before the trimming: "Anne " differs from "Anne" and is reported, as "Anne". A full-width
    // space is neither trimmed nor blank, and the eleventh character is cut off.
    for (const Case& c : {Case{"", "  A b  ", "<A b>"},
                          {"", "", "stays open"},
                          {"", "   ", "stays open"},
                          {"", "　", "<　>"},
                          {"", "あいうえおかきくけこさ", "<あいうえおかきくけこ>"},
                          {"Anne", "Anne", "closes"},
                          {"Anne", "Anne ", "<Anne>"},
                          {"Anne", "", "stays open"}}) {
        EXPECT_EQ(outcomeOf(c.preset, c.typed), c.outcome) << c.preset << " to " << c.typed;
    }
}

} // namespace
