/*
 * Stacks every notice into one column inside a scrolling list and adds arrow buttons when the
 * column fills the list. addNotices builds the column and gives back its length, on which init
 * decides about the arrows. An arrow tap ends in the list's speed, while a close tap goes to the
 * delegate.
 */
#include "menus/notice/ZRMNoticeLayer.h"

#include "app/ui/ListView.h"
#include "data/ZRMNoticeManager.h"

namespace {

/// Above and below each notice.
constexpr float Margin = 20;
constexpr float TitleGap = 10;
constexpr float ArrowGap = 2;
constexpr int ArrowPush = 10;

} // namespace

bool ZRMNoticeLayer::init() {
    initWithPanel(localized("zrm_r_main_notice_l"), {.backTag = BoardTag});
    const Vec2 middle = panelCentre();
    const Size sheet = addToPanel(fileSprite("zrm_r_main_notice_back.png"), SheetTag, middle)->size();
    ListView* list =
        addToPanel(ListView::create({sheet.width - 20, sheet.height - 4}), TextTag, middle, Anchor::Centre);

    // Equal heights count as full too. The arrows stand just outside the sheet, ArrowGap beyond
    // its upper and lower edges.
    if (addNotices(list) >= list->height()) {
        const Vec2 reach{0, sheet.height / 2 + ArrowGap};
        addToPanel(fileButton("zrm_r_main_notice_up.png"), UpTag, middle + reach, Anchor::Bottom);
        addToPanel(fileButton("zrm_r_main_notice_down.png"), DownTag, middle - reach, Anchor::Top);
    }
    return true;
}

float ZRMNoticeLayer::addNotices(ListView* list) {
    // The text hangs down from the origin of a column, since its height is only known at the end.
    Node* column = Node::create();
    // Runs as a total from the top margin down. One notice with a title 18 high and a body 60 high
    // gives 20 + 18 + 10 + 60 + 20 = 128.
    float length = Margin;
    const auto hang = [&](Node* item, float gapBelow) {
        length += addTo(column, item, 0, {0, -length}, Anchor::Top)->height() + gapBelow;
    };

    const TextStyle style{.box = {list->width(), 0}, .verticalAlign = VerticalAlign::Top, .color = Color::Black};
    const ZRMNoticeManager* notices = ZRMNoticeManager::sharedManager();
    // The first null ends the board. A border comes before each notice but the first, so none
    // trails after the last one.
    for (int index = 0; const ZRMNoticeData* notice = notices->getNoticeData(index); ++index) {
        if (index > 0) hang(fileSprite("zrm_r_main_notice_border.png"), Margin);
        hang(boldLabel(notice->title, notice->fontSize, style), TitleGap);
        hang(messageLabel(notice->body, notice->fontSize, style), Margin);
    }

    list->setContentLength(length);
    // The view's height is read after the length is set, so that the column starts at the top edge
    // of the resized content.
    addTo(list->m_pView, column, 0, {list->width() / 2, list->getViewSize().height});
    return length;
}

void ZRMNoticeLayer::scrollNotice(int speed) {
    panel()->child<ListView>(TextTag)->setSpeed({0, static_cast<float>(speed)});
}

void ZRMNoticeLayer::onTap(int tag) {
    if (!m_delegate) return;
    if (tag == UpTag) scrollNotice(-ArrowPush);
    if (tag == DownTag) scrollNotice(ArrowPush);
    if (tag == CloseTag) m_delegate->onEventNotice(this, ZRMNoticeEventType::Close);
}

ScreenView::TapSound ZRMNoticeLayer::tapSound(int tag) const {
    return m_delegate && tag == CloseTag ? TapSound::Before : TapSound::None;
}
