#pragma once

#include "tavlo/TVLButtonView.h"

/// A button that can wear a number badge, and that turns grey as a whole, badge and all, under the finger.
class ZRMMenuButton : public TVLButtonView {
public:
    static ZRMMenuButton* create(const std::string& file, TVLButtonViewDelegate* listener) {
        return make<ZRMMenuButton>(file, listener);
    }
    bool init(const std::string& file, TVLButtonViewDelegate* listener);

    /// No badge for a count below 1.
    void setBadge(int count);

private:
    enum Tag { BadgeTag, BadgeNumberTag };

    void showPressed(bool pressed) override;
};
