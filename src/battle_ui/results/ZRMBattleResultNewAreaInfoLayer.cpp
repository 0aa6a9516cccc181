/*
 * Sets up the title and the message first and adds the halo, icon, name and description only if
 * the battle has opened an area.
 */
#include "battle_ui/results/ZRMBattleResultNewAreaInfoLayer.h"

#include "battle_ui/results/BattleSpoils.h"
#include "map/ZRMMapAreaIconLayer.h"

namespace {

enum Tag { Back = 1, Icon, Title, Message, NamePlate, Description };

} // namespace

bool ZRMBattleResultNewAreaInfoLayer::init() {
    initWithPanel("zrm_r_result_newareastage_back.png", {.firstTag = 101, .backTag = Back});
    addTitle("zrm_r_result_newareainfo.png", Title);
    addHeadline(localized("message_collected_all_rare_item"), Message, 12, 240);

    ZRMAreaData* area = spoils::nextArea();
    // Still counts as success, so the dialog exists with just its title and message.
    if (!area) return true;

    const Vec2 spot = panelCentre() + Vec2{0, 20};
    addHalo(spot);
    // Here the map's icon is only a picture, so it takes no touches.
    addToPanel(scaled(ZRMMapAreaIconLayer::create(area), 0.7f), Icon, spot, Anchor::Centre)->setTouchEnable(false);
    // Area 3 gives the name ending in 03.
    const std::string plate = TVLStringUtil::fill("zrm_r_result_newarea_name_%02d", area->id);
    addToPanel(localizedSprite(plate), NamePlate, panelCentre() - Vec2{0, 50});
    addFootnote(area->description, Description, 242);
    return true;
}
