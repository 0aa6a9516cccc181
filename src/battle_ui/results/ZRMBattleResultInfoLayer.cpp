/*
 * Runs the opening of the chest as a chain of timers: init() waits a moment, addResultAnim()
 * builds the contents above the window and drops them in, and after the suspense the chest opens
 * while the KP count up. The close button is unlocked by a timer of its own. All that moves hangs
 * under m_content, so the drop and the exit each move one node. opening() is asked again at each
 * stage, so the treasure must not change while the dialog is up.
 */
#include "battle_ui/results/ZRMBattleResultInfoLayer.h"

#include "app/ZRMSoundUtils.h"
#include "app/ui/Animations.h"
#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "battle_ui/barrel/BarrelPictures.h"
#include "battle_ui/results/BattleSpoils.h"
#include "engine/core/Files.h"

namespace {

enum Tag { Overlay = 1, Content, Reveal = 21, Close, ToolsBack, ToolCount, KPBack, KP };

/// One way to open the chest: a section that plays once, and the one that loops after it.
struct Opening {
    const char* section;
    const char* loop;
    // Has to fit the length of the section, because the close button is unlocked by this time and
    // not by the animation's end.
    float seconds;
};

constexpr Opening Normal{"normal", "normal_roop", 1.3f};
constexpr Opening Rare{"rare", "rare_loop", 4};

/// From the making of the contents until the chest starts to open.
constexpr float Suspense = 2;
// The whole count takes 50 steps of 0.025 s, or 1.25 s, whatever the amount.
constexpr int CountUpSteps = 50;
constexpr float CountUpInterval = 0.025f;

constexpr int ToolSlots = 4;
// The animation's tool slots are numbered from 2, so the four tools go to slots 2 to 5. Further
// tools appear only in the count.
constexpr int FirstToolSlot = 2;
constexpr Color WaitingTint{110, 110, 110};

const Opening& opening() {
    return spoils::treasure() && spoils::treasure()->rare ? Rare : Normal;
}

std::string toolFile(int toolId) {
    return barrel::toolIconPicture(toolId, "flash/");
}

std::string prizeFile() {
    const ZRMTreasureData* treasure = spoils::treasure();
    // Without a treasure the prize is the tool won from the boss.
    if (!treasure) return toolFile(ZRMBattleManagerHelper::getToolIDBossBattleGet());
    return TVLStringUtil::fill("flash/zrm_r_treasure/zrm_r_treasure_%05d.png", treasure->id);
}

/// The server may name something that the game has no picture of.
void fillSlot(AnimationNode* reveal, const std::string& slot, const std::string& file) {
    if (!file.empty() && Files::exists(file)) reveal->replacePicture(slot, file);
}

} // namespace

bool ZRMBattleResultInfoLayer::init() {
    setSize(windowSize());
    add(TVLButtonView::buttonWithFile("zrm_r_overlay.png", nullptr), Overlay)->setTouchDownEffectEnable(false);
    // Starts one window height up, out of sight.
    m_content = add(emptyView(size()), Content, {0, height()});
    after(0.25f, [this] { addResultAnim(); });
    return true;
}

void ZRMBattleResultInfoLayer::addResultAnim() {
    addReveal();
    addTallies();
    // Drops 20 below its place and then settles back. With the delay this takes 0.7 s, so the
    // chest is at rest well before it opens.
    m_content->run(act::sequence(
        {act::delay(0.2f), act::easeIn(act::moveTo(0.3f, {0, -20})), act::easeOut(act::moveTo(0.2f, {}))}));
    after(Suspense, [this] {
        playResultAnim();
        startCountUp();
    });
    // Counted from now: 3.3 s for a normal treasure, 6 s for a rare one.
    after(Suspense + opening().seconds, [this] { enableCloseButton(); });
}

void ZRMBattleResultInfoLayer::addReveal() {
    // The normal section serves only to have a shut chest to pause on. playResultAnim() starts the
    // section that fits the prize.
    const AnimationCue cue{"flash/zrm_f_battle_result_info.sam", Normal.section, Reveal, this};
    AnimationNode* reveal = playCentred(m_content, cue, centre());
    if (reveal) {
        reveal->pause(); // on the shut chest
        fillSlot(reveal, "zrm_f_battle_result_info_210x210.png", prizeFile());
        for (int i = 0; i < ToolSlots && i < std::ssize(spoils::tools()); ++i) {
            fillSlot(reveal, TVLStringUtil::fill("zrm_f_battle_result_info_150x150_%d.png", FirstToolSlot + i),
                     toolFile(spoils::tools()[i]->toolId));
        }
    }

    // Without the animation the button stands at the bottom of the window, so the dialog can still
    // be closed.
    const Vec2 foot{centre().x, reveal ? reveal->position().y : 0};
    auto* close = addTo(m_content, fileButton("zrm_r_battle_result_info_close.png"), Close, foot, Anchor::Bottom);
    close->setTouchEnable(false);
    close->setColor(WaitingTint);
}

void ZRMBattleResultInfoLayer::addTallies() {
    const auto addFigure = [this](const Node* back, std::int64_t number, Tag tag) {
        // The figure is anchored by its right end, 10 inside the edge of its back, so it grows to
        // the left as the KP gain digits.
        const Vec2 end = back->frame().centre() + Vec2{back->width() / 2 - 10, -2};
        return addTo(m_content, digitLabel(Digits::BattleResult, number), tag, end, Anchor::Right);
    };
    const Vec2 gap{10, 0};
    const Node* toolsBack = addTo(m_content, fileSprite("zrm_r_battle_result_info_tool_back.png"), ToolsBack,
                                  centre() - gap, Anchor::Right);
    const Node* kpBack =
        addTo(m_content, fileSprite("zrm_r_battle_result_info_kp_back.png"), KPBack, centre() + gap, Anchor::Left);
    addFigure(toolsBack, std::ssize(spoils::tools()), ToolCount);
    addFigure(kpBack, 0, KP)->setScale(0.8f);
}

void ZRMBattleResultInfoLayer::playResultAnim() {
    if (auto* reveal = m_content->child<AnimationNode>(Reveal)) reveal->play(opening().section);
}

void ZRMBattleResultInfoLayer::OnAnimSectionEnd(int /*id*/, const std::string& section) {
    // The end of the looping section has another name and is ignored here.
    if (section == opening().section) m_content->child<AnimationNode>(Reveal)->play(opening().loop, true);
}

void ZRMBattleResultInfoLayer::startCountUp() {
    m_targetKP = ZRMBattleManagerHelper::getManager()->getKP();
    // The label already shows 0, and nothing is counted or heard.
    if (m_targetKP == 0) return;
    run(act::repeat(act::sequence({act::call([this] { countup(); }), act::delay(CountUpInterval)}), CountUpSteps));
}

void ZRMBattleResultInfoLayer::countup() {
    ++m_countUpStep;
    // Multiplying before dividing makes the last step exact: 1234 KP shows 24, then 49, and at
    // step 50 the full 1234. The coin sounds on every second step, 25 times in all.
    m_content->child<AtlasLabel>(KP)->setText(TVLStringUtil::moneyFormat(m_targetKP * m_countUpStep / CountUpSteps));
    if (m_countUpStep % 2 == 0) ZRMSoundUtils::getInstance()->playEffect_MenuCoin();
}

void ZRMBattleResultInfoLayer::enableCloseButton() {
    auto* close = m_content->child<TVLButtonView>(Close);
    close->setTouchEnable(true);
    close->setColor(Color::White);
}

void ZRMBattleResultInfoLayer::onTap(int tag) {
    if (tag == Close && m_delegate) m_delegate->onEventBattleResultInfo(this, ResultEvent::Closed);
}

void ZRMBattleResultInfoLayer::hideWithAnim() {
    constexpr float Seconds = 0.3f;
    child<TVLButtonView>(Overlay)->getSprite()->run(act::fadeOut(Seconds));
    // Keeps the close button from reporting again while the dialog leaves.
    m_content->m_bTouchEnabled = false;
    m_content->run(act::easeIn(act::moveTo(Seconds, {0, height()}), 5));
    // Slightly longer than the 0.3 s of the fade and the move, so both are finished when the
    // dialog goes.
    after(0.4f, [this] { removeThis(); });
}
