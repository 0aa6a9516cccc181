#pragma once

#include "app/ui/TextEntryFrame.h"

class ZRMNameLayer;

class ZRMNameLayerDelegate {
public:
    /// The listener reads `getName` and closes the dialog.
    virtual void onNameDecision(ZRMNameLayer* /*dialog*/) {}

protected:
    ~ZRMNameLayerDelegate() = default;
};

/// The dialog in which the player types a nickname, at the first start and to rename. A blank name is not accepted,
/// and confirming the name that it was opened with just closes it.
class ZRMNameLayer : public TextEntryFrame {
public:
    /// The panel is centred on the point or, without one, in the room that the hub's bars leave.
    static ZRMNameLayer* create(Vec2 point = {}) { return make<ZRMNameLayer>(point); }
    bool init(Vec2 point);

    void setDelegate(ZRMNameLayerDelegate* listener) { m_delegate = listener; }
    void setText(const std::string& text);
    std::string getName() const { return enteredText(); }

private:
    enum Tag { Caption = 103, OK };

    void onTap(int tag) override;

    ZRMNameLayerDelegate* m_delegate = nullptr;
    std::string m_originalText;
};
