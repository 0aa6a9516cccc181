#pragma once

#include "app/ui/Animations.h"
#include "app/ui/ScreenView.h"
#include "battle/ZRMBattleHoleData.h"

namespace Tavlo {
class TVLScrollView;
}
class ZRMBattlePlayer_Self;

enum class ZRMBattleTaruLayerPartType { None = 0, Top = 1, Bottom = 2, Body = 3 };

/// One slice of the barrel: its top, its bottom, or a piece of its body with two rows of holes. The barrel view has
/// only a few of these and shows another slice in one that has scrolled away. A body slice turns taps into stabs, draws
/// the swords and starts the effects of a stab, which play in the scroll view around it so that they outlast a
/// recycling.
class ZRMBattleTaruLayer : public ScreenView, public AnimationListener {
public:
    static constexpr int HoleCount = 2 * rules::HolesPerRow;
    /// The index of the top slice. The body counts down the barrel from 0, and the bottom follows it.
    static constexpr int TopIndex = -1;
    /// How long a sword takes to go in. What it strikes shows only then.
    static constexpr float ThrustSeconds = 0.2f;

    static ZRMBattleTaruLayer* create() { return make<ZRMBattleTaruLayer>(); }
    bool init() override;

    /// Only a change of the type rebuilds the layer.
    void setPart(ZRMBattleTaruLayerPartType type, int taruNum);
    ZRMBattleTaruLayerPartType getPartType() const { return m_partType; }
    int getTaruNum() const { return m_taruNum; }
    /// The button of a hole of the barrel; null when that is not in this slice.
    TVLButtonView* buttonOfHole(int holeIndex) const;

    /// Redraws the swords and the found tools.
    void updateHole();
    /// Fades out the swords that have been pulled.
    void updateKnifeTakeOut();
    /// Shows a stab, if its hole is in this slice.
    void stab(ZRMBattleHoleData* hole, ZRMSTABBOUNS bonus);

    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    /// Those named "First" are followed by one for each further hole of the slice.
    enum Tag {
        SliceTag = 1,
        NamePlateTag,
        BonusBacksTag,
        ForegroundTag,
        FirstHoleTag,
        FirstPulledSwordZ = 1000,
        FirstToolIconTag = 2000,
        BonusMarksTag = 20000,
        // In the scroll view:
        FirstCoinTag = 3000,
        FirstToolGetTag = 10000,
        HitBackTag = 20001,
        HitFrontTag,
        ToolCountTag,
        LoopSuccessTag,
        LoopMissTag,
        HorizontalTag,
        // Beside it, where nothing scrolls:
        ZeusTag,
    };

    static int localHole(const Node* button) { return button->tag() - FirstHoleTag; }
    int holeIndexOf(int local) const { return HoleCount * m_taruNum + local; }
    ZRMBattleHoleData* holeAt(int local) const;
    TVLButtonView* buttonAt(int local) const { return child<TVLButtonView>(FirstHoleTag + local); }

    void onTap(int tag) override;
    TapSound tapSound(int /*tag*/) const override { return TapSound::None; }

    void rebuild();
    Sprite* addToolIcon(const TVLButtonView* button, const ZRMBattleHoleData& hole);
    void clearBonusMarks();

    // ZRMBattleTaruLayerEffects.cpp
    TVLScrollView* scrollView() const;
    Vec2 centreInContent(const Node* button) const { return position() + button->frame().centre(); }
    AnimationNode* playInContent(const std::string& file, const std::string& section, int id, Vec2 centre);

    void showFind(TVLButtonView* button, ZRMBattleHoleData* hole);
    void addCoinAnim(TVLButtonView* button);
    void addToolAnim(TVLButtonView* button, ZRMBattleHoleData* hole);
    void addHitAnim(TVLButtonView* button);
    void showRowBonus(int row);

    void showSkill(TVLButtonView* button, const ZRMBattleHoleData& hole);
    void showStabsLeft(TVLButtonView* button, const ZRMBattlePlayer_Self& self);
    bool hasBalloonBelow(const Node* button) const;
    void addToolCountAnim(TVLButtonView* button, int stabsLeft);
    void addToolLoopSuccessAnim(TVLButtonView* button) { addLoopBalloon(button, "next", LoopSuccessTag); }
    void addToolLoopMissAnim(TVLButtonView* button) { addLoopBalloon(button, "end", LoopMissTag); }
    void addLoopBalloon(TVLButtonView* button, const std::string& outcome, int tag);
    void addToolEffectMultiplesHorizontal1(TVLButtonView* button);
    void addToolEffectZeus();
    static void playSoundMurasame();
    static void playSoundZeus();

    ZRMBattleTaruLayerPartType m_partType = ZRMBattleTaruLayerPartType::None;
    int m_taruNum = TopIndex - 1;
};
