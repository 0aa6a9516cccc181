#pragma once

#include "app/ui/ScreenView.h"
#include "data/ZRMPresentedObject.h"

class ZRMToolData;

class ZRMPresentCellLayerDelegate {
public:
    virtual void presentCellReceiveButtonPressed(ZRMPresentedObject* present) = 0;

protected:
    ~ZRMPresentCellLayerDelegate() = default;
};

/// One row of the present box: what the present is, in a picture and a line of text, and the button that receives it.
class ZRMPresentCellLayer : public ScreenView {
public:
    /// Null without a present.
    static ZRMPresentCellLayer* create(ZRMPresentedObject* present, ZRMPresentCellLayerDelegate* listener);
    bool init(ZRMPresentedObject* present);

    /// Null changes nothing.
    void setDelegate(ZRMPresentCellLayerDelegate* listener);
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    /// Null empties the row, which keeps its size.
    void setPresent(ZRMPresentedObject* present);
    /// The row takes the picture's size.
    void setBackground(const std::string& file);
    /// Tints the pictures and the level, but not the text or the button.
    void changeColor(Color color);

private:
    enum Tag { Background = 11, ToolPicture, ToolFrame, LevelMark, Level, Text, Receive };

    /// Adds the present's pictures and gives its text.
    std::string addGift();
    std::string addTool(const ZRMToolData* tool);

    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }

    Ref<ZRMPresentedObject> m_present;
    ZRMPresentCellLayerDelegate* m_delegate = nullptr;
    int m_index = 0;
};
