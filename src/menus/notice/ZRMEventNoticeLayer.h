#pragma once

#include "app/ui/PopupFrame.h"
#include "data/ZRMEventNoticeData.h"
#include "tavlo/TVLDialog.h"

class ZRMEventNoticeLayer;

enum class ZRMEventNoticeEventType { Close = 1 };

class ZRMEventNoticeLayerDelegate {
public:
    virtual void onEventEventNotice(ZRMEventNoticeLayer* /*page*/, ZRMEventNoticeEventType /*event*/) {}

protected:
    ~ZRMEventNoticeLayerDelegate() = default;
};

/// The poster of an event, which offers its web page when tapped. The server names the poster and the close button, so
/// either may be missing; the page can be closed all the same. The listener closes it.
class ZRMEventNoticeLayer : public PopupFrame, public Tavlo::TVLDialogDelegate {
public:
    /// Null without a notice.
    static ZRMEventNoticeLayer* create(ZRMEventNoticeData* notice) { return make<ZRMEventNoticeLayer>(notice); }
    ~ZRMEventNoticeLayer() override;
    using PopupFrame::init;
    bool init(ZRMEventNoticeData* notice);

    void setDelegate(ZRMEventNoticeLayerDelegate* delegate) { m_delegate = delegate; }
    ZRMEventNoticeData* getEventNoticeData() const { return m_notice; }

    /// The dialog opens the address by itself.
    void onDialogButton(int /*tag*/, int /*buttonCount*/, int /*selectedIndex*/) override {}

private:
    enum Tag { BannerTag = 101 };

    /// Of no size when the name leads out of the game's resources or to no picture.
    TVLButtonView* serverNamedButton(const std::string& file);
    void offerJump();
    void onTap(int tag) override;
    TapSound tapSound(int tag) const override;

    Ref<ZRMEventNoticeData> m_notice;
    ZRMEventNoticeLayerDelegate* m_delegate = nullptr;
};
