#pragma once

#include "tavlo/TVLView.h"

class ZRMStageData;

/// Whoever sits in the barrel: the pirate with the battle's prize in his hands, or a boss. It is only a picture, which
/// the barrel view places and moves.
class ZRMBattleZorumaLayer : public TVLView {
public:
    static ZRMBattleZorumaLayer* create(const ZRMStageData* stage) { return make<ZRMBattleZorumaLayer>(stage); }
    bool init(const ZRMStageData* stage);

private:
    void addFigure(const std::string& file);
    void addPicture(const std::string& file, Vec2 centre);
};
