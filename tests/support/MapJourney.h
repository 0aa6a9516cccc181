#pragma once

#include "tests/support/Journey.h"

class ZRMMapLayer;

/// A journey that finds its way about the map by touch. Its steps start from wherever on the map the player is, with no
/// popup open, and take areas and stages of any family.
class MapJourney : public Journey {
protected:
    using Journey::Journey;

    static ZRMMapLayer* map();

    /// Goes back to the overview, unless it is on show, and waits until the areas have landed.
    void showOverview();
    /// Drags the area into sight and taps it.
    void tapArea(int areaId);
    /// The same, and waits until its stages have landed.
    void openArea(int areaId);
    /// Opens the stage's area, taps the stage and gives its popup the time to arrive.
    void openStage(int stageId);
    /// The same, and taps the popup's battle button.
    void challengeStage(int stageId);

    /// The stages that the open area shows.
    static std::vector<int> shownStages();

private:
    template <class Icon>
    void untilLanded();
    void dragIntoSight(const Node* icon);
};
