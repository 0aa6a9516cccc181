/*
 * Builds the treasure collection from server answers and keeps the marks on new finds in a local
 * file. Treasures and categories are held by id, and a category names its treasures by id as well.
 * Owned counts are written into the catalogue's own entries, so the catalogue must be loaded
 * before them. Winning a first copy adds a mark and looking at it takes the mark away; both write
 * the file at once.
 */
#include "data/ZRMTreasureManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/SaveFiles.h"
#include "data/rules/Saturate.h"
#include "engine/core/Singleton.h"

namespace {

ZRMTreasureData* readTreasure(int categoryId, const Json& row) {
    auto* treasure = ZRMTreasureData::create();
    treasure->id = row["id"].asInt();
    treasure->category = categoryId;
    treasure->name = row["name"].asString();
    treasure->rare = row["rare"].asFlag();
    treasure->flash = row["flash"].asFlag();
    treasure->exp = row["exp"].asInt();
    treasure->description = row["description"].asString();
    return treasure;
}

} // namespace

ZRMTreasureManager* ZRMTreasureManager::sharedManager() {
    return Singleton<ZRMTreasureManager>::get();
}

void ZRMTreasureManager::purge() {
    Singleton<ZRMTreasureManager>::purge();
}

void ZRMTreasureManager::loadMasterData(const Json& root) {
    for (const Json& row : root["category"].items()) loadCategory(row);
    orderCategories();
    loadTreasureNewData();
}

void ZRMTreasureManager::loadCategory(const Json& row) {
    auto* category = ZRMTreasureCategoryData::create();
    category->id = row["id"].asInt();
    category->name = row["n"].asString();

    std::size_t slot = 0;
    for (const Json& treasureRow : row["t"].items()) {
        ZRMTreasureData* treasure = readTreasure(category->id, treasureRow);
        if (treasure->rare) {
            // The rare treasure has a field of its own and takes no slot. If a category listed
            // two, the later one would stay here.
            category->rareTreasureId = treasure->id;
        } else if (slot < category->normalTreasureIds.size()) {
            category->normalTreasureIds[slot++] = treasure->id;
        }
        // Entered whether or not a slot was free, so the totals, which run over this dictionary,
        // count it too.
        m_treasures.set(treasure->id, treasure);
    }
    m_categories.set(category->id, category);
}

// Sorts the categories by id and numbers them from 0: ids 30, 10 and 20 get the positions 2, 0 and
// 1. Must run after all categories are loaded, since getCategoryDataWithIndex reads this order.
void ZRMTreasureManager::orderCategories() {
    m_categoryOrder = m_categories.values();
    std::ranges::sort(m_categoryOrder, {}, [](const ZRMTreasureCategoryData* category) { return category->id; });

    int position = 0;
    for (ZRMTreasureCategoryData* category : m_categoryOrder) category->position = position++;
}

void ZRMTreasureManager::loadSelfData(const Json& root) {
    for (const Json& row : root["list"].items()) {
        // The count replaces the old one instead of adding to it. Treasures that the answer leaves
        // out keep the count they had.
        if (ZRMTreasureData* treasure = getTreasureData(row["no"].asInt())) treasure->count = row["count"].asInt();
    }
}

void ZRMTreasureManager::addTreasure(int id) {
    ZRMTreasureData* treasure = getTreasureData(id);
    if (!treasure) return;

    // The sum is made in 64 bits, so a count already at the largest int stays there instead of
    // overflowing.
    treasure->count = rules::saturate(std::int64_t{treasure->count} + 1);
    // True on the step from 0 to 1. A further copy, from 1 to 2, leaves the marks and the file
    // alone.
    if (treasure->count == 1) {
        mark(id);
        saveTreasureNewData();
    }
}

int ZRMTreasureManager::getHaveTreasureCount() const {
    int owned = 0;
    // Adds 1 for an owned treasure however many pieces there are, so counts of 3, 0 and 1 give 2.
    for (const ZRMTreasureData* treasure : m_treasures) owned += treasure->isOwned();
    return owned;
}

int ZRMTreasureManager::getRareTreasureTypeHaveNum(int categoryId) const {
    const ZRMTreasureCategoryData* category = getCategoryData(categoryId);
    const ZRMTreasureData* rare = category ? getTreasureData(category->rareTreasureId) : nullptr;
    return rare && rare->isOwned() ? 1 : 0;
}

int ZRMTreasureManager::getNormalTreasureTypeNum(int categoryId) const {
    const ZRMTreasureCategoryData* category = getCategoryData(categoryId);
    if (!category) return 0;
    return static_cast<int>(std::ranges::count_if(category->normalTreasureIds, [](int id) { return id != 0; }));
}

// Goes by the category noted in the treasures, not by the category's slots, and leaves the rare
// one out.
int ZRMTreasureManager::getNormalTreasureTypeHaveNum(int categoryId) const {
    int owned = 0;
    for (const ZRMTreasureData* treasure : m_treasures) {
        owned += treasure->category == categoryId && !treasure->rare && treasure->isOwned();
    }
    return owned;
}

bool ZRMTreasureManager::isNewTreasure(int id) const {
    return m_isNewCheck && std::ranges::find(m_newTreasures, id) != m_newTreasures.end();
}

bool ZRMTreasureManager::isNewCategory(int categoryId) const {
    const ZRMTreasureCategoryData* category = getCategoryData(categoryId);
    const auto isNew = [this](int id) { return isNewTreasure(id); };
    return category && (isNew(category->rareTreasureId) || std::ranges::any_of(category->normalTreasureIds, isNew));
}

void ZRMTreasureManager::showNewTreasure(int id) {
    // Looking at a treasure without a mark erases nothing and so spares the write.
    if (std::erase(m_newTreasures, id) > 0) saveTreasureNewData();
}

void ZRMTreasureManager::mark(int id) {
    // Dropping an earlier mark first keeps an id from standing twice and moves it to the end:
    // marking 7 in 5, 7, 9 gives 5, 9, 7.
    std::erase(m_newTreasures, id);
    m_newTreasures.push_back(id);
}

void ZRMTreasureManager::loadTreasureNewData() {
    m_newTreasures.clear();
    for (const Json& entry : savefiles::readJson(savefiles::TreasureMarks)["list"].items()) {
        // Entries without a numeric id are skipped. Going through mark() also removes duplicates
        // that the file may hold.
        if (entry["treasureid"].isNumber()) mark(entry["treasureid"].asInt());
    }
}

void ZRMTreasureManager::saveTreasureNewData() const {
    std::vector<std::string> entries;
    // Doubled braces are how the format string writes plain ones; the mark 5 becomes
    // {"treasureid":5}, the form that loadTreasureNewData reads back.
    for (const int id : m_newTreasures) entries.push_back(fmt::format(R"({{"treasureid":{}}})", id));
    savefiles::write(savefiles::TreasureMarks, fmt::format("{{\"list\":[\n{}]}}", fmt::join(entries, ",\n")));
}
