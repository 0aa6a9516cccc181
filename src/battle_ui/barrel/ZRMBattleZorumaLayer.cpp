#include "battle_ui/barrel/ZRMBattleZorumaLayer.h"

#include "app/ui/Widgets.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/barrel/BarrelPictures.h"

namespace {

constexpr Vec2 PrizeOffset{0, -45};

} // namespace

bool ZRMBattleZorumaLayer::init(const ZRMStageData* stage) {
    const std::string guest = barrel::guestPicture(stage, ZRMBattleManagerHelper::getManager()->getTreasure());
    if (!guest.empty()) {
        addFigure(guest);
        return true;
    }

    addFigure("zrm_r_taru_zoruma.png");
    addPicture(isOnlineBattle() ? "zrm_r_battle_online_trophy.png" : "zrm_r_battle_treasure.png",
               size().centre() + PrizeOffset);
    addPicture("zrm_r_taru_zoruma_hand.png", size().centre());
    return true;
}

void ZRMBattleZorumaLayer::addFigure(const std::string& file) {
    setSize(pictureSize(file));
    addPicture(file, size().centre());
}

void ZRMBattleZorumaLayer::addPicture(const std::string& file, Vec2 centre) {
    Sprite* picture = fileSprite(file);
    picture->setPosition(centre);
    addChild(picture);
}
