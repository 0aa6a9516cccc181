#pragma once

#include "app/ui/PopupFrame.h"
#include "engine/widget/EditBox.h"

/// A popup that asks for one short line of text: a heading, an edit box and an OK button, which is its only way out.
class TextEntryFrame : public PopupFrame, public EditBoxDelegate {
protected:
    enum EntryTag { BackTag = 100, HeadingTag, InputTag };

    /// The panel is centred on the point or, for the zero point, in the room that the hub's bars leave.
    bool initWithHeading(const std::string& headingFile, int okTag, Vec2 point);

    /// What the box held when return was last pressed.
    const std::string& enteredText() const { return m_currentText; }
    void setEnteredText(const std::string& text);
    /// Takes the spaces off both ends. False, with the text as it was, when nothing would be left.
    bool trimEnteredText();

private:
    static constexpr std::size_t MaxCharacters = 10;

    EditBox* createEditBox();
    void editBoxReturn(EditBox* box) override { m_currentText = box->text(); }

    std::string m_currentText;
};
