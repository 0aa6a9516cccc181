#pragma once

#include <string_view>

/// Every operation of the game server, with the request id by which error alerts name it to the player. The leading
/// digits of an id are its family; within a family the ids count up in steps of 100.
namespace api {

struct Operation {
    std::string_view name; ///< appended to the server's base address
    int id;
    /// The member without which an "OK" answer is a broken one; empty where the caller copes without any.
    std::string_view answerKey{};
};

/// How the game introduces itself to the game server and the resource server.
constexpr std::string_view ClientId = "qvt-zodu-android-1.3.12";

// The account
constexpr Operation regist{"regist.api", 100100};
constexpr Operation login{"login.api", 100200};
constexpr Operation registPushKey{"registPushKey.api", 100300};

// Master data and the player's own
constexpr Operation getMaintenance{"getMaintenance.api", 200100};
constexpr Operation getStatus{"getStatus.api", 200200, "zoruma"};
constexpr Operation getNotice{"getNotice.api", 200300};
constexpr Operation getTreasure{"getTreasure.api", 200400, "category"};
constexpr Operation getZorumaTreasure{"getZorumaTreasure.api", 200500, "list"};
constexpr Operation getArea{"getArea.api", 200600, "area"};
constexpr Operation getStage{"getStage.api", 200700, "stage"};
constexpr Operation getStageToolRatio{"getStageToolRatio.api", 200800, "toolratio"};
constexpr Operation getTool{"getTool.api", 200900, "tool"};
constexpr Operation getToolLevel{"getToolLevel.api", 201000, "toollevel"};
constexpr Operation getZorumaTool{"getZorumaTool.api", 201100, "list"};
constexpr Operation getSmith{"getSmith.api", 201200, "smith"};
constexpr Operation getEnemy{"getEnemy.api", 201300, "enemy"};
constexpr Operation getEnemyTool{"getEnemyTool.api", 201400, "enemytool"};
constexpr Operation onGacha{"onGacha.api", 202000};

// Playing
constexpr Operation onReadyEnd{"onReadyEnd.api", 300100};
constexpr Operation onSaleTool{"onSaleTool.api", 300200};
constexpr Operation onBattleStart{"onBattleStart.api", 300300};
constexpr Operation onBattleEnd{"onBattleEnd.api", 300400};
constexpr Operation onSmith{"onSmith.api", 300500, "result"};
constexpr Operation onZorumaNickNameChange{"onZorumaNickNameChange.api", 300600};
constexpr Operation onBattleContinue{"onBattleContinue.api", 300700};

// Online battles
constexpr Operation getAreaOnline{"getAreaOnline.api", 400100, "area"};
constexpr Operation getStageOnline{"getStageOnline.api", 400200, "stage"};
constexpr Operation onBattleOnlinePlayerRegist{"onBattleOnlinePlayerRegist.api", 400300};

// Stamina and the tool box
constexpr Operation onStaminaRemain{"onStaminaRemain.api", 500100};
constexpr Operation onStaminaRecoverFull{"onStaminaRecoverFull.api", 500200};
constexpr Operation onToolExtend{"onToolExtend.api", 500300};

// Presents
constexpr Operation getPresent{"getPresent.api", 600100, "present"};
constexpr Operation onPresentReceive{"onPresentReceive.api", 600200};
constexpr Operation onPresentAllReceive{"onPresentAllReceive.api", 600300};

// Inquiries
constexpr Operation getContactInfo{"getContactInfo.api", 700100};

// The shop
constexpr Operation getChargingItem{"getChargingItem.api", 800100, "chargingitem"};
constexpr Operation chkChargingItemSelection{"chkChargingItemSelection.api", 800200};
constexpr Operation onChargingSelection{"onChargingSelection.api", 800300};
constexpr Operation getKnifeDetail{"getKnifeDetail.api", 801100};

// Boss stages
constexpr Operation getAreaBoss{"getAreaBoss.api", 808100, "area"};
constexpr Operation getStageBoss{"getStageBoss.api", 808200, "stage"};
constexpr Operation getStageBossToolRatio{"getStageBossToolRatio.api", 808300, "toolratio"};
constexpr Operation onBattleBossStart{"onBattleBossStart.api", 808400};
constexpr Operation onBattleBossEnd{"onBattleBossEnd.api", 808500};
constexpr Operation onBattleBossContinue{"onBattleBossContinue.api", 808600};

// Event stages
constexpr Operation getAreaEvent{"getAreaEvent.api", 818100, "area"};
constexpr Operation getStageEvent{"getStageEvent.api", 818200, "stage"};
constexpr Operation getStageEventToolRatio{"getStageEventToolRatio.api", 818300, "toolratio"};
constexpr Operation onBattleEventStart{"onBattleEventStart.api", 818400};
constexpr Operation onBattleEventEnd{"onBattleEventEnd.api", 818500};
constexpr Operation onBattleEventContinue{"onBattleEventContinue.api", 818600};

// Recommendations and campaigns
constexpr Operation getRecommendURL{"getRecommendURL.api", 828100};
constexpr Operation onCampaignCodeInput{"onCampaignCodeInput.api", 828200};
constexpr Operation chkCampaignEnable{"chkCampaignEnable.api", 828300};

// Event notices and information
constexpr Operation getEventNotice{"getEventNotice.api", 838200};
constexpr Operation getEventInfo{"getEventInfo.api", 838300};

// Legal texts
constexpr Operation getAgreement{"getAgreement.api", 870100};
constexpr Operation getSettlement{"getSettlement.api", 870200};
constexpr Operation getSpecifiedCommercialTransactions{"getSpecifiedCommercialTransactions.api", 870300};

} // namespace api
