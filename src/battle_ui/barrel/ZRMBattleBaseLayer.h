#pragma once

#include "battle_ui/barrel/ZRMBattleTaruLayer.h"
#include "data/ZRMStageData.h"
#include "tavlo/TVLScrollView.h"

class ZRMBattleBaseLayerDelegate {
public:
    /// The pirate's flight, or the boss's attack, has played.
    virtual void didEndFlyAnimation() {}
    virtual void didScrollTaru(TVLScrollView* /*view*/) {}

protected:
    ~ZRMBattleBaseLayerDelegate() = default;
};

/// The barrel view, at the bottom of the battle scene: the scenery, and in front of it the barrel with the pirate in
/// its top. However tall the barrel is, only as many slices exist as cover the window; the scenery scrolls along more
/// slowly.
class ZRMBattleBaseLayer : public ScreenView, public TVLScrollViewDelegate, public AnimationListener {
public:
    /// The room in the scroll view below the barrel, and above its body.
    static constexpr float GroundHeight = 60, SkyHeight = 350;

    static ZRMBattleBaseLayer* create(ZRMStageData* stage) { return make<ZRMBattleBaseLayer>(stage); }
    bool init(ZRMStageData* stage);

    void setDelegate(ZRMBattleBaseLayerDelegate* listener) { m_delegate = listener; }
    TVLScrollView* getScrollView() const { return m_scrollView; }
    /// Null while the hole is too far from the window to have one.
    TVLButtonView* buttonOfHole(int holeIndex) const;

    /// Shows anybody's stab. True for the pirate's hole: he then flies, and the listener hears when he has.
    bool stab(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus);
    /// Looks up at the boss for its turn, and back.
    void bossTurnScrollAction();
    /// Looks up at the boss while the overlay plays its attack, and tells the listener when that is over.
    void bossAttack();
    /// Swords have been pulled out.
    void updateViewKnife();
    /// The pirate gives himself a shake, and may drop some coins.
    void skillMoveZoruma();
    /// Puts the pirate back for a continue.
    void resetZoruma();

    void tvlScrollViewDidScroll(TVLScrollView* view) override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    enum Tag { BackgroundTag = 1, ScrollHolderTag };
    enum ContentTag { PirateTag = 1, FlightTag, PartTag, CoinTag };

    void addScrollView();
    void addTaruParts();
    static int getTaruPartsNum();
    static void setTaruParts(ZRMBattleTaruLayer* part, int index);

    /// 1 at the top of the barrel and 0 at its foot; beyond those when it is pulled past its ends.
    float getPercentScroll() const;
    void setPositionBackGround();
    void setPositionTaruParts();
    void scrollToTop();
    void scrollToPlayerPos() { m_scrollView->scrollTo(m_savedOffset); }
    void scrollLock() { m_scrollView->m_bTouchEnabled = false; }
    void scrollUnlock() { m_scrollView->m_bTouchEnabled = true; }
    void shakeTaru();

    Node* content() const { return m_scrollView->m_pView; }
    Node* pirate() const { return m_scrollView->getViewByTag(PirateTag); }
    void setVisitZoruma(bool visible);
    void flyZoruma();
    void animSkillMoveZoruma();
    void didEndFlyAnimation();
    static void playFly();
    static void playKira();

    Ref<ZRMStageData> m_stage;
    ZRMBattleBaseLayerDelegate* m_delegate = nullptr;
    const Ref<TVLScrollView> m_scrollView = TVLScrollView::create();
    /// From the highest to the lowest, with consecutive indices.
    Array<ZRMBattleTaruLayer> m_taruParts;
    /// The lower edge of the barrel's top slice, where the pirate stands.
    float m_topBaseY = 0;
    /// Where the player was looking before the last `scrollToTop`.
    Vec2 m_savedOffset;
};
