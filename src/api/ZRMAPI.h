#pragma once

#include <string>
#include <string_view>

#include "api/ZRMAPIError.h"
#include "api/ZRMAPIRequest.h"

namespace engine {
class Node;
}

/// The one client of the game server. It signs a request with the player's login key, sends it, and sorts what comes
/// back into the callbacks of the request's listener. It also counts who is waiting, and keeps the loading overlay up
/// for as long as anybody is.
class ZRMAPI : public Object {
public:
    static ZRMAPI* sharedInstance();
    static void purgeSharedInstance();

    /// Returns at once. The request stays alive until its listener has been answered.
    void send(ZRMAPIRequest* request);
    /// Percent-encodes a form value.
    static std::string encode(std::string_view text);

    /// The scene that the overlay appears on from now on. The count of those waiting carries over.
    void setBaseNode(Node* node);
    void showLoading();
    void hideLoading();
    int getLoadingCount() const { return m_loadingCount; }

private:
    static void apiDidEnd(ZRMAPIRequest* request, const HttpResponse& response);

    Ref<Node> m_baseNode;
    int m_loadingCount = 0;
};
