/*
 * Builds the scrolling menu of the other screen and handles its taps. getMenuTypes decides which
 * entries appear and in what order; buildList turns them into buttons tagged with their entry, and
 * onTap turns a tag back into an action. Some actions run here, such as the support calls and
 * legal texts, while others are reported to the delegate. On entering, the list is lengthened if
 * the screen has lowered the menu.
 */
#include "menus/other/ZRMOtherMenuLayer.h"

#include "app/ui/ListView.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMPresentManager.h"
#include "menus/present/PresentEntry.h"
#include "scenes/ZRMMenuButton.h"

namespace {

constexpr float Gap = 4;

const ZRMDataRetainer* retainer() {
    return ZRMDataRetainer::getInstance();
}

// Every row is spaced by the Present picture, whatever its own height. A picture 60.5 high gives
// 60 + 4 = 64. buildList and makeRoomBelowTheList must use the same pitch, or the room added would
// not match the rows.
float rowPitch() {
    using Menu = ZRMOtherMenuLayer;
    return std::trunc(pictureSize(Menu::getMenuButtonFilenameByMenuType(Menu::Entry::Present)).height) + Gap;
}

} // namespace

bool ZRMOtherMenuLayer::init() {
    setSize({windowSize().width, windowSize().height - layout::BottomBar.height - layout::TopBar.height});
    setPosition({0, layout::BottomBar.height});
    buildList();
    return true;
}

// The screen may move the menu after init has placed it, so the room is worked out only now.
void ZRMOtherMenuLayer::onEnter() {
    SupportView::onEnter();
    makeRoomBelowTheList();
}

// Lowered by the screen, the list reaches under the tab bar. It gets as much room below its last entry, so that its end
// still scrolls up to where it stood before, in sight.
void ZRMOtherMenuLayer::makeRoomBelowTheList() {
    auto* list = child<ListView>(ListTag);
    const float length = rowPitch() * static_cast<float>(getMenuTypes().size()) + std::max(drop(), 0.f);
    // With 12 rows of 64 the content is 768 high; a drop of 40 makes it 808, so growth is 40.
    // Comparing with at least the list's height keeps a short menu from being moved for length
    // that does not show. On entering again at the same drop, growth is 0 and the entries are not
    // shifted twice.
    const float growth = std::max(length, list->height()) - list->getViewSize().height;
    if (growth <= 0) return;
    list->setContentLength(length);
    // Positions count from the bottom, so entries have to rise by the growth to keep their
    // distance from the top. The new room then lies below the last one.
    for (Node* entry : list->m_pView->children()) entry->setPosition(entry->position() + Vec2{0, growth});
}

void ZRMOtherMenuLayer::buildList() {
    // One Gap stays free below the list and one above it.
    const Size window{width(), windowSize().height - layout::AllBarsHeight - 2 * Gap};
    ListView* list = add(ListView::create(window), ListTag, {0, Gap});

    const std::vector<Entry> entries = getMenuTypes();
    const float pitch = rowPitch();
    list->setContentLength(pitch * entries.size());
    // Read after the content length is set, since the rows are laid from the top edge of that
    // content downwards, each hanging by its own top.
    float top = list->getViewSize().height;
    for (const Entry entry : entries) {
        ZRMMenuButton* button = ZRMMenuButton::create(getMenuButtonFilenameByMenuType(entry), this);
        addTo(list->m_pView, button, static_cast<int>(entry), {list->width() / 2, top}, Anchor::Top);
        top -= pitch;
    }
    // Has to come after the loop, because it looks the Present button up in the list. That entry
    // is never erased in getMenuTypes, so the button is there.
    refreshButtonBagde();
}

void ZRMOtherMenuLayer::refreshButtonBagde() {
    auto* button = child<ListView>(ListTag)->m_pView->child<ZRMMenuButton>(static_cast<int>(Entry::Present));
    button->setBadge(ZRMPresentManager::sharedManager()->getPresentCount());
    enableWhilePresentsWait(button);
}

// The order here is the order on the screen, from the top. Twelve entries shrink to ten when there
// is neither a campaign nor an address for recommended apps.
std::vector<ZRMOtherMenuLayer::Entry> ZRMOtherMenuLayer::getMenuTypes() {
    using enum ZRMOtherMenuLayerMenuButtonType;
    std::vector entries{Present, Campaign, Inquiry, Recommend, KnifeDetail,   Glossary,
                        Credit,  HowTo,    Rename,  UsePolicy, SettlementAct, CommercialTransactionsAct};
    if (!retainer()->getCampaignEnable()) std::erase(entries, Campaign);
    // Without an address the web page behind this entry would have nothing to load.
    if (retainer()->getRecommendURL().empty()) std::erase(entries, Recommend);
    return entries;
}

std::string ZRMOtherMenuLayer::getMenuButtonFilenameByMenuType(Entry type) {
    switch (type) {
    case Entry::Glossary: return localized("zrm_r_menu_operate_glossory");
    case Entry::Campaign: return localized("zrm_r_menu_operate_campaign");
    case Entry::Rename: return localized("zrm_r_menu_operate_rename");
    case Entry::Present: return localized("zrm_r_menu_operate_present");
    case Entry::Recommend: return localized("zrm_r_menu_operate_recommend");
    case Entry::Inquiry: return localized("zrm_r_menu_operate_inquiry");
    case Entry::KnifeDetail: return localized("zrm_r_menu_operate_pc");
    case Entry::Credit: return localized("zrm_r_menu_operate_credit");
    case Entry::HowTo: return localized("zrm_r_menu_operate_howto");
    case Entry::Push: return localized("zrm_r_menu_operate_push");
    case Entry::UsePolicy: return localized("zrm_r_menu_operate_usepolicy");
    case Entry::SettlementAct: return localized("zrm_r_menu_operate_aos");
    case Entry::CommercialTransactionsAct: return localized("zrm_r_menu_operate_sct");
    case Entry::PrivacyNotice: return "zrm_r_menu_operate_apppolicy_simple.png";
    case Entry::PrivacyPolicy: return "zrm_r_menu_operate_apppolicy_absolute.png";
    }
    // Reached only by a value outside the cases above.
    return {};
}

void ZRMOtherMenuLayer::onTap(int tag) {
    // The logos' tags are dealt with before the cast, as the switch below has no case for them.
    if (tag == PublisherLogo) return onCreditORV(tag);
    if (tag == DeveloperLogo) return onCreditWD(tag);

    switch (static_cast<Entry>(tag)) {
    case Entry::Glossary: return report(ZRMOtherMenuLayerEvent::Glossary);
    case Entry::Campaign: return onCampaign();
    case Entry::Rename: return onName();
    case Entry::Present: return report(ZRMOtherMenuLayerEvent::PresentBox);
    case Entry::Recommend: return report(ZRMOtherMenuLayerEvent::RecommendedApps);
    case Entry::Inquiry: return _getContactInfo();
    case Entry::KnifeDetail: return _getKnifeDetail();
    case Entry::Credit: return report(ZRMOtherMenuLayerEvent::Credits);
    case Entry::HowTo: return report(ZRMOtherMenuLayerEvent::HowToPlay);
    case Entry::Push: return _showPermitPush();
    case Entry::UsePolicy: return showLegalText(retainer()->getAgreement(), UsePolicyAlert);
    case Entry::SettlementAct: return showLegalText(retainer()->getSettlement(), SettlementActAlert);
    case Entry::CommercialTransactionsAct:
        return showLegalText(retainer()->getSpecificCommercialTransactions(), CommercialTransactionsActAlert);
    case Entry::PrivacyNotice: return _showPrivacyPolicySimple();
    case Entry::PrivacyPolicy: return _showPrivacyPolicyAbsolute();
    }
}

void ZRMOtherMenuLayer::report(ZRMOtherMenuLayerEvent event) {
    if (m_delegate) m_delegate->onEventOtherMenuLayer(this, event);
}

// Legal texts

std::vector<std::string> ZRMOtherMenuLayer::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Cuts at each separator and keeps empty pieces: "a", two line breaks and "b" give "a", "" and
    // "b". Empty text gives one empty piece, and a separator at the end adds one. An empty
    // separator leaves the text whole; without that test, find would match at 0 for ever.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

void ZRMOtherMenuLayer::showLegalText(const std::string& text, Alert kind) {
    // Each line becomes a message of its own, and blank lines stay as empty messages.
    showScrollingText(ZRMAlertLayer::createWithMessages(nullptr, split(text, "\n")), kind);
}

void ZRMOtherMenuLayer::_showPrivacyPolicySimple() {
    const std::string notice = localized("message_privacy_notice");
    showScrollingText(ZRMAlertLayer::createWithMessage(nullptr, notice), PrivacyNoticeAlert);
}

void ZRMOtherMenuLayer::_showPrivacyPolicyAbsolute() {
    const std::vector<std::string> policy{
        localized("message_privacy_policy_1"),
        localized("message_privacy_policy_2"),
        localized("message_privacy_policy_3"),
        localized("message_privacy_policy_4"),
    };
    showScrollingText(ZRMAlertLayer::createWithMessages(nullptr, policy), PrivacyPolicyAlert);
}

void ZRMOtherMenuLayer::showScrollingText(ZRMAlertLayer* alert, Alert kind) {
    alert->setPosition({0, drop()}); // or its close button would lie under the tab bar
    // These texts share one place among the children; kind is the number that tells them apart.
    showNotice(alert, {AlertTag, kind});
}
