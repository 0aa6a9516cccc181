#pragma once

#include "battle/rules/Hole.h"
#include "tavlo/TVLView.h"

/// The barrel in miniature, at the right edge of a battle. Its knob shows how far the view is scrolled, and after a
/// search skill a pulsing band marks the stretch in which the pirate hides.
class ZRMBattleMeterLayer : public TVLView {
public:
    enum Tag { Back = 1, Knob, Band };

    static ZRMBattleMeterLayer* create() { return make<ZRMBattleMeterLayer>(); }
    bool init() override;

    /// 0 is the foot of the barrel and 1 its top.
    void setMeter(float ratio);
    /// Shows a hint that covers so much of the barrel, unless a narrower one is shown. 100 takes the hint away.
    void setArea(float percent);
    /// Starts the band's pulse.
    static void setAnimArea(Node* band);

private:
    float usableHeight() const { return height() - 6; }
    float onlineBandCentre(float bandHeight) const;
    /// Anywhere that covers the pirate's row, so that the middle of the band gives nothing away.
    float randomBandCentre(float bandHeight) const;

    float m_hintArea = rules::WholeBarrel;
};
