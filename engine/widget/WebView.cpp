/*
 * Shows a web page as a scrolling column and handles its touches. `load` puts up a notice and
 * sends the request; the answer goes to `showPage`, which fills the column and requests the
 * pictures one by one. A tap goes through `follow`, which either tells the listener or loads the
 * next page. Dragging and coasting both move the column through `scrollTo`, which keeps the
 * distance within the page.
 */
#include "engine/widget/WebView.h"

#include "engine/net/Url.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/widget/WebColumn.h"

namespace engine {

namespace {

using Kind = WebBlock::Kind;

/// Above the scene and its views, below the platform's dialogs.
constexpr int OverlayZ = -1;
constexpr int TouchPriority = -1;

// In points. A finger that strays no further than this from its start still counts as a tap.
constexpr float TapSlack = 8;
constexpr float Friction = 0.95f;
constexpr float RestingSpeed = 0.1f;

constexpr Color Paper{255, 252, 244};
constexpr Paint ScrollBarPaint{Color::Black, 70};
constexpr float ScrollBarWidth = 3;
constexpr float ShortestScrollBar = 16;

// The engine has no string files, so its two notices are in both languages.

std::vector<WebBlock> loadingNotice() {
    return {{Kind::Text, "読み込み中… / Loading…"}};
}

std::vector<WebBlock> failureNotice(const HttpResponse& response, const std::string& url) {
    const bool answered = response.status != HttpResponse::Failed;
    return {
        {Kind::Heading, "ページを読み込めませんでした。\nThe page could not be loaded."},
        {Kind::Text, answered ? "HTTP " + std::to_string(response.status) : response.error},
        {Kind::Heading, "再読み込み / Try again", url},
    };
}

} // namespace

bool WebView::init(WebViewListener* listener) {
    m_listener = listener;
    m_column = make<WebColumn>();
    // The negative z puts the column beneath what the view itself draws, so that the scroll bar
    // lies on top.
    addChild(m_column, -1);
    Director::shared().overlay()->addChild(this, OverlayZ);
    return true;
}

void WebView::setRect(int x, int y, int width, int height) {
    const auto points = [](int pixels) { return static_cast<float>(pixels) / Director::shared().contentScaleFactor(); };
    setPosition({points(x), points(y)});
    setSize({points(width), points(height)});
    m_column->setColumnWidth(points(width));
    // The new size and column width can change how far the page scrolls, so the old distance is
    // clamped again, after both are set.
    scrollTo(m_scroll);
}

void WebView::destroy() {
    m_listener = nullptr;
    removeFromParent();
}

void WebView::onEnter() {
    Node::onEnter();
    Director::shared().touches().add(this, TouchPriority, true);
    schedule(&WebView::coast);
}

void WebView::onExit() {
    // The callbacks of pending requests hold a bare `this`, so they must not outlast the view's
    // time on the stage.
    m_client.cancelAll();
    Director::shared().touches().remove(this);
    Node::onExit();
}

// Loading

void WebView::load(const std::string& url) {
    m_url = url;
    m_column->setBlocks(loadingNotice());
    m_speed = 0;
    scrollTo(0);
    // Answers still under way belong to the page being left, and their row numbers would mean
    // nothing in the new column.
    m_client.cancelAll();
    m_client.send({.url = m_url, .followRedirects = true}, [this](const HttpResponse& page) { showPage(page); });
}

void WebView::showPage(const HttpResponse& response) {
    if (response.status != HttpResponse::Ok) return m_column->setBlocks(failureNotice(response, m_url));

    // Set before the pictures are requested, because their relative addresses and those of later
    // links are resolved against it.
    m_url = response.url;
    const std::vector<WebBlock> blocks = parseWebPage(response.body);
    m_column->setBlocks(blocks);
    for (std::size_t row = 0; row < blocks.size(); ++row) {
        if (!blocks[row].source.empty()) loadPicture(row, blocks[row].source);
    }
}

void WebView::loadPicture(std::size_t row, const std::string& source) {
    const std::optional<Url> url = Url::resolve(m_url, source);
    if (!url) return;
    m_client.send({.url = url->text, .followRedirects = true}, [this, row](const HttpResponse& picture) {
        if (picture.status != HttpResponse::Ok) return;
        if (Texture* texture = Texture::createFromMemory(picture.body, picture.url)) m_column->setPicture(row, texture);
        // A picture can change the height of the column, and with it the furthest scroll position.
        scrollTo(m_scroll);
    });
}

// "app:shop" sends the listener "shop". Other links are resolved against the page's address, and
// anything but http and https is dropped. The listener may destroy the view, so nothing here may
// use a member after the call.
void WebView::follow(const std::string& link) {
    if (link.empty() || link.starts_with('#')) return;
    if (link.starts_with(AppScheme)) {
        if (m_listener) m_listener->onWebMessage(this, link.substr(AppScheme.size()));
    } else if (const std::optional<Url> url = Url::resolve(m_url, link)) {
        if (url->scheme == "http" || url->scheme == "https") load(url->text);
    }
}

// Touches and scrolling

bool WebView::touchBegan(Touch* touch) {
    if (!isVisible() || !worldFrame().contains(touch->location())) return false;
    if (!m_finger) {
        m_finger = touch;
        m_dragging = std::exchange(m_speed, 0) != 0; // A finger that stops the page does not press a link.
    }
    // A second finger is claimed too, though the other touch methods ignore it while the first is
    // down.
    return true;
}

void WebView::touchMoved(Touch* touch) {
    if (touch != m_finger) return;
    // Once a drag has begun it stays one, even if the finger returns to its start.
    m_dragging = m_dragging || (touch->location() - touch->startLocation()).length() > TapSlack;
    if (m_dragging) scrollTo(m_scroll + touch->location().y - touch->previousLocation().y);
}

void WebView::touchEnded(Touch* touch) {
    if (touch != m_finger) return;
    // Let go of the finger first: `follow` may end in the view's destruction.
    m_finger.reset();
    if (!m_dragging) follow(m_column->linkAt(touch->startLocation()));
}

void WebView::touchCancelled(Touch* touch) {
    if (touch == m_finger) m_finger.reset();
}

float WebView::maxScroll() const {
    return std::max(0.f, m_column->height() - height());
}

void WebView::scrollTo(float distance) {
    m_scroll = std::clamp(distance, 0.f, maxScroll());
    m_column->setPosition({0, height() + m_scroll});
    // Clamping means that an end of the page was reached, where coasting has to stop.
    if (m_scroll != distance) m_speed = 0;
}

void WebView::coast() {
    if (m_finger) {
        // Half the old speed and half the last step's movement: at 4 with 10 points moved it
        // becomes 7. A finger held still halves it every step, so a page released after a pause
        // hardly coasts.
        m_speed = (m_speed + m_scroll - m_scrollAtLastStep) / 2;
    } else {
        m_speed *= Friction;
        scrollTo(m_scroll + m_speed);
    }
    if (std::abs(m_speed) < RestingSpeed) m_speed = 0;
    m_scrollAtLastStep = m_scroll;
}

// Drawing: the paper, then the column, then the scroll bar

void WebView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    // The clip holds until the method returns, so it also covers the column drawn by
    // `Node::visit`.
    const ClipScope clip(renderer, parentToWorld.bounds(frame()));
    renderer.fill(frame(), parentToWorld, {Paper});
    Node::visit(renderer, parentToWorld);
}

void WebView::draw(Renderer& renderer, const Transform& toWorld) {
    if (maxScroll() <= 0) return;
    // A view 400 high over a column of 1600 gets a bar 100 long. Its bottom runs from 300 at the
    // top of the page to 0 at the end. The return above also keeps the division by `maxScroll`
    // from meeting 0.
    const float length = std::max(ShortestScrollBar, height() * height() / m_column->height());
    const float bottom = (height() - length) * (1 - m_scroll / maxScroll());
    renderer.fill({width() - 2 * ScrollBarWidth, bottom, ScrollBarWidth, length}, toWorld, ScrollBarPaint);
}

} // namespace engine
