#pragma once

#include <functional>

#include "api/Operations.h"
#include "api/ZRMAPIResultDelegate.h"
#include "battle/ZRMBattleManagerDelegate.h"
#include "battle/ZRMBattlePlayer_Self.h"
#include "battle/rules/Skill.h"
#include "data/ZRMStageData.h"
#include "data/ZRMTreasureData.h"

namespace rules {
struct BarrelRecipe;
}

/// The engine of a battle against the computer: it registers the battle with the server, builds the barrel and the
/// players, referees turns, stabs and skills, and reports the end. A battle's state stays until the next one is
/// registered, for the result dialogs read it. Screens reach it through `ZRMBattleManagerHelper::getManager`.
class ZRMBattleManager : public Object, public ZRMBattlePlayerDelegate, public ZRMAPIResultDelegate {
public:
    static ZRMBattleManager* sharedManager();
    static void purge();

    // The start, under the loading overlay. The listener is not retained.

    void registBattleNormal(ZRMStageData* stage, ZRMBattleManagerAPIDelegate* listener);
    void registBattleBoss(ZRMStageData* stage, ZRMBattleManagerAPIDelegate* listener);
    void registBattleEvent(ZRMStageData* stage, ZRMBattleManagerAPIDelegate* listener);
    /// Stops the battle and forgets it, and its listener.
    virtual void gameClean();

    // Turns

    void setDelegate(ZRMBattleManagerDelegate* listener) { m_delegate = listener; }
    /// Forgets the listener only if it is this one: a scene on its way out must not detach its successor.
    void cancelDelegate(const ZRMBattleManagerDelegate* listener);
    /// Counts down to 0 in steps of a second, and then gives the first turn.
    virtual void gameStartWithCount(int count);
    void gameStart();
    void gamePause();
    void gameResume();
    /// Hands the turn to the next player, or to the local one.
    void changeTurn(bool toSelf);
    void stopAllPlayer();
    /// Hides the pirate again, refills the local player and gives it the turn. The pot stays.
    void refreshForContinue();

    ZRMSTABRESULT stab(int hole, ZRMBattlePlayer* player, bool useSTR, bool turnStab, bool forceTool) override;
    void pass(ZRMBattlePlayer* player) override;
    ZRMSKILLRESULT skill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket) override;
    void didChangeSTR(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) override;

    // The end, which is reported without the loading overlay.

    virtual void endBattleNormal(ZRMBattleManagerAPIDelegate* listener);
    void endBattleBoss(ZRMBattleManagerAPIDelegate* listener);
    void endBattleEvent(ZRMBattleManagerAPIDelegate* listener);

    // The state. Whatever is looked up is null, or 0, when there is none.

    ZRMPLAYINFO getPlayInfo() const { return m_playInfo; }
    void setPlayInfo(ZRMPLAYINFO info) { m_playInfo = info; }
    ZRMStageData* getCurrentStage() const { return m_stage; }
    const std::string& getBattleKey() const { return m_battleKey; }
    ZRMTreasureData* getTreasure() const { return m_treasure; }
    bool isHit() const { return m_hit; }

    /// The pot: what all players have found, which goes to the one who finds the pirate.
    int getKP() const { return m_battleKP; }
    void addKP(int kp);
    const Array<ZRMToolData>& getTools() const { return m_toolsWon; }
    void addTool(ZRMToolData* tool) { m_toolsWon.push_back(tool); }
    /// True once after the pirate-move skill has paid KP.
    bool checkShowCoinSkillZorumaMove();

    const Array<ZRMBattleHoleData>& getHolesToPlayer() const override { return m_holes; }
    int getHoleNum() const { return static_cast<int>(m_holes.size()); }
    ZRMBattleHoleData* getHole(int index) const { return objectAt(m_holes, index); }
    /// The pirate's hole. Online it is not known until it is stabbed.
    ZRMBattleHoleData* getHoleHit() const;

    /// In turn order; in an online waiting room, in the order of joining.
    const Array<ZRMBattlePlayer>& getPlayers() const { return m_players; }
    int getPlayerCount() const { return static_cast<int>(m_players.size()); }
    ZRMBattlePlayer* getPlayer(ZRMPLAYER number) const;
    ZRMBattlePlayer_Self* getPlayerSelf() const;
    ZRMBattlePlayer* getPlayerTurn() const { return getPlayer(m_turnPlayerNo); }
    ZRMBattlePlayer* getPlayerHit() const { return getPlayer(m_hitPlayerNo); }
    ZRMPLAYER getPlayerNoSelf() const { return numberOf(getPlayerSelf()); }
    ZRMPLAYER getPlayerNoTurn() const { return numberOf(getPlayerTurn()); }
    ZRMPLAYER getPlayerNoHit() const { return numberOf(getPlayerHit()); }

protected:
    void apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result) override;

    // The steps that are the same whoever decides them, this engine or the online server.

    /// Stops every player and every timer.
    void halt();
    void addHoles(int count);
    void addPlayer(ZRMBattlePlayer* player);
    void numberTurnOrder();
    /// `recover` gives the next player the STR that a turn begins with.
    void handTurnTo(ZRMBattlePlayer* next, const std::function<void()>& recover);
    /// Ends the turn under way, and begins nobody's.
    void handTurnToNobody();
    void markHit(const ZRMBattlePlayer* player);
    /// Drops a turn change that is still to come.
    void stopCheckTurn();
    /// The marks that a skill leaves on its user and on the others.
    void markSkill(ZRMBattlePlayer* player, const ZRMToolData* tool, const rules::Skill& skill);
    void payZorumaMove(int kp);
    void delegateUseSkill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET socket, ZRMSKILLRESULT result);

    Ref<ZRMStageData> m_stage;
    std::string m_battleKey;
    Array<ZRMToolData> m_toolsWon;
    Array<ZRMBattlePlayer> m_players;
    ZRMBattleManagerDelegate* m_delegate = nullptr;

private:
    static ZRMPLAYER numberOf(const ZRMBattlePlayer* player) { return player ? player->playerNo : ZRMPLAYER_NONE; }
    rules::Holes holes() const { return {m_holes.begin(), m_holes.end()}; }
    rules::Fighters fighters() const { return {m_players.begin(), m_players.end()}; }
    bool isTurnOf(const ZRMBattlePlayer* player) const { return player && player == getPlayerTurn(); }

    // ZRMBattleManagerServer.cpp
    void regist(const api::Operation& operation, ZRMStageData* stage, ZRMBattleManagerAPIDelegate* listener);
    void didRegist(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result);
    void reportEnd(const api::Operation& operation, ZRMBattleManagerAPIDelegate* listener);
    void didReportEnd(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result);
    ZRMAPIResultType ended(const Json& root);

    // ZRMBattleManagerSetUp.cpp
    ZRMAPIResultType prepareBattleNormal(const Json& root);
    ZRMAPIResultType prepareBattleEvent(const Json& root) { return prepareBattleNormal(root); }
    ZRMAPIResultType prepareBattleBoss(const Json& root);
    bool isRare() const { return m_treasure && m_treasure->rare; }
    rules::BarrelRecipe barrelRecipe(bool rich) const;
    bool setUp(const Json& root, bool rich);
    bool addOpponents();
    void clearTable();

    // ZRMBattleManagerTurns.cpp
    void gameCountDown();
    void changeTurnStab();
    ZRMSTABBOUNS collect(const ZRMBattleHoleData* hole, ZRMBattlePlayer* player);

    // ZRMBattleManagerSkills.cpp
    ZRMSKILLRESULT activateSkill(ZRMBattlePlayer* player, const ZRMToolData* tool, ZRMSKILLSOCKET socket);
    void applySkill(ZRMBattlePlayer* player, const ZRMToolData* tool);
    void applySkillSTRAttack(const ZRMBattlePlayer* player, const rules::Skill& skill);
    void applyItemUp(const rules::Skill& skill);
    void applyCoinUp(const rules::Skill& skill);
    void applySkillKnifeTakeOut(const rules::Skill& skill);
    void applySkillPath();
    void applySkillZorumaMove(const rules::Skill& skill);

    Ref<ZRMTreasureData> m_treasure;
    int m_battleKP = 0;
    Array<ZRMBattleHoleData> m_holes;
    int m_countDown = 0;
    ZRMPLAYINFO m_playInfo = ZRMPLAYINFO::NotPlaying;
    bool m_hit = false;
    ZRMPLAYER m_hitPlayerNo = ZRMPLAYER_NONE;
    ZRMPLAYER m_turnPlayerNo = ZRMPLAYER_NONE;
    bool m_showCoinSkillZorumaMove = false;
};
