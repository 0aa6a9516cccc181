#pragma once

#include "app/ui/Widgets.h"
#include "data/ZRMStatusManager.h"

/// The hub's status bar. It follows the player's status by itself, and pops each change of KP; the stamina and its
/// countdown it shows when the hub hands them over.
class ZRMMenuStatusLayer : public TVLView, public ZRMStatusManagerDelegate {
public:
    enum Tag { Back = 1, Nickname, Level, ShortExp, Str, KP, Rate, Meter, TopLine, Stamina, StaminaTime, MagicKnives };

    static ZRMMenuStatusLayer* create() { return make<ZRMMenuStatusLayer>(); }
    ZRMMenuStatusLayer();
    ~ZRMMenuStatusLayer() override;
    bool init() override;

    void update();
    /// The stamina, and the time to its next point.
    void displayStamina(int stamina, int minutes, int seconds);
    void displayMagicKnifeNum(std::int64_t count);
    /// The same two, but only for numbers that are on display already.
    void updateStamina(int stamina, int minutes, int seconds);
    void updateMagicKnifeNum(std::int64_t count);

    void refresh() override;
    void changeKP(int delta) override;

    static std::string getLevelMeterFileName();

private:
    /// Numbers are placed by their lower right corner.
    AtlasLabel* addNumber(const DigitAtlas& digits, Tag tag, Vec2 position, float scale = 1);
    void setNumber(Tag tag, const std::string& text);

    /// The manager that the bar listens to, which a restart drops before the bar goes.
    Weak<ZRMStatusManager> m_source = ZRMStatusManager::sharedManager();
};
