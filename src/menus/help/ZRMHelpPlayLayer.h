#pragma once

#include "app/ui/PopupFrame.h"
#include "app/ui/RecyclingList.h"
#include "menus/help/ZRMHelpPlayType.h"

class ZRMHelpPlayLayer;

enum class ZRMHelpPlayEvent { Closed = 0 };

class ZRMHelpPlayLayerDelegate {
public:
    virtual void onEventHelpPlayEvent(ZRMHelpPlayLayer* /*book*/, ZRMHelpPlayEvent /*event*/) {}

protected:
    ~ZRMHelpPlayLayerDelegate() = default;
};

/// The picture book that teaches the game, turned by dragging or with its arrows. A single chapter has its close button
/// on the last page, so that it gets read; the whole book can be closed anywhere. The listener does the closing.
class ZRMHelpPlayLayer : public PopupFrame, public TVLScrollViewDelegate {
public:
    static ZRMHelpPlayLayer* create(ZRMHelpPlayType type) { return make<ZRMHelpPlayLayer>(type); }
    using PopupFrame::init;
    bool init(ZRMHelpPlayType type);

    void setDelegate(ZRMHelpPlayLayerDelegate* delegate) { m_delegate = delegate; }
    ZRMHelpPlayType getHelpPlayType() const { return m_type; }
    /// Whatever the listener needs to go on with after the book.
    void setUserInfo(Object* info) { m_userInfo = info; }
    Object* getUserInfo() const { return m_userInfo; }

    std::vector<std::string> getArrImageList() const { return helpPageFiles(m_type); }
    int currentPage() const { return m_pager->currentPage(); }

    void hideWithAnim() override;
    void tvlScrollViewDidScroll(TVLScrollView* view) override;

private:
    enum Tag { PagerTag = 101, LeftArrowTag, RightArrowTag };

    bool isWholeBook() const { return m_type < ZRMHelpPlayType::First || m_type >= ZRMHelpPlayType::All; }
    void preloadImages() const;
    void fillPage(TVLView* page, int index);
    void addCloseButtonTo(TVLView* view);
    void refreshTouches();
    void turnTo(int page);
    void onTap(int tag) override;

    ZRMHelpPlayType m_type = ZRMHelpPlayType::All;
    ZRMHelpPlayLayerDelegate* m_delegate = nullptr;
    Ref<Object> m_userInfo;
    Ref<RecyclingList<TVLView>> m_pager;
};
