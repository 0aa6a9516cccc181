#pragma once

#include "app/ui/ScreenView.h"
#include "data/ZRMTreasureData.h"
#include "engine/animation/AnimationNode.h"

/// The popup of one treasure: its large picture, or its animation in a moving frame, above its name, worth, count and
/// description. A tap on the animation plays it from the start. The popup closes and removes itself.
class ZRMTreasureDetailLayer : public ScreenView, public AnimationListener {
public:
    static ZRMTreasureDetailLayer* create(int treasureId) { return make<ZRMTreasureDetailLayer>(treasureId); }
    bool init(int treasureId);

    /// The picture drops in from above while the rest fades in.
    void show();
    void hide();

private:
    enum Tag {
        Panel = 2,
        TextBack = 100,
        Holder,
        Text,
        Picture = 201,
        ContentView,
        Frame,
        Content = 301,
        Overlay = 501,
        CloseButton,
        ReplayArea
    };
    enum AnimationId { ContentAnimation = 401, FrameAnimation };

    void addAnimations(int treasureId);
    void addTexts(Node* panel, const ZRMTreasureData* data);
    void playOpening();
    Vec2 aboveWindow() const { return {m_holder->position().x, height() + m_holder->height() / 2}; }

    void onTap(int tag) override;
    TapSound tapSound(int tag) const override { return tag == Overlay ? TapSound::None : TapSound::Before; }
    void OnAnimSectionEnd(int id, const std::string& section) override;

    /// Its origin is the middle of the picture.
    Ref<TVLView> m_holder;
    Ref<AnimationNode> m_content;
    Ref<AnimationNode> m_frame;
};
