#pragma once

class ZRMStageData;

/// What ties the treasures to the event and to the stages.
class ZRMTreasureUtils {
public:
    static bool isEventTreasure(int id);
    /// The normal stage that gives the category's treasures; null when none does.
    static ZRMStageData* getStageWithTreasureCategory(int categoryId);
    /// A category keeps its name secret until its stage can be played; those of the event never do.
    static bool isShowCategoryName(int categoryId);
};
