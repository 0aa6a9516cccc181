/*
 * Builds the popup of one treasure, moves it in and out, and keeps its animations running. The
 * holder of the picture is the fixed point: the texts are placed downwards from it, and show and
 * hide slide it while the rest fades. A treasure has either a still picture or a pair of
 * animations, content and frame, and the later steps tell the two cases apart by which nodes
 * exist. The popup must be in the scene before show, and hide ends by removing it.
 */
#include "menus/treasure/ZRMTreasureDetailLayer.h"

#include "app/ZRMAnimUtils.h"
#include "app/ui/Animations.h"
#include "data/ZRMTreasureManager.h"
#include "engine/core/Files.h"
#include "menus/treasure/TreasureLayout.h"
#include "tavlo/TVLStringUtil.h"

#include <fmt/format.h>

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr Size PictureSize{300, 250};
/// The opening of the frame.
constexpr Size ContentSize{233, 180};
// Half of 233 is 116.5, so the opening is centred sideways; it reaches from -95 to 85, which puts
// its middle 5 below the holder's origin.
constexpr Vec2 ContentCorner{-116.5f, -95};

std::string contentFile(int treasureId) {
    // The name with five digits goes first, then the one with three: treasure 7 is looked up as
    // 00007 and falls back to 007. The fallback is returned without a check that it exists.
    const std::string file = fmt::format("flash/zrm_f_treasure_detail_content_{:05}.sam", treasureId);
    return Files::exists(file) ? file : fmt::format("flash/zrm_f_treasure_detail_content_{:03}.sam", treasureId);
}

std::string frameFile(int treasureId) {
    // Event treasures share one frame, while the others have a frame for each id.
    if (ZRMTreasureUtils::isEventTreasure(treasureId)) return "flash/zrm_f_treasure_detail_frame_local.sam";
    return fmt::format("flash/zrm_f_treasure_detail_frame_{:05}.sam", treasureId);
}

} // namespace

bool ZRMTreasureDetailLayer::init(int treasureId) {
    setSize(windowSize());
    // A tap on the overlay does nothing: onTap has no case for it, and tapSound and the touch
    // effect are switched off for it.
    TVLButtonView* overlay = add(fileButton("zrm_r_overlay.png"), Overlay, {0, height()}, Anchor::TopLeft);
    overlay->setTouchDownEffectEnable(false);
    overlay->setZ(Panel - 1);
    add(fileButton("zrm_r_common_btn_close.png"), CloseButton, centre() - Vec2{0, 198}, Anchor::Bottom);

    TVLView* panel = add(emptyView(), Panel);
    m_holder = addTo(panel, emptyView(PictureSize), Holder, centre() + Vec2{0, 64});
    const ZRMTreasureData* data = ZRMTreasureManager::sharedManager()->getTreasureData(treasureId);
    // An unknown treasure leaves a popup with only the overlay and the close button. The holder is
    // made before this point because show and hide use it in any case.
    if (!data) return true;

    if (data->flash) {
        addAnimations(treasureId);
    } else {
        addTo(m_holder, fileSprite(fmt::format("zrm_r_treasure/zrm_r_treasure_detail_{:05}.png", treasureId)), Picture);
    }
    addTexts(panel, data);
    return true;
}

void ZRMTreasureDetailLayer::addAnimations(int treasureId) {
    TVLView* opening = addTo(m_holder, emptyView(ContentSize), ContentView, ContentCorner);
    opening->m_bClip = true;
    m_content = addTo(opening, loadAnimation(contentFile(treasureId), ContentAnimation, this), Content);
    m_frame = addTo(m_holder, loadAnimation(frameFile(treasureId), FrameAnimation, this), Frame);
    // Either animation may be missing, so both pointers are tested before use, here and in
    // playOpening.
    if (m_frame) centreOn(m_frame, {0, 5});
    addTo(m_holder, touchArea(ContentSize), ReplayArea, ContentCorner);
    playOpening();
}

void ZRMTreasureDetailLayer::addTexts(Node* panel, const ZRMTreasureData* data) {
    const float middle = centre().x;
    // The holder sits 64 above the centre and the picture is 250 high, so the name's line is at 64
    // - 125 - 8, or 69 below the centre.
    const float nameY = m_holder->position().y - PictureSize.height / 2 - 8;
    // The overlay alone lets too much of the page show through the small print.
    addTo(panel, fileSprite("zrm_r_treasure_detail_text_back.png"), TextBack, {middle, nameY + 15}, Anchor::Top);
    const float platesTop = addTo(panel, boldLabel(data->name, 15), Text, {middle, nameY})->frame().y - 4;

    // Puts a number at the right end of its plate and returns the plate's frame, from which the
    // description below is hung.
    const auto addFigure = [&](Sprite* picture, float x, Vec2 anchor, int number) {
        const Rect plate = addTo(panel, picture, Text, {x, platesTop}, anchor)->frame();
        AtlasLabel* digits = digitLabel(Digits::White, TVLStringUtil::moneyFormat(number));
        addTo(panel, digits, Text, {plate.right() - 5, plate.centre().y}, Anchor::Right);
        return plate;
    };
    addFigure(fileSprite("zrm_r_treasure_detail_exp_back.png"), middle - 10, Anchor::TopRight, data->exp);
    const Rect count = addFigure(localizedSprite("zrm_r_common_num_back"), middle + 10, Anchor::TopLeft, data->count);

    const TextStyle style{.box = {280, 100}, .verticalAlign = VerticalAlign::Top};
    addTo(panel, boldLabel(data->description, 10, style), Text, {middle, count.y - 8}, Anchor::Top);
}

void ZRMTreasureDetailLayer::show() {
    ZRMAnimUtils::fadeChildren(this, FadeSeconds, true);
    // This has to follow fadeChildren, whose fade would otherwise take the picture along; it is to
    // drop in at full opacity.
    if (Node* picture = m_holder->childByTag(Picture)) {
        picture->stopAllActions();
        picture->setOpacity(255);
    }
    // The holder starts half its height above the window's top edge, 125 for a height of 250, so
    // that none of it shows yet.
    ZRMAnimUtils::showIconSlideFromTopAnim(m_holder, 0, aboveWindow(), m_holder->position());
}

void ZRMTreasureDetailLayer::hide() {
    ZRMAnimUtils::fadeChildren(this, FadeSeconds, false);
    if (Node* picture = m_holder->childByTag(Picture)) picture->stopAllActions();
    ZRMAnimUtils::hideIconSlideToTopAnim(m_holder, 0, m_holder->position(), aboveWindow(),
                                         act::call([this] { removeFromParent(); }));
    // The popup lives on until the slide ends, and a second tap on the close button in that time
    // would start hide again.
    child<TVLView>(CloseButton)->m_bTouchEnabled = false;
    m_holder->m_bTouchEnabled = false;
}

void ZRMTreasureDetailLayer::playOpening() {
    if (m_content) m_content->play(treasure::OpeningSection);
    if (m_frame) m_frame->play(treasure::OpeningSection);
}

void ZRMTreasureDetailLayer::onTap(int tag) {
    if (tag == CloseButton) hide();
    if (tag == ReplayArea) playOpening();
}

void ZRMTreasureDetailLayer::OnAnimSectionEnd(int id, const std::string& section) {
    // The two animations end their sections independently, so the id decides which of them goes
    // on.
    treasure::loopAfterOpening(id == ContentAnimation ? m_content : m_frame, section);
}
