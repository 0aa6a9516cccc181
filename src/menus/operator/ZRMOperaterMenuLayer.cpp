/*
 * Places four buttons in a column and sends their taps on. The knife breakdown is fetched here
 * through SupportView, so it works without a delegate; the other entries need one. Problems with
 * the calls end in one of three notices.
 */
#include "menus/operator/ZRMOperaterMenuLayer.h"

#include "app/ZRMAlertLayer.h"
#include "menus/present/PresentEntry.h"

using Entry = ZRMOperaterMenuTypeTag;

bool ZRMOperaterMenuLayer::init() {
    constexpr float Header = 145;
    constexpr float Pitch = 68;
    const Size window = windowSize();
    setSize({window.width, window.height - Header - layout::BottomBar.height});

    // Points are measured from the centre of the window, not of this shorter view. Rows 1, 0, -1
    // and -2 stand 78, 10, -58 and -126 from it.
    const auto addEntry = [&](const char* key, Entry entry, int rowsAboveMiddle) {
        const Vec2 point = window.centre() + Vec2{0, 10 + rowsAboveMiddle * Pitch};
        return add(localizedButton(key), static_cast<int>(entry), point, Anchor::Centre);
    };
    enableWhilePresentsWait(addEntry("zrm_r_menu_operate_present", Entry::Present, 1));
    addEntry("zrm_r_menu_operate_recommend", Entry::Recommend, 0);
    addEntry("zrm_r_menu_operate_inquiry", Entry::Inquiry, -1);
    addEntry("zrm_r_menu_operate_pc", Entry::KnifeDetail, -2);
    return true;
}

void ZRMOperaterMenuLayer::onTap(int tag) {
    const auto entry = static_cast<Entry>(tag);
    if (entry == Entry::KnifeDetail) return _getKnifeDetail();
    if (m_delegate) m_delegate->onMenuSelected(entry);
}

// An error wins over a refusal, and whatever is left counts as maintenance. True in every case
// keeps the usual retrying alerts away.
bool ZRMOperaterMenuLayer::showOwnAlert(const CallOutcome& outcome) {
    const std::string notLoaded = localized("message_error_loading_game_data");
    if (outcome.error) {
        showNotice(ZRMAlertLayer::createAPIError(outcome.error, notLoaded, nullptr, false), {ErrorTag, ErrorAlert});
    } else if (outcome.isRefused()) {
        showNotice(ZRMAlertLayer::createAPING(outcome.request, notLoaded, nullptr, false), {RefusalTag, RefusalAlert});
    } else {
        showNotice(ZRMAlertLayer::createAPING(outcome.request, localized("message_server_maintenance"), nullptr, false),
                   {MaintenanceTag, MaintenanceAlert});
    }
    return true;
}
