#pragma once

#include "app/ui/PopupFrame.h"

/// A popup that puts a question: a localized panel with two buttons side by side at its foot.
class PromptFrame : public PopupFrame {
protected:
    /// A button's localized picture key and its tag.
    struct Choice {
        const char* key;
        int tag;
    };

    bool initWithChoices(const std::string& panelKey, Choice left, Choice right, bool withCloseButton = false) {
        constexpr float spread = 53, y = 20;
        initWithPanel(localized(panelKey), {.closeButton = withCloseButton, .delay = 0.1f});
        addToPanel(localizedButton(left.key), left.tag, {panelCentre().x - spread, y}, Anchor::Centre);
        addToPanel(localizedButton(right.key), right.tag, {panelCentre().x + spread, y}, Anchor::Centre);
        return true;
    }
};
