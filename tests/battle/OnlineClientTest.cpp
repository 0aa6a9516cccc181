// The online client against a server that says, byte for byte, what the test tells it to.

#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "engine/scene/Scheduler.h"
#include "tests/battle/BattleTest.h"
#include "tests/battle/Bytes.h"
#include "tests/support/LoopbackWebSocketServer.h"

using enum ZRMSkillType;

namespace {

// Bo (id 0x20), the local player Anne (1) and Cy (0x30), in the order of joining.
constexpr const char* ThreeMembers = "mem 03 20000000 02426f 32000000 07000000  01000000 04416e6e65 28000000 00000000"
                                     "       30000000 024379 1e000000 2c010000";
constexpr const char* NoTarget = " 00000000 00000000 00000000";

/// Tool 1 at level 1, used from a socket by a player who pays 5 STR and has 35 left.
std::string skillFrame(const std::string& user, const std::string& value = "00000000",
                       const std::string& socket = "01") {
    // Integers are little-endian: 23000000 is 35 and fbffffff is -5. In order come user, socket,
    // tool, level, the result byte 01, the value and a word of zeros. Then follow four places for
    // players whose STR changes, each with an id, the new STR and the change; the first is the
    // user's own, and an unused one is all zeros.
    return "skl " + user + socket + "000000 01000000 01000000 01" + value + "00000000" + user + "23000000 fbffffff" +
           NoTarget + NoTarget + NoTarget;
}

} // namespace

class OnlineClient : public BattleTest {
protected:
    OnlineClient() {
        // With this type battle() gives the manager that online() runs. The registration still
        // goes to the game's server, while the socket goes to the peer.
        ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Online);
        BuildSettings::current().onlineBattleServerURL = peer.url();
    }

    void start() {
        online().startOnline(ZRMStageOnlineManager::sharedManager()->getStage(OnlineStage), &log);
        online().setDelegate(&log);
        // Three steps cover the answer to the registration, the opening of the socket and the
        // first frame to the peer.
        step(3);
    }

    /// Twelve holes, and Anne's turn. Bo is player 1, Anne 2 and Cy 3.
    void startBattle() {
        start();
        // The frames give the members, the barrel, the order of play and the turn. The barrel has
        // 0x0c = 12 holes and 0xa0 = 160 KP; the turn gives Anne 0x28 = 40 STR and 0x0f = 15
        // seconds.
        for (const char* frame : {ThreeMembers, "hol 0c000000 a0000000", "trn 03 01000000 30000000 20000000 00000000",
                                  "ctn 01000000 28000000 01000000 0f000000 01"})
            hear(frame);
    }

    /// Gives what the listeners heard of it.
    std::vector<std::string> hear(const std::string& frame) {
        log.take();
        peer.send(bytes(frame));
        step(2);
        return log.take();
    }

    static std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const ZRMBattlePlayer* each : battle().getPlayers())
            all.push_back(fmt::format("{} {}", each->playerNo, each->name));
        return all;
    }

    LoopbackWebSocketServer peer;
};

TEST_F(OnlineClient, RegistersWithBothKeysAndThenPings) {
    // Longer than its field on purpose: 32 of the 40 characters are sent. The login key has five
    // characters and is filled up to 32 with 27 zero bytes.
    const std::string key(40, 'B');
    access.answerOnce("onBattleOnlinePlayerRegist.api", R"({"status": "OK", "battlekey": ")" + key + "\"}");
    ZRMStatusManager::saveLoginKey("short");
    ZRMStatusManager::sharedManager()->setRate(57);
    start();
    wait(40);

    // Eight pings in 40 seconds make one every 5 seconds.
    std::vector<std::string> expected(8, "pin");
    expected.insert(expected.begin(), "regshort" + std::string(27, '\0') + key.substr(0, 32));
    step(2);
    EXPECT_EQ(peer.received(), expected);
    EXPECT_EQ(online().getSelfRateBeforeBattle(), 57);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(OnlineClient, SendsEachMoveOnceAndChangesNothing) {
    startBattle();
    toolWith({Multiples2, 5, 4});
    hear(skillFrame("01000000"));
    // 258 is 0x0102, so the bytes 02 01 prove the order in which the index is written. It also
    // lies outside the twelve holes, and the client sends it without a check against the barrel.
    EXPECT_EQ(self().stab(258), ZRMSTABRESULT::Sent);
    EXPECT_EQ(self().useToolUsed(), ZRMSKILLRESULT::Sent);
    self().pass();
    step();
    // One stab frame goes out, though a skill is active. The moves themselves wait for the
    // server's reply: STR stays at the 35 from the skill frame, and the turn stays Anne's.
    EXPECT_THAT(peer.received(), ElementsAre(testing::_, bytes("stb 02010000"), bytes("skl 05000000"), "pas"));
    EXPECT_EQ(self().str, 35);
    EXPECT_EQ(battle().getPlayerTurn(), &self());
}

TEST_F(OnlineClient, FillsTheRoomAndStartsInTheServersOrder) {
    start();
    EXPECT_THAT(hear(ThreeMembers), ElementsAre("members"));
    EXPECT_EQ(std::tuple(player(3).userId, player(3).strMax, player(3).rate), std::tuple(0x30, 30, 300));
    EXPECT_EQ(self().getBattleToolUsed(), ZRMToolManager::sharedManager()->getReadyTool(5));
    // Di joins as number 4. An unknown id that leaves is still told as a change of members, but
    // nobody goes; when Bo leaves, those behind him move up by one.
    hear("new 40000000 024469 19000000 00000000");
    EXPECT_THAT(hear("lvs 99000000"), ElementsAre("members"));
    hear("lvs 20000000");
    EXPECT_THAT(names(), ElementsAre("1 Anne", "2 Cy", "3 Di"));

    hear("hol 1e000000 a0000000");
    // The order of play moves Di to the front of the list without touching the numbers. Anne is
    // second, and turnOrder counts from 0, hence her 1.
    EXPECT_THAT(hear("trn 03 40000000 01000000 30000000 00000000"), ElementsAre("stage 201"));
    EXPECT_THAT(names(), ElementsAre("3 Di", "1 Anne", "2 Cy"));
    EXPECT_EQ(std::tuple(battle().getHoleNum(), battle().getKP(), self().turnOrder), std::tuple(30, 160, 1));
    EXPECT_THAT(hear("ctd 03"), ElementsAre("count 3"));
    EXPECT_EQ(battle().getPlayInfo(), ZRMPLAYINFO::CountingDown);
    // Di joined with 25 STR. The frame's 0x18 = 24 replaces that, and its gain of 1 is reported
    // but not added.
    EXPECT_THAT(hear("ctn 40000000 18000000 01000000 0f000000 01"), ElementsAre("str 3 1 5", "turn 0 3", "timer 15 1"));
    EXPECT_EQ(std::tuple(battle().getPlayInfo(), player(3).str), std::tuple(ZRMPLAYINFO::Playing, 24));
}

TEST_F(OnlineClient, AppliesStabsAndTheResult) {
    startBattle();
    // Result 03 is a refusal, and the frame ends there. The STR in it counts all the same: Anne
    // drops from 40 to 2.
    EXPECT_THAT(hear("stb 01000000 63000000 02000000 00000000 03"), ElementsAre("str 2 0 1", "refused 2 3"));
    // Cy pays 3 and has 0x10 = 16 left, then the row bonus of 5 brings 0x15 = 21. The hole's 0x50
    // = 80 KP raise the total from 160 to 240.
    EXPECT_THAT(hear("stb 30000000 04000000 10000000 fdffffff 01 50000000 04000000 01000000 01 15000000 05000000"),
                ElementsAre("str 3 -3 1", "row 3 4", "str 3 5 2"));
    EXPECT_EQ(std::tuple(self().str, player(3).str, battle().getKP()), std::tuple(2, 21, 240));
    EXPECT_THAT(log.found, ElementsAre("4,1"));

    // Result 04 finds the pirate, which ends play before a ret frame arrives.
    EXPECT_THAT(hear("stb 20000000 0b000000 2f000000 fdffffff 04"), ElementsAre("str 1 -3 1", "hit 1 11"));
    EXPECT_EQ(std::tuple(battle().getPlayerNoHit(), battle().getPlayInfo()), std::tuple(1, ZRMPLAYINFO::NotPlaying));
    // The list names two tools, 7 at level 2 and 4 at level 1. It replaces the one found during
    // play, so the count is 2 and not 3.
    EXPECT_THAT(hear("ret 00000000 00000000 01 00000000 02000000 07000000 02000000 04000000 01000000"),
                ElementsAre("closed 1"));
    ASSERT_EQ(battle().getTools().size(), 2u);
    EXPECT_EQ(std::tuple(battle().getTools()[0]->toolId, battle().getTools()[0]->level), std::tuple(7, 2));
}

TEST_F(OnlineClient, AppliesSkills) {
    startBattle();
    toolWith({STRAttack, 5, 9});
    EXPECT_THAT(hear(std::string("skl 30000000 02000000 01000000 01000000 01 00000000 00000000") +
                     "30000000 19000000 fbffffff  01000000 1f000000 f7ffffff" + NoTarget + NoTarget),
                ElementsAre("str 3 -5 7", "str 2 -9 6", "skill 3 1"));
    // This skill lasts until its user's next turn, and its end is told between the STR gain and
    // the change of turn.
    EXPECT_THAT(hear("ctn 30000000 1a000000 01000000 0f000000 00"),
                ElementsAre("str 3 1 5", "skill-end 3 2", "turn 2 3", "timer 15 0"));

    toolWith({Pass, 5, 8});
    EXPECT_THAT(hear(skillFrame("01000000", "08000000", "04")), ElementsAre("str 2 -5 7", "str 2 8 4", "skill 2 1"));
    EXPECT_EQ(log.lastTool->toolId, 1) << "the socket is empty, so the frame's tool is reported";

    toolWith({ZorumaMove});
    hear(skillFrame("20000000", "32000000"));
    EXPECT_EQ(std::tuple(battle().getKP(), battle().checkShowCoinSkillZorumaMove()), std::tuple(210, true));

    toolWith({SkillAttack});
    hear(skillFrame("20000000"));
    EXPECT_EQ(self().sealState, ZRMSealState::Sealed);

    // The narrowest range wins. Positions 10000, 1000 and 1 arrive with ranges 50, 30 and 80, so
    // the expected 1000 is neither the first, the last nor an extreme.
    for (const auto& [range, position] : {std::pair{50, "10270000"}, {30, "e8030000"}, {80, "01000000"}}) {
        toolWith({HitSearch, 5, range});
        hear(skillFrame("01000000", position));
    }
    EXPECT_EQ(online().getHitAreaPos(), 1000);

    toolWith({ConstantlyLoop});
    hear(skillFrame("01000000"));
    // Result 0a keeps the loop of stabs going, and the 01 further down ends it. Together they
    // leave Anne's knives in 0, 1, 2, 9 and 10.
    for (const std::string index : {"00", "01", "02", "09"})
        hear("stb 01000000" + index + "000000 23000000 00000000 0a 00000000 00000000 00000000 00");
    EXPECT_TRUE(self().loopStab);
    hear("stb 01000000 0a000000 23000000 00000000 01 00000000 00000000 00000000 00");
    EXPECT_FALSE(self().loopStab);

    toolWith({KnifeTakeOut});
    // After the usual frame come the length of a bit map and its bytes, lowest bit first: 05 names
    // holes 0 and 2, and 02 in the second byte names 8 + 1 = 9. Holes 1 and 10 keep their knives.
    hear(skillFrame("20000000") + "02000000 05 02");
    EXPECT_THAT(knivesOf(2), ElementsAre(1, 10));
}

/// Frames that the server of the game never sends, but that a peer may: the client does with them what it can.
TEST_F(OnlineClient, AppliesWhatItCanOfAFrameBeyondTheUsual) {
    const std::string stabAt = "stb 01000000 {}000000 23000000 fdffffff 01 00000000 {} 01000000 00";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string frame;
        std::vector<std::string> heard;
        std::function<void()> check;
    };
    const auto inBattleWithKnivesIn0And2And9 = [&] {
        startBattle();
        for (const char* index : {"00", "02", "09"}) hear(fmt::format(fmt::runtime(stabAt), index, "00000000"));
        toolWith({KnifeTakeOut});
    };
    const auto inTheRoom = [&] {
        start();
        hear(ThreeMembers);
    };
    // In the take-outs, a single byte 05 does not reach hole 9, which keeps its knife; an empty
    // map removes nothing; and 0x0401 = 1025 bytes of ones clear the barrel. Further down, a name
    // of 0x40 = 64 letters is cut to 63, while the STR behind it must still be read from the right
    // place.
    const std::vector<Case> cases{
        {"a knife take-out whose map is shorter than the barrel",
         inBattleWithKnivesIn0And2And9,
         skillFrame("01000000") + "01000000 05",
         {"str 2 -5 7", "skill 2 1"},
         [] { EXPECT_THAT(knivesOf(2), ElementsAre(9)); }},
        {"a knife take-out with an empty map",
         inBattleWithKnivesIn0And2And9,
         skillFrame("01000000") + "00000000",
         {"str 2 -5 7", "skill 2 1"},
         [] { EXPECT_THAT(knivesOf(2), ElementsAre(0, 2, 9)); }},
        {"a knife take-out whose map is longer than any barrel",
         inBattleWithKnivesIn0And2And9,
         skillFrame("01000000") + "01040000" + std::string(2050, 'f'),
         {"str 2 -5 7", "skill 2 1"},
         [] { EXPECT_THAT(knivesOf(2), IsEmpty()); }},
        {"a stab that finds a tool without a level record",
         [&] { startBattle(); },
         fmt::format(fmt::runtime(stabAt), "04", "e7030000"),
         {"str 2 -3 1", "stab 2 4"},
         [&] {
             // e7030000 is 999. The tool is kept even though its level is not in the tables.
             EXPECT_EQ(std::tuple(hole(4).holeType, hole(4).holeToolId), std::tuple(ZRMHoleType::Tool, 999));
             ASSERT_EQ(battle().getTools().size(), 1u);
             EXPECT_EQ(battle().getTools()[0]->toolId, 999);
         }},
        {"a stab into a hole that the barrel does not have",
         [&] { startBattle(); },
         fmt::format(fmt::runtime(stabAt), "0c", "00000000"),
         {"str 2 -3 1"},
         [] { EXPECT_THAT(knivesOf(2), IsEmpty()); }},
        {"a stab that finds the pirate in a hole that the barrel does not have",
         [&] { startBattle(); },
         "stb 01000000 ffffffff 23000000 fdffffff 04",
         {"str 2 -3 1"},
         [] {
             // ffffffff is hole -1. The STR is applied, but without a hole there is no hit, and
             // play goes on.
             EXPECT_EQ(std::tuple(battle().isHit(), battle().getPlayInfo()), std::tuple(false, ZRMPLAYINFO::Playing));
         }},
        {"a turn for somebody who is not in the room",
         [&] {
             startBattle();
             self().loopStab = true;
             self().extraStabCount = 2;
         },
         "ctn 99000000 18000000 01000000 0f000000 01",
         {},
         [&] {
             // Nobody has the turn now, yet what Anne had left of hers is cleared, and the next
             // turn reports 0 as the previous player.
             EXPECT_EQ(battle().getPlayerTurn(), nullptr);
             EXPECT_EQ(std::tuple(self().loopStab, self().extraStabCount), std::tuple(false, 0));
             EXPECT_THAT(hear("ctn 30000000 1a000000 01000000 0f000000 01"),
                         ElementsAre("str 3 1 5", "turn 0 3", "timer 15 1"));
         }},
        {"a result that names a tool without a level record",
         [&] { startBattle(); },
         "ret 00000000 00000000 01 00000000 01000000 e7030000 01000000",
         {"closed 1"},
         [] {
             ASSERT_EQ(battle().getTools().size(), 1u);
             EXPECT_EQ(battle().getTools()[0]->toolId, 999);
         }},
        {"a result whose list cannot be read",
         [&] {
             startBattle();
             hear(fmt::format(fmt::runtime(stabAt), "04", "04000000"));
         },
         "ret 00000000 00000000 01 00000000 ffffffff",
         {"closed 1"},
         [] { EXPECT_EQ(battle().getTools().size(), 1u) << "the tools found are kept"; }},
        {"a result that is cut short",
         [&] { startBattle(); },
         "ret 000000",
         {"closed 1"},
         [&] {
             // The battle is closed despite the missing fields. At one ping in 5 seconds, waiting
             // for 11 would show a connection that is still alive.
             const auto pings = std::ranges::count(peer.received(), "pin");
             wait(11);
             EXPECT_EQ(std::ranges::count(peer.received(), "pin"), pings);
         }},
        {"a fifth member",
         [&] {
             inTheRoom();
             hear("new 40000000 024469 19000000 00000000");
         },
         "new 50000000 024564 19000000 00000000",
         {"members"},
         [&] {
             EXPECT_THAT(names(), ElementsAre("1 Bo", "2 Anne", "3 Cy", "4 Di", "5 Ed"));
             EXPECT_THAT(hear("trn 04 50000000 01000000 30000000 20000000"), ElementsAre("stage 201"));
             // Ed changes places with Bo, Anne and Cy already stand right, and the fourth id goes
             // unused.
             EXPECT_THAT(names(), ElementsAre("5 Ed", "2 Anne", "3 Cy", "4 Di", "1 Bo"))
                 << "the frame has a place for four, and the first three are put there";
             EXPECT_EQ(player(1).turnOrder, 4);
         }},
        {"a room of five",
         [&] { start(); },
         "mem 05 10000000 0141 01000000 00000000  01000000 04416e6e65 28000000 00000000  20000000 0142 01000000 "
         "00000000 30000000 0143 01000000 00000000  40000000 0144 01000000 00000000",
         {"members"},
         [] { EXPECT_EQ(std::tuple(battle().getPlayerCount(), self().playerNo), std::tuple(5, 2)); }},
        {"a name longer than a name can be",
         inTheRoom,
         "new 40000000 40" + std::string(128, '4') + "19000000 00000000",
         {"members"},
         [] { EXPECT_EQ(std::tuple(player(4).name, player(4).str), std::tuple(std::string(63, 'D'), 25)); }},
        {"a barrel of fewer than no holes",
         inTheRoom,
         "hol ffffffff 01000000",
         {},
         [] { EXPECT_EQ(std::tuple(battle().getHoleNum(), battle().getKP()), std::tuple(0, 1)); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.arrange();
        EXPECT_EQ(hear(each.frame), each.heard);
        each.check();
    }
}

TEST_F(OnlineClient, IgnoresAFrameThatCannotBeReadOrNamesNobody) {
    startBattle();
    toolWith({KnifeTakeOut});
    // Among them are a member count without members, an unknown user or tool, a skill with result
    // 03, and maps whose length or bytes are cut off.
    std::vector<std::string> frames{
        "xyz 00",
        "cmp",
        "mem ff",
        "stb 99000000 00000000 01000000 fdffffff 04",
        "skl 01000000 01000000 01000000 01000000 03",
        std::string("skl 01000000 01000000 01000000 63000000 01 00000000 00000000") + NoTarget + NoTarget + NoTarget +
            NoTarget,
        skillFrame("99000000") + "02000000 0000",
        skillFrame("01000000") + "0200",
        skillFrame("01000000") + "02000000 00",
    };
    std::ranges::transform(frames, frames.begin(), bytes);
    // Of each well-formed frame, every beginning is tried, from no bytes up to all but the last.
    // The whole frame is left out, since one like hol would change the battle.
    for (const std::string& good :
         {bytes("mem 01 40000000 024469 19000000 00000000"), bytes("new 40000000 024469 19000000 00000000"),
          bytes("lvs 20000000"), bytes("hol 01000000 01000000"), bytes("trn 01 20000000 00000000 00000000 00000000"),
          bytes("ctd 01"), bytes("ctn 20000000 18000000 01000000 0f000000 01"), bytes("err 01000000"),
          bytes("stb 01000000 04000000 10000000 fdffffff 01 50000000 04000000 01000000 01 15000000 05000000"),
          bytes(skillFrame("01000000"))})
        for (std::size_t length = 0; length < good.size(); ++length) frames.push_back(good.substr(0, length));

    log.take();
    for (const std::string& frame : frames) {
        peer.send(frame);
        step();
        EXPECT_THAT(log.take(), IsEmpty()) << testing::PrintToString(frame);
    }
    // These are the values that startBattle left, so none of the pieces was applied in part.
    EXPECT_EQ(std::tuple(battle().getHoleNum(), battle().getKP(), battle().getPlayerCount()), std::tuple(12, 160, 3));
    EXPECT_EQ(std::tuple(self().str, self().hasActiveSkill()), std::tuple(40, false));
}

/// The listener may still say a word to the server when it hears why the connection ends.
TEST_F(OnlineClient, TellsTheListenerBeforeItClosesTheSocket) {
    struct LastWord : ZRMBattleOnlineManagerDelegate {
        // pass must still find an open socket here; closing before the callback would lose the
        // frame.
        void didSockRecvMax() override { online().pass(nullptr); }
        void didSockError(int) override { online().pass(nullptr); }
    } lastWord;
    long words = 0;
    for (const char* frame : {"max", "err 39300000"}) {
        SCOPED_TRACE(frame);
        online().startOnline(ZRMStageOnlineManager::sharedManager()->getStage(OnlineStage), &lastWord);
        step(3);
        peer.send(bytes(frame));
        step(3);
        EXPECT_EQ(std::ranges::count(peer.received(), "pas"), ++words);
    }
}

TEST_F(OnlineClient, TellsWhyTheConnectionEnded) {
    start();
    EXPECT_THAT(hear("max"), ElementsAre("full", "closed 1"));
    start();
    EXPECT_THAT(hear("err 39300000"), ElementsAre("error 12345", "closed 1"));

    start();
    peer.hangUp();
    step(2);
    EXPECT_THAT(log.take(), ElementsAre("closed 0"));

    BuildSettings::current().onlineBattleServerURL = "nowhere";
    start();
    // Longer than the limit on opening a socket: a watch still running would add a second error.
    wait(31);
    EXPECT_THAT(log.take(), ElementsAre("error 1", "closed 1")) << "and the watch has ended with the attempt";
}

TEST_F(OnlineClient, GivesUpOnASocketThatNeverOpens) {
    std::atomic<bool> isDone = false;
    const LoopbackListener mute([&](LoopbackListener::Connection&) { isDone.wait(false); });
    BuildSettings::current().onlineBattleServerURL = fmt::format("ws://127.0.0.1:{}/", mute.port());
    online().startOnline(ZRMStageOnlineManager::sharedManager()->getStage(OnlineStage), &log);
    step();

    // These steps must not wait for the socket.
    Scheduler::step(29);
    EXPECT_THAT(log.take(), IsEmpty());
    Scheduler::step(2);
    EXPECT_THAT(log.take(), ElementsAre("error 900100"));
    // The value must change before the notice, since wait goes back to sleep while it is still
    // false.
    isDone = true;
    isDone.notify_all();
}

TEST_F(OnlineClient, TakesNoSeatAfterThePlayerHasLeftOrARestart) {
    online().startOnline(ZRMStageOnlineManager::sharedManager()->getStage(OnlineStage), &log);
    online().stopOnline();
    step(3);
    EXPECT_THAT(peer.received(), IsEmpty());

    start();
    // The reference keeps the old manager alive past purge, so its silence shows that purge ends
    // the pings and the watch, and not merely that the object is gone.
    const Ref<ZRMBattleOnlineManager> purged = &online();
    ZRMBattleOnlineManager::purge();
    wait(31);
    EXPECT_EQ(peer.received().size(), 1u);
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(OnlineClient, ReportsEveryFailedCallSoThatItCanBeSentAgain) {
    for (const server::Fault fault : server::AllFaults) {
        SCOPED_TRACE(static_cast<int>(fault));
        access.failOnce("onBattleOnlinePlayerRegist.api", fault);
        start();
        // An unknown status is met with silence; the other faults reach the listener.
        if (fault != server::Fault::UnknownStatus) {
            EXPECT_NE(awaitCall(), ZRMAPIResultType::OK);
        }
        EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);

        for (const char* operation : {"getStatus.api", "getZorumaTool.api"}) {
            // The KP grows each round, so the last check cannot pass on the value from the round
            // before.
            access.setKp(access.player().kp + 1);
            access.failOnce(operation, fault);
            battle().endBattleNormal(&log);
            EXPECT_NE(awaitCall(), ZRMAPIResultType::OK);
            // The fault strikes once, so the same request now succeeds, and the rest of the
            // loading must go on from it.
            ZRMAPI::sharedInstance()->send(log.lastRequest);
            EXPECT_EQ(awaitCall(), ZRMAPIResultType::OK);
            EXPECT_EQ(ZRMStatusManager::sharedManager()->getKP(), access.player().kp);
        }
    }
    EXPECT_THAT(peer.received(), IsEmpty());
}

TEST_F(OnlineClient, LeavesTheRoomWaitingAfterARegistrationNeitherMadeNorRefused) {
    access.failOnce("onBattleOnlinePlayerRegist.api", server::Fault::UnknownStatus);
    start();
    // Past the time limit of an opening socket: none has been opened, so no error comes either.
    wait(31);
    EXPECT_EQ(ZRMAPI::sharedInstance()->getLoadingCount(), 0);
    EXPECT_EQ(log.callResult, std::nullopt) << "nothing to tell the player";
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_THAT(peer.received(), IsEmpty());

    online().stopOnline();
    start();
    EXPECT_EQ(peer.received().size(), 1u) << "the next try joins";
}
