/*
 * Supplies the building blocks from which a stage popup puts its panel together. `initWithStage`
 * must run first, since it stores the stage that the text and KP pieces read and creates the panel
 * that the pieces are placed on.
 */
#include "map/popups/StagePopup.h"

#include "map/StagePlates.h"
#include "tavlo/TVLStringUtil.h"

namespace {

/// The popups advertise twice the stage's own figure.
constexpr std::int64_t ShownKPFactor = 2;

} // namespace

void StagePopup::initWithStage(ZRMStageData* stage, const TopRow& row) {
    m_stage = stage;
    initWithPanel("zrm_r_common_detail_back.png", {.delay = 0.1f});

    // Both plates hang from the centre line: with the default row the name ends 5 left of it and
    // the heading starts 5 right of it.
    const float middle = panelCentre().x;
    const float top = panelSize().height - 5;
    addToPanel(localizedSprite(namePlateKey(stage)), StageName, {middle + row.nameEnd, top}, Anchor::TopRight);
    addToPanel(localizedSprite(row.headingKey), Heading, {middle + row.headingStart, top}, Anchor::TopLeft);
}

Rect StagePopup::addStoryFrame(const std::string& key) {
    return addToPanel(localizedSprite(key), StoryFrame, panelCentre() + Vec2{0, 15})->frame();
}

void StagePopup::addStoryText(float fontSize, Size box, Vec2 centre) {
    const TextStyle style{.box = box, .align = TextAlign::Centre, .color = Color::Black};
    addToPanel(messageLabel(m_stage->description, fontSize, style), StoryText, centre);
}

// The holder is as wide as number, gap and unit together, so centring it centres the pair and not
// just the number. A `kpval` of 1500 is shown as 3000; the 64-bit factor makes the product 64-bit
// too.
void StagePopup::addKP(float scale, Vec2 centre) {
    AtlasLabel* number = digitLabel(Digits::Story, TVLStringUtil::moneyFormat(m_stage->kpval * ShownKPFactor));
    Sprite* unit = fileSprite("zrm_r_ready_story_kp.png");

    TVLView* holder = emptyView();
    addTo(holder, scaled(number, scale), Node::NoTag, {0, 0}, Anchor::Left);
    addTo(holder, scaled(unit, scale), Node::NoTag, {number->frame().right() + 5, 0}, Anchor::Left);
    holder->setSize({unit->frame().right(), 0});
    addToPanel(holder, KP, centre, Anchor::Centre);
}

void StagePopup::addBattleButton() {
    TVLButtonView* button = fileButton("zrm_r_main_btn_battle.png");
    addToPanel(button, BattleButton, {panelCentre().x, 30}, Anchor::Bottom);
    // Only the picture pulses, between full size and 1.1 times that, so the button node itself
    // keeps its scale.
    if (Node* picture = button->getSprite()) {
        picture->run(act::repeatForever(act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1)})));
    }
}
