#pragma once

#include "data/ZRMSmithManager.h"
#include "engine/animation/AnimationNode.h"
#include "tools/widgets/ToolPopup.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"

class ZRMToolsSmithResultDetailLayer;

enum class ZRMToolsSmithResultDetailEventType { Close = 1 };

class ZRMToolsSmithResultDetailLayerDelegate {
public:
    virtual void onEventToolsSmithResult(ZRMToolsSmithResultDetailLayer* /*popup*/,
                                         ZRMToolsSmithResultDetailEventType /*event*/) {}
    virtual void onEventToolsSmithResultOnToolIcon(ZRMToolsSmithResultDetailLayer* /*popup*/,
                                                   ZRMToolsDetailCellLayer* /*row*/) {}

protected:
    ~ZRMToolsSmithResultDetailLayerDelegate() = default;
};

/// Shows the smith hammering the two tools into one, which a tap cuts short, and then what became of the base. By the
/// time it opens, that has been applied to the tool box.
class ZRMToolsSmithResultDetailLayer : public ToolPopup,
                                       public AnimationListener,
                                       public ZRMToolsDetailCellLayerDelegate {
public:
    static ZRMToolsSmithResultDetailLayer* create() { return make<ZRMToolsSmithResultDetailLayer>(); }
    bool init() override;

    void setDelegate(ZRMToolsSmithResultDetailLayerDelegate* delegate) { m_delegate = delegate; }
    void hideWithResult() { hideWithAnim(); }

    /// Puts the outcome in the place of the hammering. Unless `first`, its animation leaves out the opening.
    void makeResult(bool first);
    void playSmith();

    void OnAnimSectionEnd(int id, const std::string& section) override;
    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;

private:
    void didEndShowAnim() override;
    void onTap(int tag) override;
    TapSound tapSound(int tag) const override { return tag == CloseTag ? TapSound::Before : TapSound::None; }
    bool showsResult() const { return closeButton() != nullptr; }

    void addTools(ZRMSmithResultType result);
    Node* addRow(ZRMToolData* tool, ZRMToolsDetailCellViewType view, int tag, float rise, Vec2 anchor);
    /// The base before and after, with an arrow between them, which is given back.
    Node* addLevelChange(const std::string& arrowFile);

    ZRMToolsSmithResultDetailLayerDelegate* m_delegate = nullptr;
};
