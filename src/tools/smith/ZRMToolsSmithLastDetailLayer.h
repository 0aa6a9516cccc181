#pragma once

#include "data/ZRMSmithData.h"
#include "tools/smith/SmithPopup.h"

class ZRMToolsSmithLastDetailLayer;
struct SmithOffer;

enum class ZRMToolsSmithLastDetailEventType { Start = 1, Close = 2 };

class ZRMToolsSmithLastDetailLayerDelegate {
public:
    virtual void onEventToolsSmithLast(ZRMToolsSmithLastDetailLayer* /*popup*/,
                                       ZRMToolsSmithLastDetailEventType /*event*/) {}
    virtual void onEventToolsSmithLastOnToolIcon(ZRMToolsSmithLastDetailLayer* /*popup*/,
                                                 ZRMToolsDetailCellLayer* /*row*/) {}

protected:
    ~ZRMToolsSmithLastDetailLayerDelegate() = default;
};

/// The last step before the smith sets to work: the offer, the two tools and a start button, or in its place the notice
/// that the player cannot pay.
class ZRMToolsSmithLastDetailLayer : public SmithPopup {
public:
    static ZRMToolsSmithLastDetailLayer* create(ZRMSmithData* smith) {
        return make<ZRMToolsSmithLastDetailLayer>(smith);
    }
    using SmithPopup::init;
    /// False without a smith.
    bool init(ZRMSmithData* smith);

    void setDelegate(ZRMToolsSmithLastDetailLayerDelegate* delegate) { m_delegate = delegate; }
    ZRMSmithData* getData() const { return m_smith; }

    void onEventToolsDetailCell(ZRMToolsDetailCellLayer* row, ZRMToolsDetailCellEventType event) override;

private:
    void onTap(int tag) override;

    Rect addHeadline();
    Rect addRemark(const std::string& text, Color color, float y, Vec2 anchor);
    void addOffer(const SmithOffer& offer, float top);

    Ref<ZRMSmithData> m_smith;
    ZRMToolsSmithLastDetailLayerDelegate* m_delegate = nullptr;
};
