#pragma once

#include "app/ui/PopupFrame.h"

/// All that a dialog after a battle has to tell.
enum class ResultEvent { Closed = 0 };

/// An empty sprite when the server names a treasure that the game has no picture of.
Sprite* treasurePicture(int treasureId);

/// The pieces that the panels of those dialogs are made of.
class ResultPanel : public PopupFrame {
protected:
    /// A ribbon across the panel's top edge.
    void addTitle(const std::string& file, int tag);
    /// The words above and below the prize, on the two plates that the back picture has for them.
    void addHeadline(const std::string& text, int tag, float fontSize = 13, float width = 200);
    void addFootnote(const std::string& text, int tag, float width = 200);
    /// Light that turns and twinkles on the back picture, behind whatever stands at that point.
    void addHalo(Vec2 position);
    /// A view that loops a section and lets nothing of it out. Without the animation it is empty.
    static TVLView* loopingView(const std::string& file, const std::string& section, int id);
};

/// A dialog of the chain that follows a battle. It is filled once, when it is made, and reports its close button to a
/// listener of its own kind; the hub then closes it and opens the next.
template <class Delegate>
class ResultDialog : public ResultPanel {
public:
    void setDelegate(Delegate* delegate) { m_delegate = delegate; }

protected:
    virtual void reportClose() = 0;

    Delegate* m_delegate = nullptr;

private:
    /// The close button is the only one that reports here.
    void onTap(int /*tag*/) override {
        if (m_delegate) reportClose();
    }
};
