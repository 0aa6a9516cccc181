#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

#include <functional>
#include <optional>
#include <string>

namespace desktop {

struct DialogContent {
    std::string title;
    std::string message;
    std::optional<std::string> refusal; ///< the left button, which a one-button dialog lacks
    std::string acceptance;
    bool cancelable = false;
};

/// The platform's alert dialog, drawn in the window above the game. It takes every touch until one of its buttons is
/// tapped; then it reports the choice and removes itself.
class DialogView : public engine::Node, private engine::TouchDelegate {
public:
    using Listener = std::function<void(DialogView* dialog, bool accepted)>;

    static DialogView* create(const DialogContent& content, Listener listener);
    DialogView(const DialogContent& content, Listener listener);

    /// The back key: a cancelable dialog closes as refused, any other stays.
    void dismiss();

    void onEnter() override;
    void onExit() override;

private:
    void addShade();
    void addPanel(const DialogContent& content);
    void addTitle(const std::string& title);
    Node* addButton(const char* picture, const std::string& text, float x);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    Node* buttonAt(engine::Vec2 point) const;
    Node* pressedButton(const engine::Touch* touch) const;
    void showPressed(const Node* pressed);
    void close(bool accepted);

    Listener m_listener;
    bool m_cancelable;
    Node* m_shade = nullptr;
    Node* m_panel = nullptr;
    Node* m_refuseButton = nullptr;
    Node* m_acceptButton = nullptr;
};

} // namespace desktop
