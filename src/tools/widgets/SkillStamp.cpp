/*
 * Drops a skill's icon onto a cell and then fades in the figure that goes with it, if the skill
 * type has one. The constructor does both and starts their animations. For ConstantlyCount it also
 * keeps the number, which countDown lowers and writes back into the label.
 */
#include "tools/widgets/SkillStamp.h"

#include "app/ui/Widgets.h"
#include "battle/rules/BattleCodes.h"
#include "data/ZRMStatusUtils.h"
#include "data/ZRMToolLevelMasterData.h"
#include "engine/core/Files.h"

namespace {

enum Tag { Icon = 101, Figure };

// Times the icon's landing and also the delay of the figure, so the figure begins to appear just
// as the icon has come down.
constexpr float StampSeconds = 0.2f;

struct SkillFigure {
    std::string text;
    DigitAtlas digits;
    Vec2 offset{0, -5};
};

std::optional<SkillFigure> figureOf(const ZRMToolLevelMasterData& skill) {
    const std::string value = std::to_string(skill.value1);
    switch (static_cast<ZRMSkillType>(skill.type)) {
    case ZRMSkillType::Recovery: {
        // A negative value restores everything.
        const int gain = skill.value1 < 0 ? ZRMStatusUtils::getStr() : skill.value1;
        return SkillFigure{"+" + std::to_string(gain), {"zrm_r_tools_effect_01_num.png", {8, 19}, '+'}};
    }
    case ZRMSkillType::STRAttack: return SkillFigure{"-" + value, {"zrm_r_tools_effect_02_num.png", {9, 19}, '+'}};
    case ZRMSkillType::ConstantlyCount: return SkillFigure{value, {"zrm_r_tools_effect_14_num.png", {15, 35}, '+'}};
    case ZRMSkillType::ConstantlyLoop:
        return SkillFigure{value, {"zrm_r_tools_effect_15_num.png", {10, 22}, '+'}, {-10, -2}};
    default: return std::nullopt;
    }
}

std::string iconFile(int skillType) {
    const std::string pattern = TVLLocalizedString::isLanguageEnglish() ? localized("zrm_r_tools_effect_icon") : "";
    // The type is padded to two digits, so in the common pattern type 3 asks for
    // zrm_r_tools_effect_icon_03.png.
    return TVLStringUtil::fill(pattern.empty() ? "zrm_r_tools_effect_icon_%02d.png" : pattern, skillType);
}

} // namespace

SkillStamp::SkillStamp(const ZRMToolLevelMasterData* skill, Vec2 centre) {
    // Leaving here also leaves m_stabsLeft unset, so countDown has no effect on an empty stamp.
    if (!skill || !Files::exists(iconFile(skill->type))) return;

    using namespace act;
    // The icon starts invisible at ten times its size, shrinks to slightly too small while it
    // fades in, and springs back to full size.
    Sprite* icon = addTo(this, scaled(fileSprite(iconFile(skill->type)), 10), Icon, centre);
    icon->setOpacity(0);
    icon->run(sequence({spawn({scaleTo(StampSeconds, 0.9f), fadeIn(StampSeconds)}), scaleTo(0.01f, 1)}));
    addFigure(*skill, icon);
}

void SkillStamp::addFigure(const ZRMToolLevelMasterData& skill, const Node* icon) {
    const std::optional<SkillFigure> figure = figureOf(skill);
    if (!figure) return;
    // Set only when a figure is sure to follow, because countDown uses the label without checking
    // for it.
    if (static_cast<ZRMSkillType>(skill.type) == ZRMSkillType::ConstantlyCount) m_stabsLeft = skill.value1;

    Node* label = addTo(this, digitLabel(figure->digits, figure->text), Figure, icon->position() + figure->offset);
    // Long figures shrink to leave 8 of the icon's width free, and short ones are never enlarged.
    // An icon width of 60 and a label of 65 give 52 / 65 = 0.8.
    label->setScale(std::min(1.f, (icon->width() - 8) / label->width()));
    label->setOpacity(0);
    label->run(act::sequence({act::delay(StampSeconds), act::fadeIn(StampSeconds)}));
}

void SkillStamp::countDown() {
    if (m_stabsLeft) child<AtlasLabel>(Figure)->setText(std::to_string(--*m_stabsLeft));
}
