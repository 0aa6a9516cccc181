#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "api/BuildSettings.h"
#include "api/ZRMAPI.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle/online/ZRMBattleOnlineManager.h"
#include "battle/rules/Skill.h"
#include "data/ZRMEnemyData.h"
#include "server/Server.h"
#include "server/TestAccess.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the battle's listeners hear, a short line for each event.
class BattleLog : public ZRMBattleManagerDelegate,
                  public ZRMBattleManagerAPIDelegate,
                  public ZRMBattleOnlineManagerDelegate {
public:
    /// The lines since the last time.
    std::vector<std::string> take() { return std::exchange(m_lines, {}); }

    std::optional<ZRMAPIResultType> callResult; ///< of the last server call
    std::string refusal;
    Ref<ZRMAPIRequest> lastRequest;
    Ref<ZRMToolData> lastTool;
    int foundKP = 0;                ///< in all the holes stabbed so far
    std::vector<std::string> found; ///< their tools, as "id,level"

private:
    void note(std::string_view event, auto... numbers) {
        std::string line(event);
        ((line += ' ' + std::to_string(static_cast<int>(numbers))), ...);
        m_lines.push_back(line);
    }

    void didStabbedHoleSomeoneSuccess(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus) override;
    void didStabbedHoleSomeoneFaild(ZRMBattleHoleData*, ZRMBattlePlayer* player, ZRMSTABRESULT result) override;
    void didUseSkill(ZRMBattlePlayer* player, ZRMToolData* tool, ZRMSKILLSOCKET, ZRMSKILLRESULT result) override;
    void didUseSkillEnd(ZRMBattlePlayer* player, ZRMSKILLSOCKET socket) override;
    void coundDownChangeValue(int value) override { note("count", value); }
    void didChangeTurn(ZRMBattlePlayer* previous, ZRMBattlePlayer* next) override;
    void didChangeTimer(int seconds, char flag) override { note("timer", seconds, flag); }
    void didChangeSTR(ZRMBattlePlayer* player, int delta, ZRMCHANGESTRTYPE type) override;
    void didRefreshForContinue() override { note("continue"); }

    void didEndBattleRegist(ZRMAPIRequest* request, ZRMAPIError* error, const Json&, ZRMAPIResultType result) override;
    void didEndBattleEnded(ZRMAPIRequest* request, ZRMAPIError* error, const Json&, ZRMAPIResultType result) override;
    void didOnlineAPIError(ZRMAPIRequest* request, ZRMAPIError* error, const Json&, ZRMAPIResultType result) override;
    void noteCall(ZRMAPIRequest* request, const ZRMAPIError* error, ZRMAPIResultType result);

    void didSockRecvMemberChange() override { note("members"); }
    void didSockRecvStageDataComp(ZRMStageData* stage) override { note("stage", stage->id); }
    void didSockRecvMax() override { note("full"); }
    void didSockClose(bool byClient) override { note("closed", byClient); }
    void didSockError(int code) override { note("error", code); }

    std::vector<std::string> m_lines;
};

/// The game without its screens: a real server with a stopped clock, its first player, and the world loaded.
class BattleTest : public EngineTest {
protected:
    static constexpr int OnlineStage = 201;

    BattleTest();
    ~BattleTest() override;

    static ZRMBattleManager& battle() { return *ZRMBattleManagerHelper::getManager(); }
    static ZRMBattleOnlineManager& online() { return *ZRMBattleOnlineManager::sharedManager(); }
    static ZRMBattlePlayer_Self& self() { return *battle().getPlayerSelf(); }
    static ZRMBattlePlayer& player(ZRMPLAYER number) { return *battle().getPlayer(number); }
    static ZRMBattleHoleData& hole(int index) { return *battle().getHole(index); }
    /// The indexes of the holes with that player's knives.
    static std::vector<int> knivesOf(ZRMPLAYER number);

    /// Takes over what the server now holds about the player.
    static void reloadPlayer();
    /// Rewrites what a tool of the catalogue does at level 1, and gives a copy of it.
    static ZRMToolData* toolWith(const rules::Skill& skill, int toolId = 1);

    /// Waits for the outcome of the server call that is under way.
    ZRMAPIResultType awaitCall();
    /// Registers a battle of whichever family the stage is, and listens to it.
    ZRMAPIResultType regist(ZRMStageData* stage);
    ZRMAPIResultType reportEnd();

    std::unique_ptr<server::Server> running;
    server::TestAccess access{*running};
    BattleLog log;

private:
    BuildSettings m_builtSettings = BuildSettings::current();
};

/// A battle laid out by hand: twenty empty holes but for the pirate in the last, the local player first with 40 STR,
/// and two opponents with 30 who wait until a test hurries them.
class TableTest : public BattleTest {
protected:
    static constexpr int PirateHole = 19;

    TableTest();

    /// The stage and its enemy may be changed until then.
    void begin();

    Ref<ZRMStageData> stage = ZRMStageData::create();
    Ref<ZRMEnemyData> enemy;
};
