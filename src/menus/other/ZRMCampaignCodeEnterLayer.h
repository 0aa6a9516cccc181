#pragma once

#include "app/ui/TextEntryFrame.h"

class ZRMCampaignCodeEnterLayer;

class ZRMCampaignCodeEnterLayerDelegate {
public:
    /// The listener redeems the code, and closes the dialog when the server has answered.
    virtual void onCampaignDecision(ZRMCampaignCodeEnterLayer* /*dialog*/, std::string /*code*/) {}

protected:
    ~ZRMCampaignCodeEnterLayerDelegate() = default;
};

/// The dialog in which the player types a campaign code. OK with nothing typed closes it.
class ZRMCampaignCodeEnterLayer : public TextEntryFrame {
public:
    static ZRMCampaignCodeEnterLayer* create(Vec2 point = {}) { return make<ZRMCampaignCodeEnterLayer>(point); }
    bool init(Vec2 point) { return initWithHeading(localized("zrm_r_menu_other_campaign"), OKTag, point); }

    void setDelegate(ZRMCampaignCodeEnterLayerDelegate* listener) { m_delegate = listener; }

private:
    static constexpr int OKTag = 103;

    void onTap(int /*tag*/) override {
        if (enteredText().empty()) return hideWithAnim();
        if (trimEnteredText() && m_delegate) m_delegate->onCampaignDecision(this, enteredText());
    }

    ZRMCampaignCodeEnterLayerDelegate* m_delegate = nullptr;
};
