#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

#include <string_view>

namespace engine {

class WebColumn;
class WebView;

class WebViewListener {
public:
    /// The player has tapped a link of `WebView::AppScheme`; the message is what follows the scheme.
    /// The callback may destroy the view.
    virtual void onWebMessage(WebView* /*view*/, const std::string& /*message*/) {}

protected:
    ~WebViewListener() = default;
};

/// A small browser in a rectangle above the scene, where it takes the touches. It shows a page's headings, text,
/// pictures and links in one scrolling column, and says so itself when the page cannot be loaded. It runs no scripts
/// and opens nothing but http and https addresses.
///
/// It stays on the director's overlay until `destroy`, which its owner calls at the latest when it goes itself.
class WebView : public Node, public TouchDelegate {
public:
    static constexpr std::string_view AppScheme = "app:";

    /// The listener is not retained.
    static WebView* create(WebViewListener* listener = nullptr) { return make<WebView>(listener); }
    bool init(WebViewListener* listener);

    /// In points times the content scale factor, from the lower left of the window.
    void setRect(int x, int y, int width, int height);
    void load(const std::string& url);
    /// Takes the view off the screen, abandons its loads and forgets its listener. Safe to call twice.
    void destroy();

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void showPage(const HttpResponse& response);
    void loadPicture(std::size_t row, const std::string& source);
    void follow(const std::string& link);

    float maxScroll() const;
    void scrollTo(float distance);
    void coast();

    WebViewListener* m_listener = nullptr;
    /// Its own, so that a slow page never holds up the game's calls.
    HttpClient m_client{{.bodyBytes = 8 << 20}};
    std::string m_url;
    Ref<WebColumn> m_column;

    /// From the top of the page.
    float m_scroll = 0;
    float m_scrollAtLastStep = 0;
    /// In points a step.
    float m_speed = 0;
    Ref<Touch> m_finger;
    bool m_dragging = false;
};

} // namespace engine
