/*
 * Shows the packs in a list of reused rows and leads a purchase from the tap to the final alert. A
 * row opens the confirmation, whose later events arrive in onEventChargingItemConfirm: failures go
 * straight to an alert, while a finished purchase first reloads the player's status. m_waiting
 * records whether this screen has the loading overlay up, and also tells onReloadProblem whether a
 * reload is the first attempt or a retry.
 */
#include "shop/ZRMMapChargingItemListLayer.h"

#include "api/ZRMAPI.h"
#include "app/ui/RecyclingList.h"
#include "data/ZRMChargingItemManager.h"

namespace {

constexpr float TitleStrip = 46;
constexpr float RowGap = 4;

// From the moment the confirmation starts to close.
constexpr float SuccessAlertDelay = 0.2f;
constexpr float FailureAlertDelay = 0.4f;

} // namespace

bool ZRMMapChargingItemListLayer::init() {
    setSize({windowSize().width, windowSize().height - layout::TopBar.height});
    add(touchSink(), TouchSink); // in a battle, the continue dialog is still open underneath
    add(fileSprite("zrm_r_mkshop_base.png"), Background, {}, Anchor::BottomLeft);
    add(localizedSprite("zrm_r_mkshop_title"), Title, {centre().x, height() - 10}, Anchor::Top);
    const Node* back =
        add(localizedButton("zrm_r_common_btn_return"), ReturnButton, {4, height() - TitleStrip - 8}, Anchor::TopLeft);
    addList(back->frame().y - RowGap);
    return true;
}

void ZRMMapChargingItemListLayer::addList(float top) {
    using Row = ZRMChargingItemCellLayer;
    const auto* catalogue = ZRMChargingItemManager::sharedManager();
    ZRMChargingItemObject* sample = catalogue->getChargingItem(0);
    // With no first pack there is nothing to measure a row by, so the list, its arrows and the
    // drape are all left out.
    if (!sample) return;

    Sprite* up = add(fileSprite("zrm_r_common_scrolling_up.png"), UpArrow, {centre().x, top}, Anchor::Bottom);
    Sprite* down = add(fileSprite("zrm_r_common_scrolling_down.png"), DownArrow, {centre().x, layout::BottomBar.height},
                       Anchor::Bottom);
    const float bottom = down->frame().top();
    // The row created here serves only to measure the cell, so it gets no listener.
    const ListLayout rows{.window = {width(), top - bottom},
                          .cell = Row::create(sample, nullptr)->size(),
                          .gap = RowGap,
                          .startMargin = RowGap};
    // Without it, slivers of the interior would show between the rows.
    Sprite* drape = add(fileSprite("zrm_r_mkshop_drape.png"), Background, {centre().x, top}, Anchor::Top);
    // Each row counts with the gap below it, and the margin above the first is added next: 5 rows
    // of height 60 give 5 * 64 + 4 = 324. The drape hangs from its top edge, so scaling stretches
    // it downwards.
    const float rowsHeight = static_cast<float>(catalogue->getChargingItemCount()) * (rows.cell.height + RowGap);
    drape->setScaleY((rowsHeight + RowGap) / drape->height());

    const auto makeRow = [this, sample] { return Row::create(sample, this); };
    const auto fillRow = [catalogue](Row* row, int index) {
        row->setIndex(index);
        row->setChargingItem(catalogue->getChargingItem(index));
    };
    auto* list = RecyclingList<Row>::create(rows, catalogue->getChargingItemCount(), makeRow, fillRow);
    add(list, List, {0, bottom})->setArrows(up, down);
}

void ZRMMapChargingItemListLayer::onTap(int /*tag*/) {
    send(Event::Return, m_typeFrom);
}

void ZRMMapChargingItemListLayer::chargingItemCellReceiveButtonPressed(ZRMChargingItemObject* pack) {
    auto* confirmation = ZRMChargingItemConfirmLayer::create(pack);
    confirmation->setDelegate(this);
    confirmation->open(this, Confirmation);
}

void ZRMMapChargingItemListLayer::onEventChargingItemConfirm(ZRMChargingItemConfirmLayer* dialog,
                                                             ZRMChargingItemConfirmEventType event) {
    using enum ZRMChargingItemConfirmEventType;
    switch (event) {
    case Cancel: return closeConfirmation();
    case Buy:
        // The overlay goes up first, because checkChargingItem can answer before it returns when a
        // purchase is pending.
        setWaiting(true);
        return ZRMInAppPurchaseManager::getInstance()->checkChargingItem(dialog->getChargingItem()->getidentity());
    case Failed:
    case ReportFailed:
    case StoreUnavailable: return showOutcome(FailureAlert, FailureAlertDelay);
    case Restored:
    case Completed: return reloadStatus();
    }
}

void ZRMMapChargingItemListLayer::reloadStatus() {
    const auto announce = [this] {
        // The listener hears of the new status before the alert is scheduled, so it can show the
        // knives by the time the alert opens.
        send(Event::StatusReloaded);
        showOutcome(SuccessAlert, SuccessAlertDelay);
    };
    const auto onProblem = [this](const CallOutcome& outcome) { return onReloadProblem(outcome); };
    // The call brings no overlay of its own, since the one raised at Buy is still up.
    m_server.reloadStatus(announce, {.overlay = false, .onProblem = onProblem});
}

bool ZRMMapChargingItemListLayer::onReloadProblem(const CallOutcome& outcome) {
    // Only the first attempt is waited for here. When a retry fails too, the player needs another way out: over a
    // battle there is no tab bar.
    if (!m_waiting) m_server.offerTitle();
    closeConfirmation();
    setWaiting(false);
    // False leaves the other failures to the server caller's own handling, and true below tells it
    // that the notice has been shown here. The request is held in a Ref because it must last until
    // the player taps Retry.
    if (outcome.result != ZRMAPIResultType::Maintenance) return false;

    // The usual notice only closes, and the knives that the player has paid for would stay out of sight.
    ZRMAlertLayer::createMaintenance(outcome.answer, ZRMAlertButtonTypeRetry, nullptr)
        ->ask(this, Alert, [this, request = Ref(outcome.request)](int /*button*/) { m_server.resend(request); });
    return true;
}

void ZRMMapChargingItemListLayer::closeConfirmation() {
    // The dialog may already be gone, as when a retried reload succeeds after the first failure
    // closed it.
    if (auto* confirmation = child<ZRMChargingItemConfirmLayer>(Confirmation)) confirmation->closeWithAnim();
}

void ZRMMapChargingItemListLayer::showOutcome(AlertTag outcome, float delay) {
    closeConfirmation();
    setWaiting(true); // a retried reload has come without it
    after(delay, [this, outcome] {
        ZRMAlertLayer* alert = outcome == SuccessAlert ? ZRMAlertLayer::createPurchaseSuccess(this)
                                                       : ZRMAlertLayer::createPurchaseError(this);
        // The outcome travels as the alert's tag, by which onButtonAlert tells success from
        // failure. The overlay comes down only after the alert is open, so that the list is not
        // left uncovered in between.
        alert->open(this, Alert, outcome);
        setWaiting(false);
    });
}

void ZRMMapChargingItemListLayer::onButtonAlert(ZRMAlertLayer* alert, int /*index*/) {
    // Only a success is passed on to the listener. After a failure the alert just closes and the
    // shop stays as it was.
    if (alert->getAlertTag() == SuccessAlert) send(Event::SuccessAlertClosed);
    alert->hideAlertWithAnim();
}

void ZRMMapChargingItemListLayer::setWaiting(bool waiting) {
    // Repeated calls with the same value do nothing, so shows and hides stay paired: Buy and
    // showOutcome both ask for the overlay, but it is shown once and hidden once.
    if (std::exchange(m_waiting, waiting) == waiting) return;
    if (waiting) {
        ZRMAPI::sharedInstance()->showLoading();
    } else {
        ZRMAPI::sharedInstance()->hideLoading();
    }
}

void ZRMMapChargingItemListLayer::send(Event event, ZRMMenuType returnType) {
    if (m_delegate) m_delegate->onEventChargingItemListLayer(this, event, returnType);
}
