#pragma once

#include "app/ui/ScreenView.h"
#include "data/ZRMTreasureData.h"

/// The one body of the normal and the rare cell of a category page: a treasure's picture and count, or the placeholder
/// of one that is not owned. It shows the data as they were when it was built; an unknown treasure leaves it empty.
class TreasureCell : public ScreenView {
protected:
    struct Look {
        const char* backFile;
        float pictureScale;
        float countFontSize;
    };

    enum Tag { AnimationTag = 1, BackTag, ButtonTag, CountTag, NewBadgeTag };

    bool initWithTreasure(int treasureId, const Look& look);
    /// The button that stands for a treasure that is owned.
    virtual TVLButtonView* createOwnedButton(const ZRMTreasureData* treasure);

    int m_treasureId = 0;
};
