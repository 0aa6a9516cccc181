#pragma once

#include <vector>

#include "api/Json.h"
#include "data/ZRMTreasureCategoryData.h"
#include "data/ZRMTreasureData.h"
#include "engine/core/Dictionary.h"

/// The treasure collection: the catalogue, how many of each treasure the player owns, and the marks on those won but
/// not yet looked at. The server knows nothing of the marks; they live in a file of their own. An id that the catalogue
/// lacks gives null, 0 or false, and changes nothing.
class ZRMTreasureManager : public Object {
public:
    static ZRMTreasureManager* sharedManager();
    static void purge();

    /// Loads the catalogue of a getTreasure.api answer, then the marks.
    void loadMasterData(const Json& root);
    /// Sets the owned counts that a getZorumaTreasure.api answer names.
    void loadSelfData(const Json& root);
    /// Counts a treasure just won, and marks it when it is the first of its kind.
    void addTreasure(int id);

    ZRMTreasureData* getTreasureData(int id) const { return m_treasures.find(id); }
    ZRMTreasureCategoryData* getCategoryData(int id) const { return m_categories.find(id); }
    ZRMTreasureCategoryData* getCategoryDataWithIndex(int position) const {
        return objectAt(m_categoryOrder, position);
    }

    // These count kinds of treasure, not pieces.
    int getCategoryCount() const { return static_cast<int>(m_categories.size()); }
    int getTreasureCount() const { return static_cast<int>(m_treasures.size()); }
    int getHaveTreasureCount() const;
    int getRareTreasureTypeNum(int /*categoryId*/) const { return 1; }
    int getRareTreasureTypeHaveNum(int categoryId) const;
    int getNormalTreasureTypeNum(int categoryId) const;
    int getNormalTreasureTypeHaveNum(int categoryId) const;

    bool isNewTreasure(int id) const;
    bool isNewCategory(int categoryId) const;
    /// The player has looked at the treasure: its mark goes.
    void showNewTreasure(int id);
    /// While off, nothing counts as new; the marks themselves stay.
    void setIsNewCheck(bool on) { m_isNewCheck = on; }
    void loadTreasureNewData();
    void saveTreasureNewData() const;

private:
    void loadCategory(const Json& row);
    void orderCategories();
    void mark(int id);

    Dictionary<ZRMTreasureData, int> m_treasures;
    Dictionary<ZRMTreasureCategoryData, int> m_categories;
    Array<ZRMTreasureCategoryData> m_categoryOrder;
    std::vector<int> m_newTreasures; ///< oldest mark first
    bool m_isNewCheck = true;
};
