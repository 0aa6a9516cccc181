/*
 * The tests check the built-in game data, both that loading refuses damaged data with a telling
 * message and that the sound data keeps promises the game relies on. Data passes from the world
 * files through Record::parse to World::load and then to the Catalogue, and a fault may surface at
 * any of these stages. The faulty cases damage a fresh copy of the files, while the other two
 * tests read them unchanged.
 */
#include <set>

#include <gmock/gmock.h>

#include "server/world/Catalogue.h"
#include "server/world/Record.h"
#include "server/world/World.h"

namespace {

using namespace server;

// Gives the message of the WorldError, or an empty text when everything loads. Another kind of
// exception passes through and fails the test.
std::string loadingError(const WorldFiles& files) {
    try {
        const Record records = Record::parse(files);
        // The catalogue is built only for the checks it makes and is dropped at once.
        Catalogue(records, World::load(records), Language::Japanese);
        return "";
    } catch (const WorldError& error) {
        return error.what();
    }
}

TEST(World, FaultyDataIsNamedAtLoad) {
    struct Case {
        const char *file, *from, *to, *message;
    };
    // Each case replaces the first match of a text in one file. The replacement may be a fragment:
    // putting 1 after "x": would turn 50 into 150.
    const Case cases[]{
        {"areas", "[", "", "areas: "},
        {"areas", R"("id": 50)", R"("id": 1)", "unknown area"},
        {"areas", R"("ja": "カモメ港")", R"("jp": "")", "areas[0].name.ja must be a text"},
        {"areas", R"("id": 99)", R"("id": 98)", "the shop"},
        {"stages", R"("x": )", R"("x": 1)", "stage 1 must begin on screen"},
        {"stages", R"("id": 101)", R"("id": 1)", "stage 1 must have an id of its own"},
        {"stages", R"("holemin": 10)", R"("holemin": "10")", "stages[0].holemin must be a whole number"},
        {"stages", R"("holemin": 10)", R"("holemin": 5)", "stage 1 must count its holes in tens"},
        {"stages", R"("holemin": 10)", R"("holemin": 20)", "at least 10 above holemin"},
        {"stages", R"("stagecondition": 0)", R"("stagecondition": 10)", "cycle"},
        {"stages", R"("stagecondition": 0)", R"("stagecondition": 302)", "its own family"},
        {"stages", R"("stagecondition": 2)", R"("stagecondition": 1)", "only successor"},
        {"stages", R"("tool": 4, "level": 1)", R"("tool": 4, "level": 2)", "drop known tools"},
        {"enemies", R"("boss": 1)", R"("boss": 0)", "one boss enemy"},
        {"tools", R"("category": 2)", R"("category": 3)", "category 1 or 2"},
        {"tools", R"("value1": [)", R"("value1": [0, )", "one value1 for each level"},
        {"treasures", R"("id": 12)", R"("id": 9019)", "treasure 9019 must lie outside the event's range"},
        {"treasures", R"("rare": 1)", R"("rare": 0)", "one rare and six normal"},
        {"gifts", R"("tool": 21)", R"("tool": 20)", "be a known tool"},
    };
    for (const Case& c : cases) {
        WorldFiles files = builtInWorldFiles();
        std::string& json = files.at(c.file);
        // The text must occur in the file: for one that is not found, find gives npos and replace
        // throws std::out_of_range. A change to the built-in data may therefore need a change to
        // the table.
        json.replace(json.find(c.from), std::strlen(c.from), c.to);
        // A world that loads after all gives an empty text, which contains none of the messages,
        // so it fails here too.
        EXPECT_THAT(loadingError(files), testing::HasSubstr(c.message));
    }
}

TEST(World, EverySkillHasAToolThatAPlayerCanGet) {
    const World world = World::load(Record::parse(builtInWorldFiles()));
    std::set<int> skills;
    for (const Tool& tool : world.tools)
        if (tool.rarity > 0) skills.insert(tool.skillType); // from the gacha
    // Drops count whatever the tool's rarity, so a tool that the gacha never gives can still
    // supply its skill. The lookup is used unchecked, as loading refuses drops of unknown tools.
    for (const Stage& stage : world.stages)
        for (const Drop& drop : stage.drops) skills.insert(findById(world.tools, drop.kind.tool)->skillType);
    // Skill 20 is the exception and must stay out of reach: the test also fails when a tool begins
    // to offer it.
    for (int type = 1; type <= 39; ++type) EXPECT_EQ(skills.contains(type), type != 20) << type;

    // The game has rules or effects of its own for these.
    for (const int id : {1, 4, 21, 29, 74, 75, 76, 78}) EXPECT_TRUE(findById(world.tools, id)) << id;
}

// Index i is level i + 1 and is compared with the level before it. A lower str is enough of a
// difference; with an equal or higher one the values must differ.
TEST(World, EveryLevelOfAToolDiffersFromTheOneBelow) {
    for (const Tool& tool : World::load(Record::parse(builtInWorldFiles())).tools)
        for (std::size_t i = 1; i < tool.levels.size(); ++i)
            EXPECT_TRUE(tool.levels[i].str < tool.levels[i - 1].str ||
                        tool.levels[i].values != tool.levels[i - 1].values)
                << "tool " << tool.id << ", level " << i + 1;
}

} // namespace
