#pragma once

#include "data/ZRMToolData.h"
#include "tools/widgets/ToolPopup.h"

class ZRMToolsDetailLayer;

enum class ZRMToolsDetailButtontype { None = 0, OK = 1, Sale = 2, Strengthen = 3 };
enum class ZRMToolsDetailEventType { Close = 1, FirstButton = 2, SecondButton = 3 };

class ZRMToolsDetailLayerDelegate {
public:
    virtual void onEventToolsDetail(ZRMToolsDetailLayer* /*popup*/, ZRMToolsDetailEventType /*event*/) {}

protected:
    ~ZRMToolsDetailLayerDelegate() = default;
};

/// The popup that shows one tool in full: its large picture, rarity, level, STR and description, and up to two buttons
/// for what can be done with it. It only reports them; whoever opened it closes it.
class ZRMToolsDetailLayer : public ToolPopup {
public:
    using ButtonType = ZRMToolsDetailButtontype;

    /// There is no second button without a first.
    static ZRMToolsDetailLayer* create(ZRMToolData* tool, ButtonType first = ButtonType::None,
                                       ButtonType second = ButtonType::None) {
        return make<ZRMToolsDetailLayer>(tool, first, second);
    }
    using ToolPopup::init;
    bool init(ZRMToolData* tool, ButtonType first, ButtonType second);

    void setDelegate(ZRMToolsDetailLayerDelegate* delegate) { m_delegate = delegate; }
    ZRMToolData* getToolsData() const { return m_tool; }

    /// Puts a speech balloon on the panel's top edge.
    void addComment(const std::string& text, Color color);

    using ToolPopup::hideWithAnim;
    /// Closes, and has `runner` run the action once the popup has gone.
    void hideWithAnim(Node* runner, const Action& then);

    static std::string getButtonFileName(ButtonType type);

private:
    void onTap(int tag) override;

    Rect addNameBar();
    void addStars(const std::string& file, int firstTag, int count, float top);
    void addFigures(Vec2 topLeft);
    Rect addDescription(float top);
    void addButtons(ButtonType first, ButtonType second, float top);

    Ref<ZRMToolData> m_tool;
    ZRMToolsDetailLayerDelegate* m_delegate = nullptr;
};
