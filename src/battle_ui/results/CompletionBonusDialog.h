#pragma once

#include "battle_ui/results/ResultDialog.h"

/// The one design of the two bonus dialogs: what has been completed, a magic knife, and how many of them that pays.
template <class Delegate>
class CompletionBonusDialog : public ResultDialog<Delegate> {
protected:
    struct Tags {
        int completion;
        int bonus;
        int knife;
    };

    bool initWithBonus(const std::string& completion, int knives, Tags tags) {
        const std::string bonus = localized("message_bonus_knives1") + std::to_string(knives) +
                                  localized("message_bonus_knives2") + localized("message_bonus_knives3");
        this->initWithPanel("zrm_r_result_completebonus.png");
        this->addHeadline(completion, tags.completion);
        this->addFootnote(bonus, tags.bonus);
        this->addHalo(this->panelCentre());
        this->addToPanel(scaled(fileSprite("zrm_r_result_completebonus_mk.png"), 0.7f), tags.knife,
                         this->panelCentre());
        return true;
    }
};
