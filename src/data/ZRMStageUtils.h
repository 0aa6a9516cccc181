#pragma once

class ZRMAreaData;
class ZRMStageData;

enum class ZRMStageShowType { Locked = 0, Playable = 1 };

/// How the map draws an area.
enum class ZRMAreaShowType {
    Hidden = 0,
    Silhouette = 1, ///< still locked, but the area that leads into it is open
    Open = 2,       ///< has a playable stage that is not cleared yet
    Cleared = 3,
    Online = 4,
    Shop = 5,
    Boss = 6,
    Event = 7,
};

/// The player's progress through the stages. Nothing of it is stored: a stage is cleared once its rare treasure is
/// owned, and everything else follows from that. Where several stages fit, the first one loaded is the answer.
class ZRMStageUtils {
public:
    /// A stage that is unknown, or has no rare treasure to win, counts as cleared.
    static bool isClearStage(int stageId);
    static ZRMStageShowType getStageShowType(int stageId);
    /// The stage to clear before this one.
    static ZRMStageData* getStagePrev(int stageId);
    /// The stage that clearing this one opens.
    static ZRMStageData* getStageNext(int stageId);
    static ZRMStageData* getStageWithCategory(int categoryId);
    /// The area that leads into this one.
    static ZRMAreaData* getAreaPrev(int areaId);
    static ZRMAreaShowType getAreaShowType(const ZRMAreaData* area);

    // The same among the stages of the event.
    static bool isClearStageEvent(int stageId);
    static ZRMStageShowType getStageShowTypeEvent(int stageId);
    static ZRMStageData* getStagePrevEvent(int stageId);
    static ZRMStageData* getStageNextEvent(int stageId);
    static ZRMStageData* getStageWithCategoryEvent(int categoryId);
    static ZRMAreaData* getAreaPrevEvent(int areaId);
    static ZRMAreaShowType getAreaShowTypeEvent(const ZRMAreaData* area);

    static bool isCategoryEvent(int categoryId);
};
