/*
 * Works the other menu and its dialogs through the driver, as a player would, except for entries
 * without a button in the list, whose event is called directly. Positions are taken from the
 * topmost `ListView`, less what the tab bar covers, and fixed waits let each page or dialog
 * arrive.
 */
#include "tests/support/OtherMenuSteps.h"

#include "app/ui/ListView.h"
#include "engine/scene/Director.h"
#include "engine/widget/EditBox.h"
#include "scenes/ZRMMenuButton.h"
#include "scenes/ZRMMenuScene.h"
#include "tests/support/Journey.h"

using Menu = ZRMOtherMenuLayer;

namespace {

/// What the tab bar leaves in sight of a part of the topmost list.
Rect inSight(const Rect& frame) {
    Rect shown = frame.intersection(Journey::find<ListView>()->worldFrame());
    const auto* hub = engine::Director::shared().runningScene()->child<ZRMMenuScene>(0);
    const float barTop = hub ? hub->tabBar()->worldFrame().top() : 0;
    // With the bar's top at 50, a part from 20 to 120 is left with 50 to 120.
    if (shown.y < barTop) shown = {shown.x, barTop, shown.width, shown.top() - barTop};
    return shown;
}

} // namespace

void scrollListTo(Driver& driver, const Node* node) {
    const Rect window = inSight(Journey::find<ListView>()->worldFrame());
    // The finger keeps 20 units from the lower edge and 60 from the upper, so a window 300 high
    // moves the list by drags of 220.
    const Vec2 low{window.x + 4, window.y + 20}, high = low + Vec2{0, window.height - 80};
    for (int drags = 0; drags < 30 && !window.contains(node->worldFrame().centre()); ++drags) {
        const float before = node->worldFrame().y;
        // Heights grow upwards, so a node below the window needs an upward drag.
        node->worldFrame().centre().y < window.y ? driver.drag(low, high) : driver.drag(high, low);
        driver.wait(0.5f);
        if (node->worldFrame().y == before) break; // the end of the list
    }
}

Node* buttonOfEntry(Menu::Entry entry) {
    return Journey::find<Menu>()->child<ListView>(1)->m_pView->childByTag(static_cast<int>(entry));
}

void chooseEntry(Driver& driver, Menu::Entry entry) {
    scrollListTo(driver, buttonOfEntry(entry));
    // The bar may cover part of the button, so the tap goes to the middle of what is left in
    // sight.
    driver.tap(inSight(buttonOfEntry(entry)->worldFrame()).centre());
    driver.wait(0.6f);
}

void chooseUnlistedEntry(Driver& driver, Menu::Entry entry) {
    // This button joins no list; it only carries the tag by which the menu is told the entry.
    ZRMMenuButton* unlisted = ZRMMenuButton::create(Menu::getMenuButtonFilenameByMenuType(entry), nullptr);
    unlisted->setTag(static_cast<int>(entry));
    Journey::find<Menu>()->buttonTouchUpInsideEvent(unlisted);
    driver.wait(0.6f);
}

void enterText(Driver& driver, const std::string& text) {
    driver.tap("EditBox");
    // Emptied first, so that the typed text does not join the old.
    Journey::find<EditBox>()->setText("");
    driver.type(text);
    driver.tap("zrm_r_tool_btn_ok");
    driver.wait(1);
}
