/*
 * Builds the popup that shows a rate change. The direction of the change picks one Look, which
 * supplies the animation, the message and the arrow, so that these three agree. The old rate
 * stands to the left of the new one, and the arrow follows both.
 */
#include "battle_ui/results/ZRMBattleResultRateInfoLayer.h"

#include "battle_ui/results/BattleSpoils.h"
#include "data/ZRMStatusUtils.h"

namespace {

enum Tag { Title = 102, Animation, Message, RateBefore, RateAfter, Arrow };

// messageKey goes through localized; the other two are file names.
struct Look {
    const char* animation;
    const char* messageKey;
    const char* arrow;
};

constexpr Look Up{"flash/zrm_f_online_rate_up.sam", "message_rank_has_risen", "zrm_r_online_result_rate_up.png"};
constexpr Look Down{"flash/zrm_f_online_rate_down.sam", "message_rank_has_fallen", "zrm_r_online_result_rate_down.png"};

// The raw rate is not what is shown: it is converted to its display value first.
AtlasLabel* rateLabel(int rate) {
    return digitLabel(Digits::White, ZRMStatusUtils::getDispRateWithRate(rate));
}

} // namespace

bool ZRMBattleResultRateInfoLayer::init() {
    const spoils::Change rate = spoils::rate();
    // Whatever isRise doesn't count as a rise gets the look of a fall.
    const Look& look = rate.isRise() ? Up : Down;

    initWithPanel("zrm_r_online_result_rate_back.png");
    addTitle("zrm_r_online_result_rate_title.png", Title);
    addToPanel(loopingView(look.animation, "text", Animation), Animation, panelCentre() + Vec2{0, 3}, Anchor::Centre);
    addToPanel(boldLabel(localized(look.messageKey), 14, {.align = TextAlign::Centre}), Message,
               {panelCentre().x, panelSize().height - 38}, Anchor::Top);
    addToPanel(rateLabel(rate.before), RateBefore, {90, 50});
    addToPanel(rateLabel(rate.after), RateAfter, {220, 50});
    addToPanel(fileSprite(look.arrow), Arrow, {260, 50});
    return true;
}
