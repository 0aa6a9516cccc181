#pragma once

#include <map>

#include "api/ZRMAPIResultDelegate.h"
#include "data/ZRMToolData.h"
#include "data/ZRMToolMasterData.h"
#include "data/ZRMToolsSortType.h"
#include "engine/core/Dictionary.h"

class ZRMToolManagerAPIDelegate {
public:
    virtual ~ZRMToolManagerAPIDelegate() = default;

    virtual void didEndReadyTool(ZRMAPIRequest*, ZRMAPIError*, const Json& /*root*/, ZRMAPIResultType) {}
    virtual void didEndSaleTool(ZRMAPIRequest*, ZRMAPIError*, const Json& /*root*/, ZRMAPIResultType) {}
};

/// The catalogue of all tools, and the player's tool box with its order, its ready slots and its selection. It sends
/// the ready slots and a sale to the server, but leaves it to the listener to apply the outcome.
class ZRMToolManager : public Object, public ZRMAPIResultDelegate {
public:
    static ZRMToolManager* sharedManager();
    static void purge();

    // The catalogue. Loading adds to it, and levels are taken only for tools already loaded.

    void loadMasterData(const Json& root);
    void loadMasterLevelData(const Json& root);
    int getMasterCount() const { return static_cast<int>(m_masters.size()); }
    ZRMToolMasterData* getMasterData(int toolId) const { return m_masters.find(toolId); }
    ZRMToolLevelMasterData* getMasterLevelData(int toolId, int level) const;
    /// Never below 1.
    int getMasterLevelMax(int toolId) const;
    /// From 1 up; 0 for null or a tool that the catalogue lacks.
    int getRareLevel(const ZRMToolData* tool) const;
    int getToolSaleValue(const ZRMToolData* tool) const;

    // The tool box, in the order in which it is shown.

    /// Replaces the tools and the ready slots. The caller then takes the snapshot, `setReadyToolsPrev`.
    void loadSelfData(const Json& root);
    int getToolSelfCount() const { return static_cast<int>(m_ownedTools.size()); }
    ZRMToolData* getSelfToolDataAtIndex(int index) const { return objectAt(m_ownedTools, index); }
    /// Also takes the tool out of the ready slots, as the server has.
    void removeToolData(ZRMToolData* tool);

    ZRMToolsSortType getSortType() const { return m_sortType; }
    /// False, with nothing changed, for `None` and for the current order.
    bool setSortType(ZRMToolsSortType type);
    void resort();

    // The ready slots, 1 to 5: the tools taken into battle.

    ZRMToolData* getReadyTool(int slot) const;
    /// Null empties the slot. A tool that stands in another slot stays there too.
    void setReadyTool(int slot, ZRMToolData* tool);
    /// The slot that holds the tool, 0 when none does.
    int getReadyToolIndex(const ZRMToolData* tool) const;
    bool isReadyTool(const ZRMToolData* tool) const { return getReadyToolIndex(tool) != 0; }
    /// Notes the slots as those that the server knows.
    void setReadyToolsPrev() { m_readySnapshot = m_readySlots; }
    /// Sends the slots under the loading overlay, unless the server knows them already. Always true.
    bool saveReadyData(ZRMToolManagerAPIDelegate* listener);

    // The selection for a sale, numbered from 1 in the order of choosing.

    void setSelect(int index, bool on);
    void setAllSelectOFF();
    int getSelectCound() const;
    ZRMToolData* getSelectTool(int number) const;
    /// Appends the selected tools in the order of their numbers.
    void getSelectTools(Array<ZRMToolData>& tools) const;
    int getSelectTotalKP() const;
    /// Sends the sale under the loading overlay.
    void saleSelectTools(ZRMToolManagerAPIDelegate* listener);
    void setAllSelectRemove();

    // The smith's two picks: first the base, second the material.

    void setSmithToolFirst(ZRMToolData* tool) { giveNumber(SmithBase, tool); }
    void resetSmithToolFirst() { giveNumber(SmithBase, nullptr); }
    ZRMToolData* getSmithToolFirst() const { return getSelectTool(SmithBase); }
    void setSmithToolSecond(ZRMToolData* tool) { giveNumber(SmithMaterial, tool); }
    void resetSmithToolSecond() { giveNumber(SmithMaterial, nullptr); }
    ZRMToolData* getSmithToolSecond() const { return getSelectTool(SmithMaterial); }

private:
    enum SmithPick { SmithBase = 1, SmithMaterial = 2 };
    using ReadySlots = std::map<int, Ref<ZRMToolData>>;

    /// Makes the tool, which may be null, the only one with that number.
    void giveNumber(int number, ZRMToolData* tool);
    void apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result) override;

    Dictionary<ZRMToolMasterData, int> m_masters;
    Array<ZRMToolData> m_ownedTools;
    ZRMToolsSortType m_sortType = ZRMToolsSortType::Kind;
    ReadySlots m_readySlots;
    ReadySlots m_readySnapshot;
};
