/*
 * Places the common pieces of the result panels by the panel's own size, so that they fit backs of
 * different sizes. Titles and headlines are measured down from the top edge, footnotes up from the
 * bottom, and all are centred across.
 */
#include "battle_ui/results/ResultDialog.h"

#include "app/ui/Animations.h"
#include "engine/core/Files.h"

namespace {

TextStyle onPlate(float width) {
    return {.box = {width, 50}, .align = TextAlign::Centre};
}

} // namespace

Sprite* treasurePicture(int treasureId) {
    const std::string file = TVLStringUtil::fill("zrm_r_treasure/zrm_r_treasure_%05d.png", treasureId);
    return Files::exists(file) ? fileSprite(file) : Sprite::create();
}

void ResultPanel::addTitle(const std::string& file, int tag) {
    addToPanel(fileSprite(file), tag, {panelCentre().x, panelSize().height - 10});
}

void ResultPanel::addHeadline(const std::string& text, int tag, float fontSize, float width) {
    addToPanel(messageLabel(text, fontSize, onPlate(width)), tag, {panelCentre().x, panelSize().height - 55});
}

void ResultPanel::addFootnote(const std::string& text, int tag, float width) {
    addToPanel(boldLabel(text, 13, onPlate(width)), tag, {panelCentre().x, 53});
}

void ResultPanel::addHalo(Vec2 position) {
    // The panel's first child is taken to be its back picture, so the panel has to be set up
    // before this is called.
    Node* back = panel()->children().front();
    playCentred(back, {.file = "flash/zrm_f_result_halo.sam", .section = "loop", .loop = true}, position);
}

TVLView* ResultPanel::loopingView(const std::string& file, const std::string& section, int id) {
    AnimationNode* animation = loadAnimation(file, id);
    // An empty view in place of null lets callers add the result without a check.
    if (!animation) return emptyView();

    TVLView* view = emptyView(shownSize(animation));
    view->m_bClip = true;
    addTo(view, animation, id)->play(section, true);
    return view;
}
