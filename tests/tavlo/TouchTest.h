#pragma once

#include "tavlo/TVLButtonView.h"
#include "tests/support/EngineTest.h"

/// The engine's fixture with a finger to move, and a record of what the buttons made here report.
class TouchTest : public EngineTest, public TVLButtonViewDelegate {
protected:
    using Events = std::vector<int>;
    static constexpr int Down = TVLButtonViewEventTouchDown, UpInside = TVLButtonViewEventTouchUpInside,
                         UpOutside = TVLButtonViewEventTouchUpOutside, DragInside = TVLButtonViewEventDragInside,
                         DragOutside = TVLButtonViewEventDragOutside, Cancel = TVLButtonViewEventTouchCancel;

    /// A finger that is still down would report to a fixture that is half gone.
    ~TouchTest() override { director().touches().cancelAll(); }

    static void down(Vec2 point, int finger = 0) { director().touches().began(finger, point); }
    static void move(Vec2 point, int finger = 0) { director().touches().moved(finger, point); }
    static void up(Vec2 point, int finger = 0) { director().touches().ended(finger, point); }
    static void cancel() { director().touches().cancelled(0); }

    /// Comes down on the first point, moves to the others and lifts on the last.
    static void stroke(const std::vector<Vec2>& path) {
        down(path.front());
        for (std::size_t index = 1; index < path.size(); ++index) move(path[index]);
        up(path.back());
    }

    template <class View = TVLView>
    static View* addView(Node* parent, Rect frame) {
        View* view = View::create();
        view->setPosition(frame.origin());
        view->setSize(frame.size());
        parent->addChild(view);
        return view;
    }

    TVLButtonView* addButton(Node* parent, Rect frame) {
        TVLButtonView* button = TVLButtonView::buttonWithNode(Node::create(), this, frame.size());
        button->setPosition(frame.origin());
        parent->addChild(button);
        return button;
    }

    /// The events since the last call, and the button that sent the last of them.
    Events takeEvents() { return std::exchange(m_events, {}); }
    const TVLButtonView* sender = nullptr;
    std::function<void(int event)> onEvent;

private:
    void buttonEvent(TVLButtonView* button, TVLButtonViewEvent event, Touch*) override {
        sender = button;
        m_events.push_back(event);
        if (onEvent) onEvent(event);
    }

    Events m_events;
};
