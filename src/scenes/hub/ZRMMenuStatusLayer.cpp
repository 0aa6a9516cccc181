/*
 * Shows the player's status as labels and pictures that are found again by tag, so that a later
 * change only swaps their contents. init lays out the bar and fills it from the shared status
 * manager, while the stamina labels do not exist until displayStamina adds them. The manager's
 * notices arrive through refresh and changeKP, which both run update; the second also floats the
 * difference near the KP number.
 */
#include "scenes/hub/ZRMMenuStatusLayer.h"

#include "app/ZRMAnimUtils.h"
#include "data/ZRMStatusUtils.h"

#include <fmt/format.h>

namespace {

constexpr float Small = 0.8f;
constexpr float KPFieldWidth = 60;
constexpr int PopZ = 100;

/// The English captions are laid out differently.
float byLanguage(float japanese, float english) {
    return TVLLocalizedString::isLanguageEnglish() ? english : japanese;
}

} // namespace

ZRMMenuStatusLayer::ZRMMenuStatusLayer() {
    m_source->registDelegate(this);
}

ZRMMenuStatusLayer::~ZRMMenuStatusLayer() {
    // This cancels with the manager that was registered with, not with whatever sharedManager
    // would return now. Once that manager is gone the weak reference is null, and nothing is left
    // to cancel.
    if (m_source) m_source->cancelDelegate(this);
}

bool ZRMMenuStatusLayer::init() {
    // The bar takes its size from the background, so this comes first: the top line below is
    // placed at height().
    setSize(addTo(this, localizedSprite("zrm_r_menu_status_back_f2p"), Back, {}, Anchor::BottomLeft)->size());
    const TextStyle nameStyle{.box = {130, 15}, .verticalAlign = VerticalAlign::Bottom};
    addTo(this, messageLabel("", 12, nameStyle), Nickname, {83, 51}, Anchor::BottomLeft);
    addNumber(Digits::Yellow, Level, {85, 30});
    addNumber(Digits::White, ShortExp, {byLanguage(165, 145), 31}, Small);
    addNumber(Digits::White, Str, {237, 31}, Small);
    AtlasLabel* kp = addNumber(Digits::Yellow, KP, {310, 53}, Small);
    addNumber(Digits::White, Rate, {313, 30});
    addTo(this, Sprite::create(), Meter, {3, 29}, Anchor::BottomLeft);
    addTo(this, fileSprite("zrm_r_main_line.png"), TopLine, {0, height()}, Anchor::TopLeft);

    const ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    // update() uses the meter and the nickname without a null test, so it can run only after both
    // have been added. It also gives the empty meter sprite its picture.
    update();
    setNumber(ShortExp, TVLStringUtil::moneyFormat(status->getshortExp()));
    // A long number is shrunk to fit the field: a width of 100 gives a scale of 0.6, while
    // anything up to 75 keeps the usual 0.8.
    kp->setScale(std::min(Small, KPFieldWidth / kp->width()));
    displayMagicKnifeNum(status->getMagicKnifeCount());
    return true;
}

AtlasLabel* ZRMMenuStatusLayer::addNumber(const DigitAtlas& digits, Tag tag, Vec2 position, float scale) {
    // An old label with this tag goes first, so the display methods can be called repeatedly
    // without stacking labels.
    removeChildByTag(tag);
    return addTo(this, scaled(digitLabel(digits, ""), scale), tag, position, Anchor::BottomRight);
}

void ZRMMenuStatusLayer::setNumber(Tag tag, const std::string& text) {
    // A number that has no label yet is skipped, so updateStamina does nothing when it is called
    // before displayStamina.
    if (auto* label = child<AtlasLabel>(tag)) label->setText(text);
}

void ZRMMenuStatusLayer::update() {
    const ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    setNumber(Level, std::to_string(status->getlevel()));
    setNumber(ShortExp, std::to_string(status->getshortExp()));
    setNumber(Str, std::to_string(ZRMStatusUtils::getStr()));
    setNumber(KP, TVLStringUtil::moneyFormat(status->getKP()));
    setNumber(Rate, std::to_string(ZRMStatusUtils::getDispRate()));
    child<Sprite>(Meter)->setPicture(getLevelMeterFileName());
    child<Label>(Nickname)->setText(status->getName());
}

void ZRMMenuStatusLayer::displayStamina(int stamina, int minutes, int seconds) {
    addNumber(Digits::Yellow, Stamina, {85, 8});
    addNumber(Digits::Yellow, StaminaTime, {byLanguage(205, 175), 8});
    updateStamina(stamina, minutes, seconds);
}

void ZRMMenuStatusLayer::updateStamina(int stamina, int minutes, int seconds) {
    setNumber(Stamina, std::to_string(stamina));
    // 4 minutes and 5 seconds become "4:05". Seconds below zero are shown as 00; the minutes are
    // not limited.
    setNumber(StaminaTime, fmt::format("{}:{:02}", minutes, std::max(seconds, 0)));
}

void ZRMMenuStatusLayer::displayMagicKnifeNum(std::int64_t count) {
    addNumber(Digits::Yellow, MagicKnives, {314, 10}, Small);
    updateMagicKnifeNum(count);
}

void ZRMMenuStatusLayer::updateMagicKnifeNum(std::int64_t count) {
    setNumber(MagicKnives, TVLStringUtil::moneyFormat(count));
}

void ZRMMenuStatusLayer::refresh() {
    update();
    displayMagicKnifeNum(ZRMStatusManager::sharedManager()->getMagicKnifeCount());
}

void ZRMMenuStatusLayer::changeKP(int delta) {
    update();
    // Without a difference the numbers are still refreshed, but nothing pops up.
    if (delta == 0) return;

    const Node* kp = childByTag(KP);
    AtlasLabel* pop = digitLabel(Digits::Yellow, (delta > 0 ? "+" : "") + TVLStringUtil::moneyFormat(delta));
    // The KP label is placed by its lower right corner, so half its drawn width leads back to its
    // middle: a width of 50 is drawn 40 wide at 0.8, and the pop starts 20 to the left of the
    // corner.
    pop->setPosition(kp->position() + Vec2{-kp->width() * Small / 2, 6 - pop->height()});
    addChild(pop, PopZ);
    if (delta > 0) {
        ZRMAnimUtils::plusStatusAtls(pop, true);
    } else {
        ZRMAnimUtils::minusStatusAtls(pop, true);
    }
}

// Turns the progress within the current level into one of eleven pictures, 00 to 10. With 250
// points between two levels and 60 still to go, a step is 25 and (250 - 60) / 25 gives 7, so the
// name ends in "exp07.png".
std::string ZRMMenuStatusLayer::getLevelMeterFileName() {
    constexpr std::int64_t Steps = 10;
    const int level = ZRMStatusManager::sharedManager()->getlevel();
    std::int64_t filled = 0;
    // The upper limit keeps level + 1 from overflowing. A level outside the range shows the empty
    // meter.
    if (level >= 1 && level < std::numeric_limits<int>::max()) {
        const std::int64_t span = ZRMStatusUtils::getExpWithLevel(level + 1) - ZRMStatusUtils::getExpWithLevel(level);
        // With fewer than ten points between the levels, span / Steps would be 0 and the division
        // would fail, so the meter stays empty.
        if (span >= Steps) filled = (span - ZRMStatusUtils::getNextExp()) / (span / Steps);
    }
    // The step is rounded down, which can give more than ten: a span of 19 with 1 to go makes 18,
    // which is cut to 10.
    return fmt::format("zrm_r_status_exp{:02}.png", std::clamp<std::int64_t>(filled, 0, Steps));
}
