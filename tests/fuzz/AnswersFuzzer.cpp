// The loaders of the server's answers, and what the screens then ask of the data. A record is an operation and its
// answer.

#include "data/ZRMBossStageManager.h"
#include "data/ZRMChargingItemManager.h"
#include "data/ZRMEnemyManager.h"
#include "data/ZRMEventNoticeManager.h"
#include "data/ZRMNoticeManager.h"
#include "data/ZRMPresentManager.h"
#include "data/ZRMSmithManager.h"
#include "data/ZRMStageEventManager.h"
#include "data/ZRMStageOnlineManager.h"
#include "data/ZRMStageUtils.h"
#include "data/ZRMStatusManager.h"
#include "data/ZRMToolManager.h"
#include "data/ZRMToolUtils.h"
#include "data/ZRMTreasureManager.h"
#include "data/ZRMTreasureUtils.h"
#include "tests/fuzz/Backend.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/fuzz/Stage.h"

#include <picojson.h>

namespace {

// Ties an operation's name, which is the head of a record, to the manager method that takes its
// answer.
struct Loader {
    std::string operation;
    std::function<void(const Json&)> load;
};

// Manager has to be named by the caller: a pointer to an inherited method carries the type of the
// class that declares it, which is deduced as Base. The shared manager is looked up at each call,
// so building the table below touches no manager. Whatever the method returns is dropped.
template <class Manager, class Base, class Result>
Loader into(const std::string& operation, Result (Base::*load)(const Json&)) {
    return {operation, [load](const Json& answer) { (Manager::sharedManager()->*load)(answer); }};
}

// Builds the operations of one kind of stage from its name: "Boss" gives getAreaBoss, getStageBoss
// and getStageBossToolRatio. The treasure answers come first because the stages' data goes with
// them.
template <class Manager>
std::vector<Loader> familyOf(const std::string& name) {
    return {into<ZRMTreasureManager>("getTreasure", &ZRMTreasureManager::loadMasterData),
            into<ZRMTreasureManager>("getZorumaTreasure", &ZRMTreasureManager::loadSelfData),
            into<Manager>("getArea" + name, &Manager::loadAreaData),
            into<Manager>("getStage" + name, &Manager::loadStageData),
            into<Manager>("getStage" + name + "ToolRatio", &Manager::loadStageToolRatioData)};
}

/// Answers that refer to each other make one seed.
const std::vector<Loader> Topics[] = {
    familyOf<ZRMStageManager>(""),
    familyOf<ZRMBossStageManager>("Boss"),
    familyOf<ZRMStageEventManager>("Event"),
    familyOf<ZRMStageOnlineManager>("Online"),
    {into<ZRMToolManager>("getTool", &ZRMToolManager::loadMasterData),
     into<ZRMToolManager>("getToolLevel", &ZRMToolManager::loadMasterLevelData),
     into<ZRMToolManager>("getZorumaTool", &ZRMToolManager::loadSelfData)},
    {into<ZRMSmithManager>("getSmith", &ZRMSmithManager::loadData),
     into<ZRMSmithManager>("onSmith", &ZRMSmithManager::loadSmithResult)},
    {into<ZRMEnemyManager>("getEnemy", &ZRMEnemyManager::loadData),
     into<ZRMEnemyManager>("getEnemyTool", &ZRMEnemyManager::loadToolData)},
    {into<ZRMNoticeManager>("getNotice", &ZRMNoticeManager::loadNotice),
     into<ZRMEventNoticeManager>("getEventNotice", &ZRMEventNoticeManager::loadNotice),
     into<ZRMStageEventManager>("getEventInfo", &ZRMStageEventManager::loadEventInfo)},
    {into<ZRMStatusManager>("getStatus", &ZRMStatusManager::reloadStatus),
     into<ZRMPresentManager>("getPresent", &ZRMPresentManager::loadPresent),
     into<ZRMChargingItemManager>("getChargingItem", &ZRMChargingItemManager::loadChargingItem)},
};

// Cuts every list, at any depth, to its first three rows, so that a seed keeps the shape of an
// answer but stays short.
void shortenLists(picojson::value& value) {
    constexpr std::size_t Rows = 3;
    if (value.is<picojson::object>())
        for (auto& [key, member] : value.get<picojson::object>()) shortenLists(member);
    if (!value.is<picojson::array>()) return;
    picojson::array& rows = value.get<picojson::array>();
    // The minimum keeps resize from padding a shorter list with nulls. Cutting before the descent
    // saves work on rows that are dropped anyway.
    rows.resize(std::min(rows.size(), Rows));
    std::ranges::for_each(rows, shortenLists);
}

// Asks what the map screens ask and drops the results; only the lookups matter. The stage ids come
// from one answer and are looked up in the treasures of another, so answers that do not fit
// together meet here.
void browseMap() {
    for (const ZRMAreaData* area : ZRMStageManager::sharedManager()->getAreas()) ZRMStageUtils::getAreaShowType(area);
    for (const ZRMAreaData* area : ZRMStageEventManager::sharedManager()->getAreas())
        ZRMStageUtils::getAreaShowTypeEvent(area);
    for (const ZRMStageData* stage : ZRMStageManager::sharedManager()->getStages()) {
        ZRMStageUtils::getStageNext(stage->id);
        ZRMTreasureUtils::isShowCategoryName(stage->id);
        ZRMTreasureManager::sharedManager()->getNormalTreasureTypeHaveNum(stage->id);
    }
}

void browseTools() {
    ZRMToolManager* box = ZRMToolManager::sharedManager();
    // The first null marks the end of the box, so the index needs no separate count.
    for (int index = 0; const ZRMToolData* tool = box->getSelfToolDataAtIndex(index); ++index) {
        ZRMToolUtils::makeToolDescription(tool);
        box->getRareLevel(tool);
        // Selects each tool in turn, so that the total below has the whole box to add up.
        box->setSelect(index, true);
    }
    box->getSelectTotalKP();
    using enum ZRMToolsSortType;
    // Sorting comes last, as it may change the order that the indices above rely on.
    for (const ZRMToolsSortType order : {Acquisition, Kind, StrHigh, StrLow, Rarity}) box->setSortType(order);
}

} // namespace

// Plays the operations against an in-process server with one new player, and joins the answers of
// a topic into one input. The same form goes to every operation, though its fields concern only
// some of them.
std::vector<std::string> fuzz::seeds() {
    Backend backend;
    const Backend::Player& player = backend.newPlayer();
    std::vector<std::string> inputs;
    for (const std::vector<Loader>& topic : Topics) {
        std::string& input = inputs.emplace_back();
        for (const Loader& loader : topic) {
            picojson::value answer;
            picojson::parse(answer,
                            backend.call(player, loader.operation + ".api", "smithid=1&toolbaseid=1&toolmateid=2"));
            shortenLists(answer);
            input += record(loader.operation, answer.serialize());
        }
    }
    return inputs;
}

// Loads the records in the order in which they stand, so an input may repeat, omit or swap
// answers. Records with an unknown head are passed over. The screens' questions come after the
// last record, when all the data is in place.
void fuzz::run(std::string_view input) {
    const Stage stage;
    for (const Record& answer : recordsOf(input)) {
        for (const std::vector<Loader>& topic : Topics) {
            const auto loader = std::ranges::find(topic, answer.head, &Loader::operation);
            if (loader == topic.end()) continue;
            loader->load(Json::parse(answer.body));
            // Some operations stand in several topics, as getTreasure does in four; stopping at
            // the first match loads each record once.
            break;
        }
    }
    browseMap();
    browseTools();
}
