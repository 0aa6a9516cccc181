#pragma once

#include "api/Json.h"
#include "data/ZRMAreaData.h"
#include "data/ZRMStageData.h"
#include "engine/core/Dictionary.h"

/// The areas and stages of the normal family, by id and in the order in which they were loaded. The managers of the
/// boss, event and online families derive from it and differ only in the records they make of an answer's rows.
class ZRMStageManager : public Object {
public:
    static ZRMStageManager* sharedManager();
    static void purge();

    /// Loading replaces records one by one: those that the answer does not name stay.
    void loadAreaData(const Json& root);
    void loadStageData(const Json& root);
    /// Appends to the drop tables of the stages already loaded.
    void loadStageToolRatioData(const Json& root);

    ZRMAreaData* getArea(int id) const { return m_areas.find(id); }
    ZRMStageData* getStage(int id) const { return m_stages.find(id); }
    const Dictionary<ZRMAreaData, int>& getAreas() const { return m_areas; }
    const Dictionary<ZRMStageData, int>& getStages() const { return m_stages; }

    /// The area that the map has open, of any family; null on the overview.
    ZRMAreaData* getSelectArea() const { return m_selectArea; }
    void setSelectArea(ZRMAreaData* area) { m_selectArea = area; }

protected:
    /// A new record holding what is particular to the family; the loader fills in what all families share.
    virtual ZRMAreaData* createArea(const Json& row) const;
    virtual ZRMStageData* createStage(const Json& row) const;

    /// Reads what only stages fought against computer opponents for a treasure have.
    static ZRMStageData* readTreasureHunt(ZRMStageData* stage, const Json& row);

private:
    Dictionary<ZRMAreaData, int> m_areas;
    Dictionary<ZRMStageData, int> m_stages;
    Ref<ZRMAreaData> m_selectArea;
};
