// The title scene's last steps: everything that the game needs to know, and a purchase that is still unconfirmed.

#include "scenes/ZRMTopScene.h"

#include "data/ZRMBossStageManager.h"
#include "data/ZRMChargingItemManager.h"
#include "data/ZRMDataRetainer.h"
#include "data/ZRMEnemyManager.h"
#include "data/ZRMEventNoticeManager.h"
#include "data/ZRMNoticeManager.h"
#include "data/ZRMPresentManager.h"
#include "data/ZRMSmithManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMTreasureManager.h"
#include "shop/PendingPurchase.h"
#include "shop/ZRMInAppPurchaseManager.h"

namespace {

// One request and the function that takes its answer; loadData walks a table of these.
struct DataStep {
    api::Operation operation;
    ServerCaller::Handler load;
};

/// Hands the whole answer to one of a manager's loaders.
template <class Manager>
ServerCaller::Handler into(void (Manager::*load)(const Json&)) {
    // The manager is looked up when the answer arrives, not when the table is built. Manager is
    // normally deduced from the member pointer. Where the table names it, as in
    // into<ZRMStageOnlineManager>(&ZRMStageManager::loadAreaData), the inherited loader runs on
    // the online manager; without the explicit name the data would go to ZRMStageManager's own
    // instance.
    return [load](const Json& answer) { (Manager::sharedManager()->*load)(answer); };
}

/// Retains one text of the answer; an empty one leaves what is there.
ServerCaller::Handler retaining(const char* field, void (ZRMDataRetainer::*store)(std::string)) {
    // Only the pointer to the field name is captured, so the name must outlive the handler, as the
    // string literals in the table do.
    return [field, store](const Json& answer) {
        const std::string text = answer[field].asString();
        if (!text.empty()) (ZRMDataRetainer::getInstance()->*store)(text);
    };
}

void checkCampaignEnableComp(const Json& answer) {
    // Any number above zero turns the campaign on; zero or less turns it off.
    ZRMDataRetainer::getInstance()->setCampaignEnable(answer["campaign"].asInt() > 0);
}

// The table asks for this after getTool and getToolLevel, so the master lists are loaded before
// the player's own tools. setReadyToolsPrev comes last, when those tools are in place.
void getZorumaToolComp(const Json& answer) {
    ZRMToolManager::sharedManager()->loadSelfData(answer);
    ZRMToolManager::sharedManager()->setReadyToolsPrev();
}

/// In order: a list comes before whatever refers to it.
const DataStep DataSteps[] = {
    {api::getNotice, into(&ZRMNoticeManager::loadNotice)},
    {api::getEventNotice, into(&ZRMEventNoticeManager::loadNotice)},
    {api::getEventInfo, into(&ZRMStageEventManager::loadEventInfo)},
    {api::chkCampaignEnable, checkCampaignEnableComp},
    {api::getPresent, into(&ZRMPresentManager::loadPresent)},
    {api::getTreasure, into(&ZRMTreasureManager::loadMasterData)},
    {api::getZorumaTreasure, into(&ZRMTreasureManager::loadSelfData)},
    {api::getArea, into(&ZRMStageManager::loadAreaData)},
    {api::getAreaOnline, into<ZRMStageOnlineManager>(&ZRMStageManager::loadAreaData)},
    {api::getStage, into(&ZRMStageManager::loadStageData)},
    {api::getStageOnline, into<ZRMStageOnlineManager>(&ZRMStageManager::loadStageData)},
    {api::getStageToolRatio, into(&ZRMStageManager::loadStageToolRatioData)},
    {api::getAreaBoss, into<ZRMBossStageManager>(&ZRMStageManager::loadAreaData)},
    {api::getStageBoss, into<ZRMBossStageManager>(&ZRMStageManager::loadStageData)},
    {api::getStageBossToolRatio, into<ZRMBossStageManager>(&ZRMStageManager::loadStageToolRatioData)},
    {api::getAreaEvent, into<ZRMStageEventManager>(&ZRMStageManager::loadAreaData)},
    {api::getStageEvent, into<ZRMStageEventManager>(&ZRMStageManager::loadStageData)},
    {api::getStageEventToolRatio, into<ZRMStageEventManager>(&ZRMStageManager::loadStageToolRatioData)},
    {api::getTool, into(&ZRMToolManager::loadMasterData)},
    {api::getToolLevel, into(&ZRMToolManager::loadMasterLevelData)},
    {api::getZorumaTool, getZorumaToolComp},
    {api::getSmith, into(&ZRMSmithManager::loadData)},
    {api::getEnemy, into(&ZRMEnemyManager::loadData)},
    {api::getEnemyTool, into(&ZRMEnemyManager::loadToolData)},
    {api::getRecommendURL, retaining("url", &ZRMDataRetainer::setRecommendURL)},
    {api::getChargingItem, into(&ZRMChargingItemManager::loadChargingItem)},
    {api::getAgreement, retaining("body", &ZRMDataRetainer::setAgreement)},
    {api::getSettlement, retaining("body", &ZRMDataRetainer::setSettlement)},
    {api::getSpecifiedCommercialTransactions, retaining("body", &ZRMDataRetainer::setSpecificCommercialTransactions)},
};

} // namespace

// Works through DataSteps one request at a time: the handler loads the answer and only then calls
// loadData with the next step. This is what keeps the order of the table, so the requests cannot
// simply be sent together. The table has 29 rows, so steps 0 to 28 send a request and step 29 goes
// on to checkPurchase.
void ZRMTopScene::loadData(std::size_t step) {
    if (step == std::size(DataSteps)) return checkPurchase();
    // The step is captured by value because the handler runs after this call has returned.
    send(DataSteps[step].operation, {}, [this, step](const Json& answer) {
        DataSteps[step].load(answer);
        loadData(step + 1);
    });
}

// Goes to the menu at once when no purchase is pending. Otherwise the saved one is reported first,
// and the change of scene waits for the answer. The record holds only the data and the signature,
// so the receipt is sent empty.
void ZRMTopScene::checkPurchase() {
    const PendingPurchase pending = PendingPurchase::load();
    if (pending.exists()) return onChargingSelection("", pending.data, pending.signature);
    // Both paths add the transaction observer just once before the menu opens; with a pending
    // purchase, onChargingSelectionComp does it after the report.
    ZRMInAppPurchaseManager::getInstance()->addTransactionObserver();
    toMenuScene();
}

void ZRMTopScene::onChargingSelection(const std::string& receipt, const std::string& data,
                                      const std::string& signature) {
    // The same handler serves an accepted and a refused report, so both lead to the menu. The
    // difference is made later, by isConfirmedBy.
    const auto onAnswer = [this](const Json& answer) { onChargingSelectionComp(answer); };
    send(api::onChargingSelection, {{"receipt", receipt}, {"data", data}, {"signature", signature}}, onAnswer,
         onAnswer);
}

void ZRMTopScene::onChargingSelectionComp(const Json& answer) {
    ZRMInAppPurchaseManager::getInstance()->addTransactionObserver();
    // A refusal must not lock the player out. The record stays, and is reported again at the next start.
    if (PendingPurchase::isConfirmedBy(answer)) TVLInAppPurchase::completeTransaction(answer["tranid"].asString());
    toMenuScene();
}
