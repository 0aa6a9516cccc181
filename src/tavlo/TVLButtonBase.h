#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "tavlo/Prelude.h"

#include <optional>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace Tavlo {

enum TVLButtonViewEvent {
    TVLButtonViewEventTouchDown = 1,
    TVLButtonViewEventTouchUpInside = 3,
    TVLButtonViewEventTouchUpOutside = 4,
    TVLButtonViewEventDragInside = 5,
    TVLButtonViewEventDragOutside = 6,
    TVLButtonViewEventTouchCancel = 7,
};

/// The one body of `TVLButtonView` and `TVLButton`: a background that turns grey under the finger, the hit test, and
/// the events of a press. The two differ in how a touch reaches them and in where their rectangle lies.
///
/// A picture that cannot be loaded gives an empty button, never null: the server names some of them.
template <class Button, class Base, class Delegate>
class TVLButtonBase : public Base {
public:
    static constexpr int BackgroundTag = 100;
    static constexpr int DefaultPriority = 1;
    static constexpr Color PressedTint{166, 166, 166};

    static Button* button();
    /// With an empty node, this is an invisible touch area.
    static Button* buttonWithNode(Node* node, Delegate* delegate, Size size, int priority = DefaultPriority);
    static Button* buttonWithSprite(Sprite* sprite, Delegate* delegate, int priority = DefaultPriority);
    static Button* buttonWithFile(const std::string& file, Delegate* delegate, int priority = DefaultPriority);
    /// An alpha button is not pressed where its picture is fully transparent.
    static Button* alphaButtonWithFile(const std::string& file, Delegate* delegate, int priority = DefaultPriority);
    static Button* alphaButtonWithNode(const std::string& file, Delegate* delegate, int priority);

    /// Each replaces the background and gives the button its size.
    virtual void setBackgroundWithNode(Node* node, Size size);
    void setBackgroundWithSprite(Sprite* sprite);
    void setBackgroundWithFile(const std::string& file);
    /// The background; null when there is none.
    Node* getSprite() const { return this->childByTag(BackgroundTag); }

    // These go to a background that is a picture.
    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setSpriteWithTexture(Texture* texture);

    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    /// Read when a touch begins: a press that is under way still finishes.
    void setTouchEnable(bool enable) { m_touchEnable = enable; }
    bool isTouchEnable() const { return m_touchEnable; }
    void setTouchDownEffectEnable(bool enable) { m_touchDownEffect = enable; }
    void setPrioryty(int priority) { m_priority = priority; }

    /// The area that takes touches, measured from the anchor.
    virtual Rect rect() const = 0;
    bool containsTouchLocation(const Touch* touch) const;
    bool containsTouchLocationWithAlpha(const Touch* touch) const;

    virtual void touchDelegateRetain() { this->retain(); }
    virtual void touchDelegateRelease() { this->release(); }

    void onExit() override;

protected:
    /// Shows that the finger is on the button, or no longer. Override it to tint more than the background.
    virtual void showPressed(bool pressed);

    bool beginPress(Touch* touch);
    void movePress(Touch* touch);
    /// Reports where the finger was when it last moved: the place where it lifts is not tested again.
    void endPress(Touch* touch);
    /// Lets go without telling anyone; false when the button was not pressed.
    bool releasePress();
    virtual void sendEvent(TVLButtonViewEvent event, Touch* touch);

    Delegate* m_delegate = nullptr;
    bool m_pressed = false;
    bool m_inside = false;
    bool m_touchEnable = true;
    bool m_touchDownEffect = true;
    int m_priority = DefaultPriority;

private:
    Sprite* picture() const;
    Vec2 fromAnchor(const Touch* touch) const;

    std::optional<Image> m_alphaMask;
};

} // namespace Tavlo
