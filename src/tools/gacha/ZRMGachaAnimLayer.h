#pragma once

#include "engine/animation/AnimationNode.h"
#include "tools/gacha/GachaPlayList.h"
#include "tools/gacha/GachaStage.h"

class ZRMGachaAnimLayer;

enum class ZRMGachaAnimLayerEvent { Ended = 1 };

class ZRMGachaAnimLayerDelegate {
public:
    virtual void onEventGachaAnimLayer(ZRMGachaAnimLayer* /*layer*/, ZRMGachaAnimLayerEvent /*event*/) {}

protected:
    ~ZRMGachaAnimLayerDelegate() = default;
};

/// The gacha's show. The player pushes the magic sword into the barrel, the pirate flies, the barrel bursts, and the
/// won tool shines until the player taps. It works through a `GachaPlayList`, one section after the other.
class ZRMGachaAnimLayer : public GachaStage, public AnimationListener {
public:
    enum Tag { Animation = 1, Sword, KnifeButton, EndButton };

    /// Null without a draw, or when the animation cannot be loaded.
    static ZRMGachaAnimLayer* create(ZRMGachaToolData* draw) { return make<ZRMGachaAnimLayer>(draw); }
    using GachaStage::init;
    bool init(ZRMGachaToolData* draw);

    void setDelegate(ZRMGachaAnimLayerDelegate* delegate) { m_delegate = delegate; }

    /// The idle barrel, for while the layer slides in.
    void stand();
    /// Starts the show. Later calls do nothing.
    void didEndViewChangeMove();
    /// The crowd cheers a second later, as it does after a fanfare.
    void playSoundCheearWithDelay();

private:
    bool isAnimSectionCounterValid() const { return m_next < m_playList.sections.size(); }
    void playNextSection();
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void perform(ZRMGachaAnimLayerSectionData::Cue cue);
    void addKnifeMoveButton();
    void addAnimEndButton();
    void delegateDidEndAnim();

    void buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch* touch) override;
    void onTap(int tag) override;
    Vec2 stabPoint() const;
    void placeSword(const Touch* touch);
    void releaseSword();
    void stab();

    ZRMGachaAnimLayerDelegate* m_delegate = nullptr;
    Ref<AnimationNode> m_animation;
    /// The point of its blade is the middle of its picture.
    Ref<Sprite> m_sword;
    GachaPlayList m_playList;
    std::size_t m_next = 0;
    bool m_stabbed = false;
};
