#pragma once

#include "server/api/Call.h"
#include "server/world/World.h"

/// The operations that read or change an account, named as the game calls them. Each gives the fields of its "OK"
/// answer or throws a `Refusal`; `Api` wraps it in a transaction.
namespace server::operations {

// PlayerOperations.cpp
Fields regist(Call& call);
Fields login(Call& call);
Fields getStatus(Call& call);
Fields getZorumaTreasure(Call& call);
Fields getContactInfo(Call& call);
Fields registPushKey(Call& call);
Fields onZorumaNickNameChange(Call& call);
Fields onStaminaRemain(Call& call);
Fields onStaminaRecoverFull(Call& call);
/// "stamina", "staminamax" and "remain".
Fields staminaFields(Call& call);
/// The stamina, and "level", "exp", "shortexp" and "relogin".
Fields progressFields(Call& call);

// BattleOperations.cpp
Fields onBattleStart(Call& call, Family family);
Fields onBattleContinue(Call& call, Family family);
Fields onBattleEnd(Call& call, Family family);
Fields onBattleOnlinePlayerRegist(Call& call);

// ToolOperations.cpp
Fields getZorumaTool(Call& call);
Fields onReadyEnd(Call& call);
Fields onSaleTool(Call& call);
Fields onSmith(Call& call);
Fields onGacha(Call& call);
Fields onToolExtend(Call& call);

// ShopOperations.cpp
Fields getKnifeDetail(Call& call);
Fields chkChargingItemSelection(Call& call);
Fields onChargingSelection(Call& call);

// PresentOperations.cpp
Fields getNotice(Call& call);
Fields getPresent(Call& call);
Fields onPresentReceive(Call& call);
Fields onPresentAllReceive(Call& call);
Fields onCampaignCodeInput(Call& call);

} // namespace server::operations
