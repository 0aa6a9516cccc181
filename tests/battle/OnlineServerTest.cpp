// The online battle server over real WebSockets: first byte by byte, then against the real client.

#include <deque>
#include <thread>

#include "battle/rules/Barrel.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "engine/scene/Scheduler.h"
#include "server/Server.h"
#include "server/TestAccess.h"
#include "server/accounts/Account.h"
#include "server/battle/MatchPace.h"
#include "server/world/World.h"
#include "tests/battle/BattleTest.h"
#include "tests/battle/Bytes.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

namespace {

// Shifts the bytes in from the highest down, since frames carry the lowest first: 2c 01 00 00
// gives 0x012c, which is 300. The unsigned cast keeps a byte of 80 or more from spreading its sign
// over the others. A frame that is too short makes at() throw.
int intAt(const std::string& frame, std::size_t offset) {
    int value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(frame.at(offset + i));
    return value;
}

// Writes the lowest byte alone, so it holds for 0 to 255: 40 gives "28000000", while 256 would
// give nine digits.
std::string hex(int value) {
    return fmt::format("{:02x}000000", value);
}

/// A player who is nothing but a socket.
class Peer : WebSocketListener {
public:
    Peer(int userId, std::string key) : id(userId), loginKey(std::move(key)) {}

    // Registers at once, with the login key and the battle key joined without a separator. The URL
    // is read at this moment, so a test that wants another server must set it first. Connecting
    // again replaces the old socket.
    void connect(const std::string& battleKey) {
        socket = std::make_unique<WebSocket>(BuildSettings::current().onlineBattleServerURL,
                                             static_cast<WebSocketListener&>(*this));
        socket->send("reg" + loginKey + battleKey);
    }
    // Empties the list as well, so an expectation covers what came since the last call and nothing
    // older.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    const int id;
    const std::string loginKey;
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> heard; ///< the frames, and "closed"
    // A test clears this to play a game that has gone silent while its socket stays open.
    bool pings = true;

private:
    void onMessage(WebSocket*, std::string_view frame) override { heard.emplace_back(frame); }
    void onClose(WebSocket*) override { heard.emplace_back("closed"); }
};

} // namespace

class OnlineServer : public BattleTest {
protected:
    static constexpr int TwinDaggers = 1;

    /// Ids begin at 2, after the real client's. Everybody has Twin Daggers in sockets 1 and 2, and bread as the item.
    Peer& newPlayer(const std::string& name) {
        // The size is read before the peer is added, so the first gets id 2. This must match the
        // id that the server gives out, because later calls find the account by it.
        return m_peers.emplace_back(std::ssize(m_peers) + 2, access.registerPlayer(name));
    }

    // Starts a battle on the server's account directly. A key is refused once it has been used, so
    // join() asks for a new one whenever a peer connects.
    std::string battleKeyOf(const Peer& peer, int stage = OnlineStage) {
        std::string key;
        access.edit(peer.id, [&](server::Account& account) { key = account.startBattle(stage, 0); });
        return key;
    }

    Peer& join(Peer& peer) {
        peer.connect(battleKeyOf(peer));
        step(2);
        return peer;
    }
    Peer& join(const std::string& name) { return join(newPlayer(name)); }

    // The steps let the server read the frame and answer, so a test can take the answer right
    // afterwards.
    void say(Peer& peer, const std::string& frame) {
        peer.socket->send(bytes(frame));
        step(2);
    }

    /// Moves the server's clock, while everybody who should keeps pinging.
    void pass(std::chrono::milliseconds time) {
        // Small ticks let pings arrive in between; after one big jump everybody would seem to have
        // been silent for the whole time. A time that is no multiple of the tick is rounded up:
        // 250 ms would move the clock by 300.
        constexpr auto Tick = 100ms;
        for (; time > 0ms; time -= Tick) {
            for (Peer& peer : m_peers)
                if (peer.socket && peer.pings) peer.socket->send("pin");
            access.advanceTime(Tick);
            step();
        }
    }

    /// Waits for the first turn of those who have joined, and gives them in turn order with nothing left unread.
    std::vector<Peer*> startMatch() {
        // The first peer stands for all. It must have joined and its frames must still be there,
        // since back() needs at least one and the turn order is looked up among them.
        const std::vector<std::string>& heard = m_peers.front().heard;
        while (!heard.back().starts_with("ctn")) pass(100ms);
        const std::string order = *std::ranges::find_if(heard, [](auto& frame) { return frame.starts_with("trn"); });
        std::vector<Peer*> players;
        // After three letters and a count byte come the ids, with zeros for free seats. With 2, 3,
        // 0, 0 the reads at offsets 4 and 8 give two players, and the zero at 12 ends the loop.
        for (std::size_t offset = 4; offset < order.size() && intAt(order, offset) != 0; offset += 4)
            players.push_back(&m_peers.at(static_cast<std::size_t>(intAt(order, offset) - 2)));
        for (Peer& peer : m_peers) peer.take();
        return players;
    }

    // The flag is 01 for the first turn and after a pass, and 00 when the turn before ran out.
    static std::string turnOf(const Peer* peer, const std::string& flag = "01") {
        return bytes("ctn" + hex(peer->id) + "28000000 01000000 0f000000" + flag);
    }

    /// Moves the clock until the peer has heard a frame that begins so, and gives what it heard until then.
    std::vector<std::string> passUntil(Peer& peer, const std::string& command) {
        // Looks before it moves the clock, so a frame that is already there is found without any
        // time passing. It gives up after about a minute of server time, so a missing frame fails
        // the test instead of hanging it.
        for (int ticks = 0; std::ranges::none_of(peer.heard, [&](auto& frame) { return frame.starts_with(command); });
             ++ticks) {
            if (ticks > 600) throw std::runtime_error("nothing begins with " + command);
            pass(100ms);
        }
        return peer.take();
    }

private:
    // A deque, because newPlayer() hands out references and the sockets call back into their
    // peers: adding at the end moves none of the others. The peer with id n stands at index n - 2,
    // which startMatch() relies on.
    std::deque<Peer> m_peers;
};

TEST_F(OnlineServer, AdmitsOnlyBothRightKeysAndOnlyOnce) {
    Peer& bo = newPlayer("Bo");
    Peer& cy = newPlayer("Cy");
    const std::string used = battleKeyOf(bo);
    bo.connect(used);
    step(2);
    bo.take();
    // The first key has already let Bo in, and the second is good but belongs to Cy's account, so
    // both must fail together with Bo's login key.
    for (const std::string& key : {used, battleKeyOf(cy), std::string(32, '\0')}) {
        bo.connect(key);
        step(3);
        EXPECT_THAT(bo.take(), ElementsAre(bytes("err 68bc0d00"), "closed"));
    }
    bo.connect(battleKeyOf(bo, 1));
    step(3);
    EXPECT_THAT(bo.take(), ElementsAre(bytes("err 68bc0d00"), "closed")) << "the key of an offline battle";
}

TEST_F(OnlineServer, FillsARoomAndCountsDown) {
    Peer& bo = newPlayer("Bo");
    // Set before joining, since the member list carries the rate. 300 is 2c010000, which fills two
    // bytes and so shows their order too.
    access.setRate(300, bo.id);
    join(bo);
    EXPECT_THAT(bo.take(), ElementsAre(bytes("mem 01 02000000 02426f 28000000 2c010000")));
    Peer& cy = join("Cy");
    EXPECT_THAT(cy.take(),
                ElementsAre(bytes("mem 02 02000000 02426f 28000000 2c010000  03000000 024379 28000000 00000000")));
    // Di takes a seat and drops the socket at once, so the others hear of both the arrival and the
    // departure.
    join("Di").socket.reset();
    pass(1s);
    EXPECT_THAT(bo.take(), ElementsAre(bytes("new 03000000 024379 28000000 00000000"),
                                       bytes("new 04000000 024469 28000000 00000000"), bytes("lvs 04000000")));

    // Without this, pass() would send the very word that the count-down waits for.
    bo.pings = cy.pings = false;
    const auto start = passUntil(bo, "trn");
    // The number of holes, 30 or 40, and the order of the two players are drawn, so either outcome
    // is accepted.
    ASSERT_THAT(start,
                ElementsAre("cmp", testing::AnyOf(bytes("hol 1e000000 a0000000"), bytes("hol 28000000 a0000000")),
                            testing::AnyOf(bytes("trn 02 02000000 03000000 00000000 00000000"),
                                           bytes("trn 02 03000000 02000000 00000000 00000000"))));
    // A pin sent straight after the turn order does not count as showing the battle, so some time
    // has to pass first.
    pass(400ms);
    say(bo, "pin");
    EXPECT_THAT(bo.take(), IsEmpty()) << "Cy's battle is not on the screen yet";
    say(cy, "pin");
    for (const char* count : {"ctd 03", "ctd 02", "ctd 01"}) {
        // The count starts with 3 as soon as Cy has spoken, so the clock moves only before the
        // later numbers. Making one side a std::string compares the text and not the pointers.
        if (count != std::string("ctd 03")) pass(1s);
        EXPECT_THAT(bo.take(), ElementsAre(bytes(count)));
    }
    pass(1s);
    EXPECT_THAT(bo.take(), ElementsAre(bytes("ctd 00"), turnOf(intAt(start[2], 4) == bo.id ? &bo : &cy)));
}

/// A game that is slow to show its battle, such as a phone that builds it slowly, is not robbed of its first turn: the
/// count-down waits for the first word that it sends after the turn order. One that has gone, or never speaks, holds
/// the others for a while only.
TEST_F(OnlineServer, CountsDownOnceEveryGameStillThereShowsItsBattle) {
    enum class Late { Speaks, Leaves, StaysSilent };
    for (const Late late : {Late::Speaks, Late::Leaves, Late::StaysSilent}) {
        SCOPED_TRACE(static_cast<int>(late));
        // All three rounds share one server, so the number keeps the names of the accounts apart.
        Peer& early = join("Early" + std::to_string(static_cast<int>(late)));
        Peer& slow = join("Slow" + std::to_string(static_cast<int>(late)));
        // Must come before the wait for the turn order, as pass() would otherwise ping for the
        // slow game.
        slow.pings = false;
        passUntil(early, "trn");
        slow.take();
        // No server time has passed since the order went out, so this word may have crossed it on
        // the way. The silence checked below shows that it does not start the count-down.
        say(slow, "pin"); // sent before it had heard of the battle

        pass(4s);
        EXPECT_THAT(early.take(), IsEmpty());
        if (late == Late::Speaks) say(slow, "pin");
        if (late == Late::Leaves) slow.socket.reset();
        // With the 4 seconds above, 9.5 seconds have passed at the first check and 10.1 at the
        // second, so the longest wait ends in between.
        if (late == Late::StaysSilent) {
            pass(5500ms);
            EXPECT_THAT(early.take(), IsEmpty());
            pass(600ms);
        }
        step(2);
        EXPECT_THAT(early.take(), ElementsAre(bytes("ctd 03")));
        pass(3s);
        EXPECT_THAT(early.take(), ElementsAre(bytes("ctd 02"), bytes("ctd 01"), bytes("ctd 00"), StartsWith("ctn")));
    }
}

/// The same on the system's clock, with a pace that lasts seconds: the count-down and the clock of the first turn start
/// only once the late game has spoken.
TEST_F(OnlineServer, WaitsForALateGameOnTheRealClockToo) {
    // Declared before the peers, so it outlives their sockets. It knows nothing of the fixture's
    // accounts, which is why ids begin at 1 here.
    const std::unique_ptr<server::Server> live = server::Server::start({.seed = 7}).server;
    server::TestAccess liveAccess(*live);
    liveAccess.setMatchPace({.longestEntrance = 5s, .countDownStep = 200ms, .turnSeconds = 1});
    BuildSettings::current().useServer(live->url());
    std::deque<Peer> peers;
    for (const char* name : {"Bo", "Cy", "Di", "Ed"}) {
        Peer& peer = peers.emplace_back(std::ssize(peers) + 1, liveAccess.registerPlayer(name));
        std::string key;
        liveAccess.edit(peer.id, [&](server::Account& account) { key = account.startBattle(OnlineStage, 0); });
        peer.connect(key);
    }
    Peer &early = peers.front(), &late = peers.back();
    late.pings = false;

    using Clock = std::chrono::steady_clock;
    // Pings and looks about every 50 ms until the early peer has heard the command, and gives the
    // time or nothing. It leaves the frames in place, so waiting for a second frame of the same
    // kind needs a take() first.
    const auto heardAt = [&](const std::string& command, std::chrono::milliseconds patience) {
        for (const auto end = Clock::now() + patience; Clock::now() < end;) {
            for (Peer& peer : peers)
                if (peer.pings) peer.socket->send("pin");
            std::this_thread::sleep_for(50ms);
            step();
            if (std::ranges::any_of(early.heard, [&](auto& frame) { return frame.starts_with(command); }))
                return std::optional(Clock::now());
        }
        return std::optional<Clock::time_point>();
    };
    ASSERT_TRUE(heardAt("trn", 5s));
    // Must stay well below the longest entrance of 5 seconds, or the count-down would rightly
    // start by itself.
    EXPECT_FALSE(heardAt("ctd", 2500ms)) << "counted down for a game that does not show the battle yet";
    late.socket->send("pin");
    const auto spoke = Clock::now();
    const auto counts = heardAt("ctd", 2s);
    ASSERT_TRUE(counts);
    // About 2.5 seconds of the longest wait are still left when the late game speaks, so a start
    // within one second can only come from its pin.
    EXPECT_LT(*counts - spoke, 1s) << "the longest wait, and not the late game, started the count-down";
    ASSERT_TRUE(heardAt("ctn", 2s));
    // Removes the first turn's frame, which the next search would otherwise find at once.
    early.take();
    const auto secondTurn = heardAt("ctn", 3s);
    ASSERT_TRUE(secondTurn);
    // Three steps of 200 ms lead from 3 to 0 and the turn lasts 1 second, so the second turn
    // cannot begin before 1.6 seconds.
    EXPECT_GE(*secondTurn - spoke, 3 * 200ms + 1s) << "the first turn ended before it could have been seen whole";
}

/// Turns that run out one after another keep a room for ever, so whoever lets three in a row run out is sent away, and
/// a match with nobody left ends and frees its room at once.
TEST_F(OnlineServer, SendsAwayWhoeverLetsThreeTurnsInARowRunOut) {
    access.setMatchPace({.turnSeconds = 1});
    access.limitRooms(1);
    for (const char* name : {"Bo", "Cy"}) {
        Peer& peer = newPlayer(name);
        access.setRate(50, peer.id);
        join(peer);
    }
    const auto players = startMatch();
    Peer &first = *players[0], &second = *players[1];
    const std::string sentAway = bytes("err f8bd0d00");
    // Longer than a turn of one second, yet short enough that one call lets one turn run out.
    const auto runOut = [&] { pass(1600ms); };

    // Each player runs out once, then the first passes. Of the next two, the second player's is
    // his second in a row and the first player's counts as one again. The run-out after that is
    // the second player's third.
    runOut();
    runOut();
    say(first, "pas");
    runOut();
    runOut();
    EXPECT_THAT(first.take(), Not(Contains(sentAway))) << "a pass starts the count again";
    runOut();
    EXPECT_THAT(second.take(), testing::IsSupersetOf({sentAway, std::string("closed")}));
    EXPECT_THAT(first.take(), Contains(StartsWith(bytes("ctn" + hex(first.id)))));
    runOut();
    runOut();
    EXPECT_THAT(first.take(), testing::IsSupersetOf({sentAway, std::string("closed")}));
    // Being sent away costs as much as a lost match: 50 becomes 48.
    EXPECT_EQ(std::tuple(access.player(first.id).rate, access.player(second.id).rate), std::tuple(48, 48));

    // With a single room allowed, a seat for Di proves that the match has given it back.
    EXPECT_THAT(join("Di").take(), ElementsAre(StartsWith("mem")));
}

/// Our game closes its socket when it has the result; another client may hold it open.
TEST_F(OnlineServer, FreesTheRoomOfAMatchThatHasEndedThoughItsSocketsStayOpen) {
    access.limitRooms(1);
    Peer& bo = join("Bo");
    // Bo passes whenever it is his turn, so he is not sent away for running out, and his rivals
    // stab until the match ends. 2000 rounds of 200 ms cap the wait at 400 seconds.
    for (int ticks = 0;; ++ticks) {
        ASSERT_LT(ticks, 2000);
        pass(200ms);
        const std::vector<std::string> heard = bo.take();
        if (std::ranges::any_of(heard, [](auto& frame) { return frame.starts_with("ret"); })) break;
        if (std::ranges::any_of(heard, [&](auto& frame) { return frame.starts_with(bytes("ctn" + hex(bo.id))); }))
            say(bo, "pas");
    }
    EXPECT_THAT(join("Cy").take(), ElementsAre(StartsWith("mem")));
}

TEST_F(OnlineServer, OpensAnotherRoomOrSaysThatThereIsNone) {
    access.limitRooms(1);
    for (const char* name : {"Bo", "Cy", "Di", "Ed"}) join(name);
    Peer& fay = join("Fay");
    step();
    EXPECT_THAT(fay.take(), ElementsAre("max", "closed"));
    // Four players still fill the first room, so Fay is alone in the second one and her member
    // list has one entry. join() gives her a new key.
    access.limitRooms(2);
    EXPECT_THAT(join(fay).take(), ElementsAre(bytes("mem 01 06000000 03466179 28000000 00000000")));
}

TEST_F(OnlineServer, AnAccountThatConnectsAgainLosesItsOldSeat) {
    Peer& bo = join("Bo");
    // Shares the id and login key but is not among m_peers, so pass() would not ping for it.
    Peer again(bo.id, bo.loginKey);
    EXPECT_THAT(join(again).take(), ElementsAre(bytes("mem 01 02000000 02426f 28000000 00000000")));
    step();
    EXPECT_THAT(bo.take(), ElementsAre(testing::_, bytes("err ccbc0d00"), "closed"));
}

TEST_F(OnlineServer, AnswersWrongMovesOnlyToTheirSenderAndTimesATurnOut) {
    join("Bo");
    join("Cy");
    const auto players = startMatch();
    Peer &first = *players[0], &second = *players[1];

    // Too short, unknown or out of place: none of these gets an answer, and the first player's own
    // frames further down prove it by their absence.
    for (const char* nonsense : {"st", "stb 0100", "skl", "xyz 00", "reg 00"}) say(first, nonsense);
    say(second, "pas");
    say(second, "stb 00000000");
    say(second, "skl 01000000");
    EXPECT_THAT(second.take(), ElementsAre(bytes("stb" + hex(second.id) + "00000000 28000000 00000000 05"),
                                           bytes("skl" + hex(second.id) + "01000000 01000000 01000000 07")));
    // ffffff7f is the largest int, a hole far outside the barrel, and 9 is a socket that does not
    // exist. Both are answered to the sender, and the turn goes on, as the pass below shows.
    say(first, "stb ffffff7f");
    say(first, "skl 09000000");
    EXPECT_THAT(first.take(), ElementsAre(bytes("stb" + hex(first.id) + "ffffff7f 28000000 00000000 00"),
                                          bytes("skl" + hex(first.id) + "09000000 00000000 00000000 08")));

    say(first, "pas");
    EXPECT_THAT(second.take(), ElementsAre(turnOf(&second)));
    pass(15s);
    EXPECT_THAT(second.take(), IsEmpty());
    pass(1s);
    EXPECT_THAT(second.take(), ElementsAre(turnOf(&first, "00")));
}

TEST_F(OnlineServer, PlaysTheSavedToolsAndUsesUpTheItem) {
    join("Bo");
    join("Cy");
    const auto players = startMatch();
    Peer &first = *players[0], &second = *players[1];
    const std::string id = hex(first.id);
    // The frame has room for four targets of 12 bytes each. Bread has one, so three remain empty:
    // 36 bytes, or 72 digits.
    const std::string noMoreTargets(72, '0');

    say(first, "skl 05000000");
    EXPECT_THAT(second.take(), ElementsAre(bytes("skl" + id + "05000000 04000000 01000000 01 00000000 00000000" + id +
                                                 "28000000 14000000" + noMoreTargets)));
    EXPECT_EQ(access.player(first.id).tools.size(), 2u);
    // Using the item did not end the turn, so the first player still has to pass. Once both have
    // passed he tries the empty socket again and is refused.
    say(first, "pas");
    say(second, "pas");
    say(first, "skl 05000000");
    EXPECT_EQ(first.take().back(), bytes("skl" + id + "05000000 04000000 01000000 04"));

    say(first, "skl 01000000");
    second.take();
    say(first, "stb 00000000");
    // Both stabs report the same STR: the daggers are paid for once, out of 40, and neither stab
    // takes any more.
    const int str = 40 - running->world().toolLevel({TwinDaggers, 1})->str;
    const auto stabOf = [&](int hole) {
        return testing::StartsWith(bytes("stb" + id + hex(hole) + hex(str) + "00000000 01"));
    };
    EXPECT_THAT(second.take(), ElementsAre(stabOf(0), stabOf(1)));
}

TEST_F(OnlineServer, SkipsThoseWhoLeftAndPaysTheOneWhoStayed) {
    constexpr int Sealer = 16;
    for (const char* name : {"Bo", "Cy", "Di"}) {
        Peer& peer = newPlayer(name);
        access.setRate(50, peer.id);
        access.grantTool({Sealer, 1}, 1, peer.id);
        access.setExp(1'000'000, peer.id); // STR for a whole barrel
        join(peer);
    }
    const auto players = startMatch();
    Peer &quitter = *players[0], &stayer = *players[1], &vanisher = *players[2];
    // Read before the match is over, as the winnings are measured against it.
    const std::int64_t kp = access.player(stayer.id).kp;

    say(quitter, "skl 01000000");
    quitter.socket.reset();
    vanisher.pings = false;
    // Long enough for the silent player to be sent away and for the turns of those who left to be
    // skipped. The stayer lets fewer than three turns run out meanwhile, or he would be sent away
    // too.
    pass(32s);
    EXPECT_THAT(vanisher.heard, testing::Contains(bytes("err 30bd0d00")));
    stayer.take();
    say(stayer, "skl 01000000");
    EXPECT_EQ(stayer.take().back().at(19), 1) << "the seal has gone with its maker";

    // The match starts with 160 KP, and the loop adds what each stab finds. In a stab's answer
    // byte 19 is the result, behind three letters and four numbers, and the KP follows at 20.
    int pot = 160;
    std::vector<std::string> heard;
    for (int index = 0; heard.empty() || !heard.back().starts_with("ret"); ++index) {
        ASSERT_LT(index, 50);
        say(stayer, "stb" + hex(index));
        heard = stayer.take();
        if (heard.at(0).at(19) == 1) pot += intAt(heard[0], 20);
        pass(300ms);
        stayer.take();
    }
    const server::PlayerState winner = access.player(stayer.id);
    EXPECT_EQ(std::tuple(winner.kp, winner.rate), std::tuple(kp + pot, 70));
    // The stab that hits the pirate answers with result 4 and ends there, at 20 bytes, without a
    // find.
    EXPECT_EQ(std::tuple(heard[0].size(), heard[0].at(19)), std::tuple(20u, 4));
    EXPECT_EQ(heard[1].at(11), 1);
    // The winner held four tools before, the three that everybody has and the granted one, so the
    // rest must be what the frame says he won.
    EXPECT_EQ(intAt(heard[1], 16), std::ssize(winner.tools) - 4);
    EXPECT_EQ(std::tuple(access.player(quitter.id).rate, access.player(vanisher.id).rate), std::tuple(48, 48));
}

TEST_F(OnlineServer, GivesALonePlayerRivalsAndAgreesWithTheRealClientOnEverySkill) {
    ZRMBattleManagerHelper::setBattleType(ZRMBATTLETYPE::Online);
    const rules::Chance chance;
    // Moves the server and the client by the same second, so their turn clocks stay together.
    const auto tick = [&] {
        access.advanceTime(1s);
        Scheduler::step(1);
        step(2);
    };
    int wins = 0;
    for (const server::Tool& tool : running->world().tools) {
        SCOPED_TRACE(fmt::format("tool {}", tool.id));
        access.grantTool({tool.id, tool.maxLevel()}, 1);
        // The round before changed the rate, so it is set back before the client reloads its
        // player.
        access.setRate(50);
        reloadPlayer();
        const server::PlayerState before = access.player();
        online().startOnline(ZRMStageOnlineManager::sharedManager()->getStage(OnlineStage), &log);
        online().setDelegate(&log);

        for (int seconds = 0; !battle().isHit(); ++seconds) {
            ASSERT_LT(seconds, 1000);
            tick();
            if (battle().isHit() || !battle().getPlayerTurn() || battle().getPlayerTurn() != &self()) continue;
            self().useTool1st();
            step(2);
            // Some tools end the turn or the whole battle, so whose turn it is must be asked again
            // before stabbing.
            if (battle().getPlayerTurn() != &self()) continue;
            const rules::Holes open = rules::openHoles(self().getHoles());
            self().str < 3 ? self().pass() : void(self().stab(chance.anyOf(open)->holeIndex));
            step(2);
        }
        step(2);
        EXPECT_EQ(battle().getPlayerCount(), 4);
        EXPECT_THAT(log.take(),
                    AllOf(Contains("closed 1"), Not(Contains(testing::MatchesRegex("refused . 2|error.*")))));

        battle().endBattleNormal(&log);
        ASSERT_EQ(awaitCall(), ZRMAPIResultType::OK);
        const bool won = battle().getPlayerHit() == &self();
        // A winner whose gamble is still running gets the pot twice, any other winner once, and a
        // loser nothing.
        const int share = !won ? 0 : self().gambleState == ZRMGambleState::Running ? 2 : 1;
        wins += won;
        EXPECT_EQ(ZRMStatusManager::sharedManager()->getRate(), won ? 60 : 48);
        EXPECT_EQ(ZRMStatusManager::sharedManager()->getKP(), before.kp + share * battle().getKP());
        EXPECT_EQ(ZRMToolManager::sharedManager()->getToolSelfCount(),
                  std::ssize(before.tools) + (won ? std::ssize(battle().getTools()) : 0));
    }
    // Without a win in any round, the checks on the pot and the won tools would have compared
    // nothing but zeros.
    EXPECT_GT(wins, 0);
}

TEST_F(OnlineServer, PassesOnANameStoredAsBytesThatAreNotTextAsText) {
    Peer& cy = join("Cy");
    Peer& bo = newPlayer("Bo");
    // The byte c0 cannot occur in UTF-8. It goes out as the replacement character ef bf bd, so the
    // length before the name is 4: one byte for B and three for the other.
    access.edit(bo.id, [](server::Account& account) { account.player().nickname = "B\xc0"; });
    join(bo);
    EXPECT_THAT(bo.take(),
                ElementsAre(bytes("mem 02 02000000 024379 28000000 00000000  03000000 0442efbfbd 28000000 00000000")));
    EXPECT_THAT(cy.take(), ElementsAre(testing::_, bytes("new 03000000 0442efbfbd 28000000 00000000")));
}
