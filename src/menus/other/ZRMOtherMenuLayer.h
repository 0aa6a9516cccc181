#pragma once

#include "app/ZRMAlertLayer.h"
#include "menus/other/CompanyLinks.h"
#include "menus/other/SupportView.h"
#include "menus/other/ZRMCampaignCodeEnterLayer.h"
#include "scenes/ZRMNameLayer.h"

class ZRMOtherMenuLayer;
struct CampaignReward;

enum class ZRMOtherMenuLayerEvent { HowToPlay = 1, Glossary, RecommendedApps, PresentBox, Credits, PresentsReloaded };

/// The entries, which are also their buttons' tags. The push switch and the two privacy texts are in no list.
enum class ZRMOtherMenuLayerMenuButtonType {
    Glossary = 100,
    Campaign,
    Rename,
    Present,
    Recommend,
    Inquiry,
    KnifeDetail,
    Credit,
    HowTo,
    Push,
    UsePolicy,
    SettlementAct,
    CommercialTransactionsAct,
    PrivacyNotice,
    PrivacyPolicy,
};

class ZRMOtherMenuLayerDelegate {
public:
    virtual void onEventOtherMenuLayer(ZRMOtherMenuLayer* /*menu*/, ZRMOtherMenuLayerEvent /*event*/) {}

protected:
    ~ZRMOtherMenuLayerDelegate() = default;
};

/// The first page of the other screen: a scrolling list of entries. Those that lead to another page are reported to the
/// listener; the dialogs, the legal texts and the server calls are the menu's own.
class ZRMOtherMenuLayer : public SupportView,
                          public CompanyLinks,
                          public ZRMNameLayerDelegate,
                          public ZRMCampaignCodeEnterLayerDelegate,
                          public ZRMAlertLayerDelegate {
public:
    using Entry = ZRMOtherMenuLayerMenuButtonType;

    /// The alerts' numbers, after the three of a failed call.
    enum Alert {
        BreakdownAlert = 4,
        UsePolicyAlert,
        SettlementActAlert,
        CommercialTransactionsActAlert,
        PushAlert,
        PrivacyNoticeAlert,
        PrivacyPolicyAlert,
        CampaignAcceptedAlert,
        CampaignRefusedAlert,
        NameRefusedAlert,
    };

    static ZRMOtherMenuLayer* create() { return make<ZRMOtherMenuLayer>(); }
    ZRMOtherMenuLayer() : SupportView(AlertTag, {.tag = BreakdownTag, .alertTag = BreakdownAlert}) {}
    bool init() override;
    void onEnter() override;

    void setDelegate(ZRMOtherMenuLayerDelegate* listener) { m_delegate = listener; }
    /// Shows the number of presents on their entry, which is grey and dead while there are none.
    void refreshButtonBagde();

    /// The entries of the list, from the top.
    static std::vector<Entry> getMenuTypes();
    static std::string getMenuButtonFilenameByMenuType(Entry type);
    /// Keeps every empty piece, the one after a final separator too.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

private:
    enum Tag { ListTag = 1, BreakdownTag = 4, CampaignDialogTag = 6, AlertTag = 7, NameDialogTag = 102 };
    enum LogoTag { PublisherLogo = 3, DeveloperLogo };

    void buildList();
    void makeRoomBelowTheList();
    /// How far the screen has lowered the menu from where it placed itself, and so how far what must stay above the
    /// tab bar is raised in it.
    float drop() const { return layout::BottomBar.height - position().y; }
    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }
    void report(ZRMOtherMenuLayerEvent event);

    void showLegalText(const std::string& text, Alert kind);
    void _showPrivacyPolicySimple();
    void _showPrivacyPolicyAbsolute();
    void showScrollingText(ZRMAlertLayer* alert, Alert kind);

    // The dialogs and their server calls: ZRMOtherMenuLayerCalls.cpp

    void onName();
    void onNameDecision(ZRMNameLayer* dialog) override;
    static void changeName(std::string name);

    void onCampaign();
    void onCampaignDecision(ZRMCampaignCodeEnterLayer* dialog, std::string code) override;
    void _getPresent(const CampaignReward& reward);
    void closeCampaignDialog();
    void showCampaignSuccessAlert(const CampaignReward& reward);
    void showCampaignNGAlert();
    void showNameNGAlert();

    void _showPermitPush();
    void onButtonAlert(ZRMAlertLayer* prompt, int index) override;
    void _registPushKey(const std::string& key);

    ZRMOtherMenuLayerDelegate* m_delegate = nullptr;
};
