/*
 * Builds the popup for a newly opened stage: title and headline first, then the stage's map marker
 * over a halo, with its description as a footnote.
 */
#include "battle_ui/results/ZRMBattleResultNewStageInfoLayer.h"

#include "battle_ui/results/BattleSpoils.h"
#include "map/ZRMMapStageIconLayer.h"

namespace {

enum Tag { Title = 102, Message, Icon, Description };

} // namespace

bool ZRMBattleResultNewStageInfoLayer::init() {
    initWithPanel("zrm_r_result_newareastage_back.png");
    addTitle("zrm_r_result_newstageinfo.png", Title);
    addHeadline(localized("message_get_rare_treasure_unlock_new_area"), Message);

    ZRMStageData* stage = spoils::nextStage();
    // Without a next stage the popup still opens, with title and headline only.
    if (!stage) return true;

    const Vec2 spot = panelCentre() + Vec2{0, 20};
    addHalo(spot);
    addToPanel(ZRMMapStageIconLayer::create(stage, nullptr), Icon, spot, Anchor::Centre)->m_bTouchEnabled = false;
    addFootnote(stage->description, Description);
    return true;
}
