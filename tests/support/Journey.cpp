/*
 * These steps lead the whole game from its start to the hub and through its menus, as a player
 * would by touch. A first start lays out the save directory, registers a player on the test's own
 * server and collects the login bonus; later starts reuse that player. Most steps wait for a
 * screen to settle before they touch it, with isHubIdle as the common test. At the end of a
 * journey the client's managers can be compared with the server's record of the same player.
 */
#include "tests/support/Journey.h"

#include "api/ResourceUpdater.h"
#include "api/ZRMAPI.h"
#include "app/SaveFiles.h"
#include "app/ui/ListView.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMTreasureManager.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "scenes/ZRMMenuScene.h"

#include <fmt/format.h>

#include <filesystem>

namespace {

// A size is written like 640x960. Parts that cannot be read keep their default, so "640" changes
// the width alone.
desktop::Options optionsFromEnvironment() {
    desktop::Options options{.language = "en"};
    if (const char* language = std::getenv("ZORUMA_LANG")) options.language = language;
    if (const char* size = std::getenv("ZORUMA_SIZE")) {
        std::sscanf(size, "%dx%d", &options.size.width, &options.size.height);
    }
    return options;
}

// The first-play flags are stored as "false", so the game does not open its help books by itself.
std::string settingsWithHelpSeen() {
    std::vector<std::string> entries;
    for (const char* key : {"zrmmenudefaultplayfirst", "zrmmenudefaultplayready", "zrmmenudefaultplaytool",
                            "zrmmenudefaultplayonline", "zrmbattledefaultplaybattle"}) {
        entries.push_back(fmt::format(R"({{"key": "{}", "value": "false"}})", key));
    }
    return fmt::format(R"({{"userdefault": [{}]}})", fmt::join(entries, ", "));
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    EXPECT_TRUE(Files::makeDirectories(path.parent_path()) && Files::write(path, bytes)) << path;
}

/// The game replaces a file by renaming another onto it, so it never writes through one of these links.
void linkFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The iterator gives a directory before its contents, so a link's parent is already there.
    // Files that exist are left alone, which keeps settings written earlier.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path link = to / entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            std::filesystem::create_directory(link);
        } else if (!std::filesystem::exists(link)) {
            std::filesystem::create_symlink(entry.path(), link);
        }
    }
}

ZRMMenuButtonLayerTag tabOf(ZRMMenuType type) {
    static const std::map<ZRMMenuType, ZRMMenuButtonLayerTag> tabs{
        {ZRMMenuTypeMap, ZRMMenuButtonLayerTagMap},           {ZRMMenuTypeReady, ZRMMenuButtonLayerTagReady},
        {ZRMMenuTypeTools, ZRMMenuButtonLayerTagTools},       {ZRMMenuTypeGacha, ZRMMenuButtonLayerTagGacha},
        {ZRMMenuTypeTreasure, ZRMMenuButtonLayerTagTreasure}, {ZRMMenuTypeOther, ZRMMenuButtonLayerTagOther}};
    // A menu type without a tab of its own throws std::out_of_range here.
    return tabs.at(type);
}

bool isCentred(const std::string& name) {
    return std::ranges::any_of(lookFor(name), [](const Sighting& each) {
        // The squared distance allows about 0.3 units, so a page that is still sliding does not
        // count as centred.
        return (each.frame.centre() - windowSize().centre()).lengthSquared() < 0.1f;
    });
}

std::vector<server::OwnedTool> toolsOfClient() {
    const ZRMToolManager* box = ZRMToolManager::sharedManager();
    std::vector<server::OwnedTool> tools;
    for (int index = 0; const ZRMToolData* tool = box->getSelfToolDataAtIndex(index); ++index) {
        tools.push_back({tool->id, {tool->toolId, tool->level}, box->getReadyToolIndex(tool)});
    }
    // Sorted by id because the box may list tools in another order; the comparison takes the
    // server's list as it comes.
    std::ranges::sort(tools, {}, &server::OwnedTool::id);
    return tools;
}

// One line for a tool, so a failed comparison shows which tool differs and not just that two lists
// do.
std::string describe(const std::vector<server::OwnedTool>& tools) {
    std::string text;
    for (const server::OwnedTool& each : tools) {
        text += fmt::format("#{}: tool {}, level {}, slot {}\n", each.id, each.kind.tool, each.kind.level, each.slot);
    }
    return text;
}

} // namespace

Journey::Journey(unsigned seed) : Journey(optionsFromEnvironment(), seed) {}

Journey::Journey(const desktop::Options& options, unsigned seed) : Driver(options, seed), m_server(*ownServer()) {}

// Does nothing unless ZORUMA_SHOTS names a directory. The language and width in the file name keep
// runs with different options apart.
void Journey::snap(const std::string& name) {
    const char* directory = std::getenv("ZORUMA_SHOTS");
    if (!directory || !Files::makeDirectories(directory)) return;
    shot(fmt::format("{}/{}-{}-{}.png", directory, name, options().language, options().size.width));
}

std::string Journey::gameFile(std::string_view name) {
    return fmt::format("{}/{}", desktop::Game::writablePath(options()), name);
}

void Journey::prepareDevice() {
    // Written before the links are made, as linkFiles skips names that are taken.
    writeFile(gameFile(savefiles::Settings), settingsWithHelpSeen());
    const bool isDense = options().size.width > static_cast<int>(layout::DesignScreen.width);
    const std::string folder = isDense ? "hd" : "half";
    linkFiles(desktop::Game::packagePath() + "/" + folder, gameFile(""));
    // As a first start leaves it: the cache knows which folder it holds, and compares no file with the package.
    for (const char* manifest : {"res.json", "res_en.json"}) {
        writeFile(gameFile(ResourceUpdater::folderRecordOf(manifest)), folder);
    }
}

// The key goes where the game looks for it, so the next launch comes in as this player instead of
// registering a new one.
std::string Journey::signUp() {
    m_loginKey = m_server.registerPlayer("Anne");
    writeFile(gameFile(savefiles::LoginKey), m_loginKey);
    return m_loginKey;
}

void Journey::collectLoginBonus() {
    HttpClient::shared().send({.url = options().serverUrl + "/api/login.api",
                               .method = HttpMethod::Post,
                               .body = "key=" + ZRMAPI::encode(m_loginKey)},
                              [](const HttpResponse& response) { EXPECT_TRUE(api::isOK(Json::parse(response.body))); });
    // The request runs in the background and its answer is posted to the main thread. No game loop
    // is running yet, so both are finished by hand, or the check in the callback might not run.
    MainThread::waitForWork();
    MainThread::runPosted();
}

// The game is stopped first, so that what is arranged on the server is there when it loads. The
// device and the player are made only while there is no login key; a second call restarts with the
// same ones. The calls of the start are forgotten, which leaves the test only its own to look at.
void Journey::startAtHub(const std::function<void()>& arrange) {
    quit();
    if (m_loginKey.empty()) {
        prepareDevice();
        signUp();
        collectLoginBonus(); // now, so that it is not added to what the test arranges
    }
    if (arrange) arrange();
    launch();
    untilHub();
    m_server.forgetCalls();
}

ZRMMenuScene* Journey::hub() {
    return Director::shared().runningScene()->child<ZRMMenuScene>(0);
}

bool Journey::isHubIdle() {
    // The hub is tested first because the running scene may be another one, and the later terms
    // use it. Fades, scene changes and requests under way all count as busy.
    return hub() && !Director::shared().isChangingScene() && !hub()->childByTag(ZRMMenuScene::FadeTag) &&
           ZRMAPI::sharedInstance()->getLoadingCount() == 0 && !sees("ZRMAPILayer");
}

void Journey::untilHub() {
    until(isHubIdle, "the hub");
    // Help, notices and login bonus are each optional, and are closed in this order.
    if (hub()->childByTag(ZRMMenuScene::HelpBookTag)) readHelp();
    if (hub()->childByTag(ZRMMenuScene::NoticePagerTag)) closeNotices();
    if (hub()->childByTag(ZRMMenuScene::LoginBonusTag)) {
        tap(ZRMAlertLayer::getButtonName(ZRMAlertButtonTypeOK));
        until([] { return !hub()->childByTag(ZRMMenuScene::LoginBonusTag); }, "the login bonus to go");
    }
}

int Journey::readHelp() {
    until("ZRMHelpPlayLayer");
    const ZRMHelpPlayLayer* book = find<ZRMHelpPlayLayer>();
    const std::vector<std::string> pages = helpPageKeys(book->getHelpPlayType());
    for (const std::string& page : pages) {
        // The book opens on its first page, so three pages need two taps on the arrow.
        if (page != pages.front()) tap("arrow_right");
        until([&] { return isCentred(page); }, page);
        snap(page);
    }
    tap("zrm_r_common_btn_close");
    untilGone("ZRMHelpPlayLayer");
    return static_cast<int>(pages.size());
}

// The last page is reached when the right edge of the view meets the end of the content. With a
// view 300 wide and 900 of content, that is at an offset of 600; the 1 allows for rounding.
void Journey::closeNotices() {
    // On the last page, because closing an event's poster moves the map.
    const auto* pager = hub()->child<ListView>(ZRMMenuScene::NoticePagerTag);
    while (pager->scrolled() + pager->width() < pager->getViewSize().width - 1) turnPage();
    tap("zrm_r_common_btn_close");
    until([] { return !hub()->childByTag(ZRMMenuScene::NoticePagerTag); }, "the notices to go");
}

void Journey::turnPage() {
    const Vec2 middle = windowSize().centre();
    // Drags 260 units to the left, then waits for the page to come to rest.
    drag(middle + Vec2{130, 0}, middle - Vec2{130, 0});
    wait(0.6f);
}

void Journey::openTab(ZRMMenuType type) {
    until(isHubIdle, "the hub");
    tap(hub()->tabBar()->childByTag(tabOf(type)));
    // Checked before the wait, because a hub still on the old tab is idle as well and the wait
    // would succeed.
    if (ZRMMenuManager::sharedManager()->getNowMenuType() != type) throw DriveError("The tab took no tap");
    until(isHubIdle, "the tab's screen");
}

void Journey::tapInDialog(const std::string& label) {
    until(label);
    wait(0.5f);
    // The same label may be on the screen more than once; the last one found is taken.
    tap(lookFor(label).back().node);
}

void Journey::answerStore(bool pay) {
    const bool japanese = options().language == "ja";
    tapInDialog(pay ? (japanese ? "購入する" : "Buy") : (japanese ? "やめる" : "Not now"));
}

void Journey::expectClientAndServerAgree() {
    const ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    // ASSERT leaves the function here, as without a player there is nothing to look up on the
    // server.
    ASSERT_NE(status->getID(), 0) << "the game has no player";
    const server::PlayerState player = m_server.player(status->getID());
    EXPECT_EQ(status->getKP(), player.kp);
    EXPECT_EQ(static_cast<std::int64_t>(status->getexp()), player.exp);
    EXPECT_EQ(status->getMagicKnifeCount(), player.knives);
    EXPECT_EQ(status->getstamina(), player.stamina);
    EXPECT_EQ(status->gettoolmax(), player.toolMax);
    EXPECT_EQ(describe(toolsOfClient()), describe(player.tools));

    const ZRMTreasureManager* collection = ZRMTreasureManager::sharedManager();
    // The loop below visits only the server's treasures, so this count is what catches one that
    // the client alone has.
    EXPECT_EQ(collection->getHaveTreasureCount(), std::ssize(player.treasures));
    for (const auto& [id, count] : player.treasures) {
        const ZRMTreasureData* treasure = collection->getTreasureData(id);
        // A treasure unknown to the client counts as 0, so it fails the comparison instead of
        // being dereferenced.
        EXPECT_EQ(treasure ? treasure->count : 0, count) << "treasure " << id;
    }
}
