/*
 * Shows the present manager's list as a scrolling box and keeps it in step with receipts. A tap on
 * a row or on the button for all sends a call; once it succeeds, the presents are taken off the
 * manager's list, the status and tools are reloaded, and the list is torn down and rebuilt before
 * the delegate hears of it. A full tool box ends this path early with an alert. The return button
 * and the arrows are made once and outlive each rebuild, which takes its measures from them.
 */
#include "menus/present/ZRMOperaterPresentListLayer.h"

#include "app/ZRMAlertLayer.h"
#include "app/ui/RecyclingList.h"
#include "data/ZRMPresentManager.h"

namespace {

constexpr float Gap = 4;
constexpr float ArrowGap = 10;

ZRMPresentManager* presents() {
    return ZRMPresentManager::sharedManager();
}

} // namespace

bool ZRMOperaterPresentListLayer::init() {
    setSize({windowSize().width, windowSize().height - layout::AllBarsHeight});
    setPosition({0, layout::BottomBar.height});
    TVLButtonView* back =
        add(localizedButton("zrm_r_common_btn_return"), Return, {Gap, height() - Gap}, Anchor::TopLeft);
    back->setCursorPriority(0);
    const Vec2 backCentre = back->frame().centre();
    // The title mirrors the return button across the page: with a width of 320 and the button's
    // centre at 40, the title's centre is at 280.
    add(localizedSprite("zrm_r_menu_operate_present_title"), Title, {width() - backCentre.x, backCentre.y});
    add(fileSprite("zrm_r_common_scrolling_up.png"), UpArrow);
    add(fileSprite("zrm_r_common_scrolling_down.png"), DownArrow);
    // Comes last, because it looks up the arrows and the return button by their tags.
    _addListScrollView();
    return true;
}

// The list

void ZRMOperaterPresentListLayer::_addListScrollView() {
    Node* up = childByTag(UpArrow);
    Node* down = childByTag(DownArrow);
    // Hidden first, since after a rebuild the box may be empty and the arrows of the former list
    // would remain.
    for (Node* arrow : {up, down}) arrow->setVisible(false);
    if (presents()->getPresentCount() == 0) {
        add(localizedSprite("zrm_r_menu_operate_present_empty"), EmptyCard, centre());
        return;
    }

    const Node* all = add(localizedButton("zrm_r_menu_operate_present_revice_all"), ReceiveAll, {width() - Gap, Gap},
                          Anchor::BottomRight);
    // The list fills the space between the two buttons. If the lower one is 40 high, it ends at 44
    // and the list starts at 48, one gap above it.
    const float bottom = all->frame().top() + Gap;
    const float top = childByTag(Return)->frame().y;
    up->setPosition({centre().x, top + ArrowGap + up->width() / 2});
    down->setPosition({centre().x, bottom - ArrowGap - down->height() / 2});
    add(_createListScrollView(top - bottom), List, {centre().x, bottom}, Anchor::Bottom)->setArrows(up, down);
}

// Needs at least one present, since each new row is made with the first; the caller has already
// dealt with an empty box.
ListView* ZRMOperaterPresentListLayer::_createListScrollView(float height) {
    const auto makeRow = [this] { return ZRMPresentCellLayer::create(presents()->getPresentObject(0), this); };
    const auto fillRow = [](ZRMPresentCellLayer* row, int index) {
        // Rows are reused while scrolling, so whatever depends on the index has to be set anew
        // here.
        row->setIndex(index);
        row->setPresent(presents()->getPresentObject(index));
    };
    // This row is built only to be measured.
    const Size row = makeRow()->size();
    const ListLayout rows{.window = {row.width, height}, .cell = row, .gap = Gap, .startMargin = Gap};
    return RecyclingList<ZRMPresentCellLayer>::create(rows, presents()->getPresentCount(), makeRow, fillRow);
}

// Clears both forms of the page, the list with its button and the empty card, so the caller need
// not know which one is up.
void ZRMOperaterPresentListLayer::_removeListScrollView() {
    removeChildByTag(List);
    removeChildByTag(ReceiveAll);
    removeChildByTag(EmptyCard);
}

void ZRMOperaterPresentListLayer::onTap(int tag) {
    if (tag == ReceiveAll && !m_boxFullAlert) _onPresentAllReceive(); // that alert does not cover the button
    if (tag == Return) report(ZRMOperaterPresentListLayerEvent::Return);
}

void ZRMOperaterPresentListLayer::report(ZRMOperaterPresentListLayerEvent event) {
    if (m_delegate) m_delegate->onListLayerEvent(this, event);
}

// Receiving

void ZRMOperaterPresentListLayer::_onPresentReceive(ZRMPresentedObject* present) {
    // The reference keeps the present alive until the answer comes, whatever happens to its row in
    // the meantime.
    receive(api::onPresentReceive, {{"id", present->getPresentID()->getString()}}, [present = Ref(present)] {
        // Marked before the deletion, which is given no present and has to go by the mark.
        present->setStatusReceived(ZRMStatusPresentReceived::create(true));
        presents()->deleteReceivedPresent();
    });
}

void ZRMOperaterPresentListLayer::_onPresentAllReceive() {
    receive(api::onPresentAllReceive, {}, [] { presents()->deleteAllPresents(); });
}

void ZRMOperaterPresentListLayer::receive(const api::Operation& operation, const api::Form& form,
                                          std::function<void()> takeOffList) {
    const auto onReceived = [this, takeOffList = std::move(takeOffList)](const Json&) {
        // Has to come before the reload, because the rebuild at its end reads the manager's list.
        takeOffList();
        _reloadStatus();
    };
    const auto onProblem = [this](const CallOutcome& outcome) {
        // A full tool box is known only by this exact error text. Other refusals return false and
        // stay with the server caller.
        const bool boxIsFull = outcome.isRefused() && outcome.answer["error"].asString() == "toolbox is full";
        if (boxIsFull) _showBoxFullAlert();
        return boxIsFull;
    };
    m_server.send(operation, form, onReceived, {.onProblem = onProblem});
}

void ZRMOperaterPresentListLayer::_reloadStatus() {
    // Maintenance ends the chain without a retry, but the presents are received all the same.
    const auto onProblem = [this](const CallOutcome& outcome) {
        if (outcome.result == ZRMAPIResultType::Maintenance) showWhatIsLeft();
        // False even for maintenance, so the server caller still handles the problem in its usual
        // way.
        return false;
    };
    m_server.reloadStatusAndTools([this] { showWhatIsLeft(); }, {.onProblem = onProblem});
}

void ZRMOperaterPresentListLayer::showWhatIsLeft() {
    _removeListScrollView();
    _addListScrollView();
    // Put off rather than called directly, so that the rebuild is finished before the delegate
    // reacts.
    after(0, [this] { report(ZRMOperaterPresentListLayerEvent::Received); });
}

void ZRMOperaterPresentListLayer::_showBoxFullAlert() {
    ZRMAlertLayer* alert =
        ZRMAlertLayer::create(localized("message_present_box_full_title"), localized("message_present_box_full"));
    alert->setAlertTag(BoxFullAlert);
    // Cancels the layer's own offset: for a layer at y 50 the alert is placed at -50.
    alert->setPosition({0, -position().y}); // clear of the return button, which lies above it
    alert->ask(this, BoxFullTag);
    // Held weakly, so the button for all works again once the alert is gone.
    m_boxFullAlert = alert;
}
