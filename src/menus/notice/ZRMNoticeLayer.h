#pragma once

#include "app/ui/PopupFrame.h"

class ListView;
class ZRMNoticeLayer;

enum class ZRMNoticeEventType { Close = 1 };

class ZRMNoticeLayerDelegate {
public:
    virtual void onEventNotice(ZRMNoticeLayer* /*page*/, ZRMNoticeEventType /*event*/) {}

protected:
    ~ZRMNoticeLayerDelegate() = default;
};

/// The notice board: all the server's announcements in words, one under the other. The listener closes it.
class ZRMNoticeLayer : public PopupFrame {
public:
    static ZRMNoticeLayer* create() { return make<ZRMNoticeLayer>(); }
    bool init() override;

    void setDelegate(ZRMNoticeLayerDelegate* delegate) { m_delegate = delegate; }
    /// Gives the text a push of so many points a frame, towards its end.
    void scrollNotice(int speed);

private:
    enum Tag { BoardTag = 100, SheetTag, TextTag, UpTag, DownTag };

    /// Gives the height that the notices take.
    static float addNotices(ListView* list);
    void onTap(int tag) override;
    TapSound tapSound(int tag) const override;

    ZRMNoticeLayerDelegate* m_delegate = nullptr;
};
