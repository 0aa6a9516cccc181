#pragma once

#include "tavlo/Prelude.h"

/// The home screens of the menu hub.
enum ZRMMenuType {
    ZRMMenuTypeMap = 1,
    ZRMMenuTypeReady = 2,
    ZRMMenuTypeTools = 3,
    ZRMMenuTypeTreasure = 4,
    ZRMMenuTypeTreasureCategory = 5, ///< the collection, opened on one category
    ZRMMenuTypeOther = 6,
    ZRMMenuTypeOperater = 7,
    ZRMMenuTypeGacha = 8,
    ZRMMenuTypeShop = 9,
};

class ZRMMenuButtonListener {
public:
    virtual ~ZRMMenuButtonListener() = default;

    virtual void menuButtonEnable(bool /*on*/) {}
};

/// Remembers where the player is in the menu hub, which is built anew after every battle.
class ZRMMenuManager : public Object {
public:
    static ZRMMenuManager* sharedManager();
    static void purge();

    ZRMMenuType getNowMenuType() const { return m_nowMenuType; }
    void setNowMenuType(ZRMMenuType type) { m_nowMenuType = type; }
    ZRMMenuType getPrevMenuType() const { return m_prevMenuType; }
    void setPrevMenuType(ZRMMenuType type) { m_prevMenuType = type; }

    bool isShowAvatar() const { return m_showAvatar; }
    void setShowAvatar(bool show) { m_showAvatar = show; }
    /// Whether the next hub opens with the dialogs that follow a battle.
    bool isShowBattleResult() const { return m_showBattleResult; }
    void setShowBattleResult(bool show) { m_showBattleResult = show; }
    /// The category that `ZRMMenuTypeTreasureCategory` opens on.
    int getTreasureCategoryId() const { return m_treasureCategoryId; }
    void setTreasureCategoryId(int id) { m_treasureCategoryId = id; }

    void setMenuButtonListener(ZRMMenuButtonListener* listener) { m_menuButtonListener = listener; }
    void menuButtonEnable(bool on) {
        if (m_menuButtonListener) m_menuButtonListener->menuButtonEnable(on);
    }

private:
    ZRMMenuType m_nowMenuType = ZRMMenuTypeMap;
    ZRMMenuType m_prevMenuType = ZRMMenuTypeMap;
    bool m_showAvatar = true;
    bool m_showBattleResult = false;
    int m_treasureCategoryId = 0;
    ZRMMenuButtonListener* m_menuButtonListener = nullptr;
};
