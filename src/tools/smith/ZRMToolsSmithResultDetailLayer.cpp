/*
 * Plays the hammering with the pictures of the two tools put into it, then swaps it for the
 * outcome: an animation, a balloon, a close button and rows for the tool. Playing starts in
 * didEndShowAnim, and makeResult follows when the composition section ends, when a tap cuts it
 * short, or at once when it can't be played. The presence of the close button is the state that
 * tells the two phases apart. The base, the mate and the result are read from the smith manager,
 * so they must be in place before the popup is created.
 */
#include "tools/smith/ZRMToolsSmithResultDetailLayer.h"

#include "app/ZRMSoundUtils.h"
#include "app/ui/Animations.h"
#include "engine/core/Files.h"

#include <array>

namespace {

enum Tag { Composition = 101, Success = 103, Miss, BadMiss, Broken, UpperRow, LowerRow, Mark, Balloon };

using ViewType = ZRMToolsDetailCellViewType;

/// How an outcome is shown.
struct Show {
    ZRMSmithResultType result;
    // Serves both as the node's tag in the panel and as the id that OnAnimSectionEnd gets back, so
    // it must differ from Composition.
    Tag animation;
    const char* file;
    const char* opening;
    const char* loop;
    const char* messageKey;
    Color color;
};

constexpr std::array Shows{
    Show{ZRMSmithResultType::Success, Success, "flash/zrm_f_smith_success.sam", "success_1", "success_2",
         "message_level_up", Color::Black},
    Show{ZRMSmithResultType::Nothing, Miss, "flash/zrm_f_smith_miss.sam", "miss_1", "miss_2", "message_nothing_change",
         Color::Black},
    Show{ZRMSmithResultType::Down, BadMiss, "flash/zrm_f_smith_badmiss.sam", "badmiss_1", "badmiss_2",
         "message_level_has_fall", layout::WarningColor},
    Show{ZRMSmithResultType::Broken, Broken, "flash/zrm_f_smith_broken.sam", "broken_1", "broken_2",
         "message_tool_broken", layout::WarningColor},
};

const ZRMSmithManager* smith() {
    return ZRMSmithManager::sharedManager();
}

// Gives None when there is no base. The code that builds the rows relies on this, as it uses the
// base without a check.
ZRMSmithResultType resultToShow() {
    const ZRMToolData* base = smith()->getBaseLastSelect();
    if (!base) return ZRMSmithResultType::None;
    const ZRMSmithResultType result = smith()->getLastResult();
    // A tool of the lowest level has no level to lose.
    const bool keptLevel = result == ZRMSmithResultType::Down && base->level == smith()->getBaseLevelBefore();
    // The base already has its new level here. A fall from 5 to 4 stays Down, but a Down that
    // began and ended at level 1 is shown as Nothing.
    return keptLevel ? ZRMSmithResultType::Nothing : result;
}

void showToolIn(AnimationNode* animation, const std::string& slot, const ZRMToolData* tool) {
    if (!tool) return;
    const std::string file = TVLStringUtil::fill("flash/zrm_r_tools_s/zrm_r_tool_s_%04d.png", tool->toolId);
    // Without a file of its own the tool leaves the animation's built-in picture in the slot.
    if (Files::exists(file)) animation->replacePicture(slot, file);
}

} // namespace

bool ZRMToolsSmithResultDetailLayer::init() {
    // The close button must wait for makeResult, because showsResult takes it as the sign that the
    // outcome is up.
    initWithPanel(emptyView(windowSize()), {.closeButton = false});
    child<TVLButtonView>(TouchSinkTag)->setDelegate(this);

    if (AnimationNode* composition = loadAnimation("flash/zrm_f_smith_composition.sam", Composition, this)) {
        showToolIn(composition, "zrm_f_smith_composition_91x92.png", smith()->getBaseLastSelect());
        showToolIn(composition, "zrm_f_smith_composition_91x92_2.png", smith()->getMateLastSelect());
        centreOn(addTo(panel(), composition, Composition), centre());
    }
    return true;
}

void ZRMToolsSmithResultDetailLayer::didEndShowAnim() {
    // A tap while the popup was still opening may have brought the outcome already, and a second
    // makeResult would add everything twice.
    if (showsResult()) return;
    auto* composition = panel()->child<AnimationNode>(Composition);
    // If the hammering can't play, no section end will ever arrive, so the outcome has to be
    // called up from here.
    if (!composition || !composition->play("composition")) return makeResult(true);

    for (const float blow : {1.1f, 1.6f}) after(blow, [this] { playSmith(); });
}

void ZRMToolsSmithResultDetailLayer::playSmith() {
    ZRMSoundUtils::getInstance()->playEffect_MenuSmith();
}

void ZRMToolsSmithResultDetailLayer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == Composition) return makeResult(true);
    for (const Show& show : Shows) {
        // When "success_1" ends, "success_2" takes over and repeats. Comparing the section keeps
        // the end of a loop from starting it again.
        if (id == show.animation && section == show.opening) panel()->child<AnimationNode>(id)->play(show.loop, true);
    }
}

void ZRMToolsSmithResultDetailLayer::makeResult(bool first) {
    panel()->removeChildByTag(Composition);

    // There is no panel to be seen, but the balloon and the close button stand as if there were.
    const float reach = pictureSize("zrm_r_common_detail_back.png").height / 2;
    // With a picture 300 high, the balloon is centred 170 above the middle and the close button
    // 190 below it.
    const float balloonY = centre().y + reach + 20;
    addCloseButton()->setY(centre().y - reach - 40);

    const auto show = std::ranges::find(Shows, resultToShow(), &Show::result);
    // None has no entry in Shows. The popup then gets an empty balloon and its close button, and
    // no row is built.
    if (show == Shows.end()) return addBalloon(commentBalloon("", Color::Black), Balloon, balloonY);

    // The opening plays once and OnAnimSectionEnd follows it with the loop. After a tap the loop
    // starts straight away and repeats by itself.
    const char* section = first ? show->opening : show->loop;
    playCentred(panel(),
                {.file = show->file, .section = section, .id = show->animation, .listener = this, .loop = !first},
                centre());
    addTools(show->result);
    addBalloon(commentBalloon(localized(show->messageKey), show->color), Balloon, balloonY);
}

void ZRMToolsSmithResultDetailLayer::addTools(ZRMSmithResultType result) {
    using namespace act;
    // Not null for the results that build rows, since a missing base has been turned into None.
    ZRMToolData* base = smith()->getBaseLastSelect();
    switch (result) {
    case ZRMSmithResultType::Success:
        addLevelChange("zrm_r_smith_success_arrow.png")
            ->run(repeatForever(sequence({easeOut(scaleTo(0.3f, 1.2f), 6), scaleTo(0.4f, 1)})));
        break;
    case ZRMSmithResultType::Down:
        // The arrow fades away over two seconds and is back at once, as fading in takes no time.
        addLevelChange("zrm_r_smith_down_arrow.png")->run(repeatForever(sequence({fadeOut(2), fadeIn(0)})));
        break;
    case ZRMSmithResultType::Nothing: addRow(base, ViewType::Plain, UpperRow, 0, Anchor::Centre); break;
    case ZRMSmithResultType::Broken: {
        const Node* row = addRow(base, ViewType::Highlighted, UpperRow, 0, Anchor::Centre);
        addToPanel(fileSprite("zrm_r_smith_broken_ic.png"), Mark, {centre().x, row->frame().top()}, Anchor::Top);
        break;
    }
    case ZRMSmithResultType::None: break;
    }
}

Node* ZRMToolsSmithResultDetailLayer::addRow(ZRMToolData* tool, ViewType view, int tag, float rise, Vec2 anchor) {
    auto* row = ZRMToolsDetailCellLayer::createWithType(tool, view);
    row->setDelegate(this);
    return addToPanel(row, tag, centre() + Vec2{0, rise}, anchor);
}

Node* ZRMToolsSmithResultDetailLayer::addLevelChange(const std::string& arrowFile) {
    ZRMToolData* base = smith()->getBaseLastSelect();
    // The tool box holds only the new level, so the upper row shows a stand-alone tool made from
    // the same id and the old level. After a rise from 5 to 6 it reads 5 and the lower row 6.
    addRow(ZRMToolData::create(base->toolId, smith()->getBaseLevelBefore()), ViewType::Highlighted, UpperRow, 2,
           Anchor::Bottom);
    addRow(base, ViewType::Plain, LowerRow, -15, Anchor::Top);
    // The upper row ends 2 above the centre and the lower one begins 15 below it, so 7 below is
    // about the middle of that gap.
    return addToPanel(fileSprite(arrowFile), Mark, centre() - Vec2{0, 7});
}

void ZRMToolsSmithResultDetailLayer::onTap(int tag) {
    // Once the outcome is up, further taps on the background do nothing.
    if (tag == TouchSinkTag && !showsResult()) makeResult(false);
    // The popup only reports the tap. Hiding it is up to the delegate, through hideWithResult.
    if (tag == CloseTag && m_delegate)
        m_delegate->onEventToolsSmithResult(this, ZRMToolsSmithResultDetailEventType::Close);
}

void ZRMToolsSmithResultDetailLayer::onEventToolsDetailCell(ZRMToolsDetailCellLayer* row,
                                                            ZRMToolsDetailCellEventType event) {
    if (m_delegate && event == ZRMToolsDetailCellEventType::Icon)
        m_delegate->onEventToolsSmithResultOnToolIcon(this, row);
}
