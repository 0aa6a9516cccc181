/*
 * These tests send the tool box's forms to the server (slots, sale, smith, gacha draw and box
 * extension) and compare its answers with the state it keeps. The access object arranges kp,
 * knives, tools and forced random results directly; the player object then sends the request as a
 * client would. Helpers build the numbered form fields and read a tool's level back. Within a test
 * the order matters, because refusals are checked against the kp, knives and tools that earlier
 * lines left behind.
 */
#include "tests/server/ServerTest.h"

namespace {

class ToolTest : public ServerTest {
protected:
    // Fills the form up to a fixed number of fields: numbered("ready", 5, {7, 9}) gives
    // ready1=7&ready2=9&ready3=0&ready4=0&ready5=0. The numbers start at 1, zero stands for an
    // empty field, and ids beyond the field count are cut off.
    static std::string numbered(const char* name, std::size_t fields, std::vector<std::int64_t> ids) {
        ids.resize(fields);
        std::string form;
        for (std::size_t i = 0; i < fields; ++i) form += fmt::format("{}{}{}={}", i ? "&" : "", name, i + 1, ids[i]);
        return form;
    }
    static std::string slots(const std::vector<std::int64_t>& ids) { return numbered("ready", 5, ids); }
    static std::string sale(const std::vector<std::int64_t>& ids) { return numbered("zorumatoolid", 8, ids); }
    static std::string smith(int id, std::int64_t base, std::int64_t material) {
        return fmt::format("smithid={}&toolbaseid={}&toolmateid={}", id, base, material);
    }

    // Slot 0 leaves the tool unequipped, which a sale needs.
    std::int64_t daggers(int level = 1, int slot = 0) { return access.grantTool({TwinDaggers, level}, slot); }
    // Grants the daggers to 2 once another player has joined, so the tool exists but the test's
    // own player must be told it is unknown.
    std::int64_t foreignDaggers() {
        joinAnother();
        return access.grantTool({TwinDaggers, 1}, 0, 2);
    }

    /// 0 when the tool is gone.
    int levelOf(std::int64_t id) {
        // The state is held in a local because findById gives a pointer into its tools.
        const PlayerState state = access.player();
        return findById(state.tools, id) ? findById(state.tools, id)->kind.level : 0;
    }
};

TEST_F(ToolTest, TheSlotsHoldExactlyWhatWasSent) {
    // The daggers start in slots 2 and 3, and the form below sends them the other way round, so a
    // server that kept the old places would fail.
    const auto first = daggers(1, 2), second = daggers(1, 3), bread = access.grantTool({Bread, 1});
    player.ok("onReadyEnd.api", slots({0, second, first, 0, bread}));
    // The slot is the key; tools that report ready 0 lie unequipped in the box and are left out.
    std::map<int, std::int64_t> ready;
    for (const Answer& tool : player.ok("getZorumaTool.api").list("list"))
        if (tool.integer("ready") != 0) ready.emplace(tool.integer("ready"), tool.integer("id"));
    EXPECT_EQ(ready, (std::map<int, std::int64_t>{{2, second}, {3, first}, {5, bread}}));

    expectRefusal("onReadyEnd.api", slots({first, first}), "tool is in two slots");
    // Bread was accepted in slot 5 above and is refused in slot 1; the daggers fit slots 2 and 3
    // but not slot 5.
    expectRefusal("onReadyEnd.api", slots({bread}), "tool does not fit the slot");
    expectRefusal("onReadyEnd.api", slots({0, 0, 0, 0, first}), "tool does not fit the slot");
    expectRefusal("onReadyEnd.api", slots({first, foreignDaggers()}), "unknown tool");
}

// The kp starts beyond 32 bits, so a narrower sum would show. Level 3 daggers bring 3 * 40 and the
// bread 20, 140 in all, although the request is sent twice.
TEST_F(ToolTest, ASalePaysPriceTimesLevelOnce) {
    access.setKp(5'000'000'000);
    const auto sold = daggers(3), bread = access.grantTool({Bread, 1});
    callTwice("onSaleTool.api", sale({sold, bread}));
    EXPECT_EQ(player.status().number("kp"), 5'000'000'000 + 3 * 40 + 20);
    EXPECT_EQ(levelOf(sold), 0);
    // The bread had the highest id and has been sold, so numbering from the highest id still in
    // the box would hand it out again.
    EXPECT_GT(daggers(), bread) << "ids are never used again";
}

// A sellable tool comes first in each list, so a server that sold as it read would lose it before
// reaching the bad one. The last refusal also needs spare to be still there.
TEST_F(ToolTest, ASaleWithOneBadToolSellsNothing) {
    const auto spare = daggers();
    expectRefusal("onSaleTool.api", sale({spare, spare}), "unknown tool");
    expectRefusal("onSaleTool.api", sale({spare, foreignDaggers()}), "unknown tool");
    expectRefusal("onSaleTool.api", sale({spare, daggers(1, 2)}), "tool is equipped");
}

// The kp is set to exactly the fee, so ending at 0 proves that it was taken in full and only once.
// Smith 2 asks 300 for each level, 900 at level 3, while smith 1 asks 100 at level 1 and at level
// 3. A forced Down at level 1 answers "nothing" and keeps the level; a levelAfter of 0 means the
// tool is gone.
TEST_F(ToolTest, TheSmithTakesHisFeeAndTheMaterialWhateverComesOfIt) {
    struct Case {
        int smith, level;
        SmithOutcome outcome;
        const char* result;
        int levelAfter, cost;
    };
    using enum SmithOutcome;
    for (const Case& c : {Case{1, 3, Success, "success", 4, 100}, Case{2, 3, Nothing, "nothing", 3, 900},
                          Case{2, 2, Down, "down", 1, 600}, Case{2, 1, Down, "nothing", 1, 300},
                          Case{1, 1, Broken, "broken", 0, 100}}) {
        access.setKp(c.cost);
        // The base is equipped and the material is not, so improving a tool in its slot is covered
        // too.
        const auto base = daggers(c.level, 1), material = daggers(c.level);
        access.forceSmithOutcome(c.outcome);
        EXPECT_EQ(callTwice("onSmith.api", smith(c.smith, base, material)).text("result"), c.result);
        EXPECT_EQ(levelOf(base), c.levelAfter) << c.result;
        EXPECT_EQ(levelOf(material), 0);
        EXPECT_EQ(access.player().kp, 0);
    }
}

TEST_F(ToolTest, EachSmithKeepsTheOddsHeShows) {
    access.setKp(10'000'000);
    // A try uses up its material and may change the base, so both are granted afresh. Level 4 is
    // used because level 5 can no longer be improved.
    const auto tally = [&](int smithId, int tries) {
        std::map<std::string, int> results;
        for (int i = 0; i < tries; ++i)
            ++results[player.ok("onSmith.api", smith(smithId, daggers(4), daggers(4))).text("result")];
        return results;
    };
    EXPECT_EQ(tally(3, 20)["success"], 20);
    EXPECT_FALSE(tally(2, 60).contains("broken"));
    auto apprentice = tally(1, 150);
    // 150 * 0.57 is 85.5, so 66 to 105 successes pass; the width allows for chance.
    EXPECT_NEAR(apprentice["success"], 150 * 0.57, 20);
    EXPECT_EQ(apprentice.size(), 4u);
}

TEST_F(ToolTest, TheSmithRefusesWhatTheGameWouldNotOffer) {
    // One kp short of smith 2's 300 for level 1, yet enough for smith 1's 100, so the later
    // refusals cannot be about the fee.
    access.setKp(299);
    const auto base = daggers();
    expectRefusal("onSmith.api", smith(2, base, daggers()), "kp");
    expectRefusal("onSmith.api", smith(9, base, daggers()), "unknown smith");
    expectRefusal("onSmith.api", smith(1, base, foreignDaggers()), "unknown tool");
    // The three materials are the base itself, the same tool at another level, and another tool at
    // the same level.
    for (const auto material : {base, daggers(2), access.grantTool({2, 1})})
        expectRefusal("onSmith.api", smith(1, base, material), "material does not match");
    // Base and material are of the same kind here, so only the limit on improving can refuse them.
    for (const ToolKind kind : {ToolKind{TwinDaggers, 5}, ToolKind{Bread, 1}})
        expectRefusal("onSmith.api", smith(1, access.grantTool(kind), access.grantTool(kind)),
                      "tool cannot be improved");
}

TEST_F(ToolTest, ADrawCostsFiveKnivesAndGivesAToolOfTheRarityItAnswers) {
    constexpr int Draws = 100;
    // A hundred draws use 500 knives and leave 4, one too few for the refusal at the end.
    access.setKnives(Draws * 5 + 4);
    std::map<int, int> rarities;
    for (int i = 0; i < Draws; ++i) {
        const Answer draw = player.ok("onGacha.api");
        // The drawn tool is expected at the end of the player's list.
        EXPECT_EQ(access.player().tools.back().kind, (ToolKind{draw.integer("tool"), draw.integer("level")}));
        EXPECT_EQ(findById(server->world().tools, draw.integer("tool"))->rarity, draw.integer("rarelevel"));
        ++rarities[draw.integer("rarelevel")];
    }
    EXPECT_EQ(rarities[1] + rarities[2] + rarities[3], Draws);
    EXPECT_TRUE(rarities[1] > rarities[2] && rarities[2] > rarities[3] && rarities[3] > 0);
    expectRefusal("onGacha.api", "", "knife");
}

TEST_F(ToolTest, ADrawOrABoxExtensionSentAgainUnderItsNameIsPaidOnceAndAnsweredAsBefore) {
    struct Case {
        const char* operation;
        const char* name;
        int price;
    };
    for (const Case& c : {Case{"onGacha.api", "drawid", 5}, Case{"onToolExtend.api", "extendid", 1}}) {
        SCOPED_TRACE(c.operation);
        const auto named = [&](const char* id) { return fmt::format("{}={}", c.name, id); };
        // For a draw at 5 this gives 9 knives: the first leaves 4, which a second cannot be paid
        // from.
        access.setKnives(2 * c.price - 1); // too few for a second one
        access.forceGachaRarity(1);
        const Answer first = player.ok(c.operation, named("7f3a"));
        const PlayerState paid = access.player();
        EXPECT_EQ(paid.knives, c.price - 1);

        // With the rarity changed, a repeat that drew anew could not give the same answer as the
        // first draw.
        access.forceGachaRarity(3);
        EXPECT_EQ(player.ok(c.operation, named("7f3a")).json, first.json) << "the answer was lost, and it came again";
        EXPECT_TRUE(access.player() == paid) << "paid or delivered twice";
        expectRefusal(c.operation, named("c41e"), "knife");

        // The name refused above must work now, so a refusal may not use it up. For a draw, 15
        // knives become 10 here, and the two unnamed calls take the rest.
        access.setKnives(3 * c.price);
        player.ok(c.operation, named("c41e"));
        EXPECT_EQ(access.player().knives, 2 * c.price) << "a new name is a new one";
        player.ok(c.operation);
        player.ok(c.operation);
        EXPECT_EQ(access.player().knives, 0) << "without a name, each is a new one";
    }
}

} // namespace
