#include <array>

#include "data/ZRMToolManager.h"

namespace {

/// A tool with what it is ordered by: of two keys, compared element by element, the smaller comes first.
struct RankedTool {
    using Key = std::array<std::int64_t, 3>;

    Key key;
    Ref<ZRMToolData> tool;
};

RankedTool::Key sortKey(ZRMToolsSortType type, const ZRMToolData& tool, const ZRMToolLevelMasterData* record) {
    const std::int64_t str = record ? record->str : 0;
    const std::int64_t rarity = record ? record->rarelevel : 0;
    const std::int64_t level = tool.level;
    switch (type) {
    case ZRMToolsSortType::Acquisition: return {tool.id};
    case ZRMToolsSortType::StrHigh: return {-str, tool.toolId, -level};
    case ZRMToolsSortType::StrLow: return {str, tool.toolId, -level};
    case ZRMToolsSortType::Rarity: return {-rarity, tool.toolId, -level};
    default: return {tool.toolId, -level};
    }
}

/// Not std::sort: where equal tools end up shows in the box, and must not depend on the standard library.
void quicksort(std::vector<RankedTool>& tools, std::size_t low, std::size_t high) {
    const RankedTool::Key pivot = tools[(low + high) / 2].key;
    std::size_t i = low, j = high;
    for (;;) {
        while (tools[i].key < pivot) ++i;
        while (pivot < tools[j].key) --j;
        if (i >= j) break;
        std::swap(tools[i++], tools[j--]);
    }
    if (low + 1 < i) quicksort(tools, low, i - 1);
    if (j + 1 < high) quicksort(tools, j + 1, high);
}

} // namespace

bool ZRMToolManager::setSortType(ZRMToolsSortType type) {
    if (type == ZRMToolsSortType::None || type == m_sortType) return false;
    m_sortType = type;
    resort();
    return true;
}

void ZRMToolManager::resort() {
    // By rarity the use tools form a group of their own, behind all others.
    std::vector<RankedTool> front, back;
    for (ZRMToolData* tool : m_ownedTools) {
        const ZRMToolMasterData* master = getMasterData(tool->toolId);
        auto& group = m_sortType == ZRMToolsSortType::Rarity && master && master->isUseTool() ? back : front;
        group.push_back({sortKey(m_sortType, *tool, getMasterLevelData(tool->toolId, tool->level)), tool});
    }

    m_ownedTools.clear();
    for (auto* group : {&front, &back}) {
        if (!group->empty()) quicksort(*group, 0, group->size() - 1);
        for (const RankedTool& ranked : *group) m_ownedTools.push_back(ranked.tool);
    }
}
