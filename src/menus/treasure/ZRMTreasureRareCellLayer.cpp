#include "menus/treasure/ZRMTreasureRareCellLayer.h"

#include "app/ui/Animations.h"
#include "menus/treasure/TreasureLayout.h"

#include <fmt/format.h>

bool ZRMTreasureRareCellLayer::init(int treasureId) {
    return initWithTreasure(treasureId,
                            {.backFile = "zrm_r_treasure_rare_back.png", .pictureScale = 1, .countFontSize = 15});
}

TVLButtonView* ZRMTreasureRareCellLayer::createOwnedButton(const ZRMTreasureData* data) {
    const AnimationCue cue{.file = fmt::format("flash/zrm_f_treasure_icon_{:05}.sam", data->id),
                           .section = treasure::OpeningSection,
                           .id = AnimationTag,
                           .listener = this};
    const AnimationNode* icon = data->flash ? playCentred(this, cue, centre()) : nullptr;
    return icon ? touchArea(shownSize(icon)) : TreasureCell::createOwnedButton(data);
}

void ZRMTreasureRareCellLayer::OnAnimSectionEnd(int id, const std::string& section) {
    treasure::loopAfterOpening(child<AnimationNode>(id), section);
}

void ZRMTreasureRareCellLayer::onTap(int /*tag*/) {
    if (m_delegate) m_delegate->didSelectRareCell(m_treasureId);
}
