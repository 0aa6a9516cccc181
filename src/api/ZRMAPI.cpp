/*
 * Builds the headers and form body of a request, sends it, and later hands the answer to one
 * callback of the request's listener. Separately, a counter shared by showLoading and hideLoading
 * decides when the overlay on the base node goes away, so each call to the first needs one to the
 * second.
 */
#include "api/ZRMAPI.h"

#include <cstring>

#include <fmt/format.h>

#include "api/ZRMAPILayer.h"
#include "app/Layout.h"
#include "data/ZRMStatusManager.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"

namespace {

bool isUnreserved(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

std::vector<std::string> headerLines() {
    std::vector<std::string> lines{fmt::format("User-Agent: {}", api::ClientId)};
    char key[ZRMStatusManager::LoginKeyBufferSize] = {};
    if (ZRMStatusManager::getLoginKey(key)) {
        // A line end in a damaged key file would make every request unsendable, even the login that repairs it.
        lines.push_back("x-key: " + std::string(key, std::strcspn(key, "\r\n")));
    }
    return lines;
}

// Keys go in as they are and only values are encoded: a = "1 2" and b = "&" give "a=1%202&b=%26".
std::string formBody(const api::Form& form) {
    std::string body;
    for (const api::Field& field : form) {
        if (!body.empty()) body += '&';
        body += field.key + '=' + ZRMAPI::encode(field.value);
    }
    return body;
}

} // namespace

ZRMAPI* ZRMAPI::sharedInstance() {
    return Singleton<ZRMAPI>::get();
}

void ZRMAPI::purgeSharedInstance() {
    Singleton<ZRMAPI>::purge();
}

void ZRMAPI::send(ZRMAPIRequest* request) {
    if (!request) return;
    HttpClient::shared().send({.url = request->getUrl(),
                               .method = request->getHttpRequestType(),
                               .headers = headerLines(),
                               .body = formBody(request->getPostData())},
                              [request = Ref(request)](const HttpResponse& response) { apiDidEnd(request, response); });
}

std::string ZRMAPI::encode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // Works byte by byte, so a multi-byte character becomes several escapes: "é" in UTF-8
        // gives "%C3%A9". Without the cast, a byte above 0x7F would be formatted as a negative
        // number where char is signed.
        encoded += isUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

void ZRMAPI::apiDidEnd(ZRMAPIRequest* request, const HttpResponse& response) {
    ZRMAPIDelegate* listener = request->getDelegate();
    if (!listener) return;

    const auto error = [&](ZRMAPIErrorReason reason) {
        auto* failure = ZRMAPIError::create();
        failure->setStatusCode(response.status);
        failure->setErrorCode(request->getErrorCode());
        failure->setReasonCode(reason);
        return failure;
    };
    // The order matters: a failed connection also differs from Ok, so it must be tested first, and
    // the body is parsed only once the status is Ok.
    if (response.status == HttpResponse::Failed) {
        listener->apiDidConnectionError(request, error(ZRMAPIErrorReason::Connection));
    } else if (response.status != HttpResponse::Ok) {
        listener->apiDidServerError(request, error(ZRMAPIErrorReason::Server));
    } else if (const Json root = Json::parse(response.body); !root.isObject() || request->isHollow(root)) {
        // A maintenance notice is never hollow, since isHollow asks for an "OK" status, so it
        // passes on to the next test.
        listener->apiDidJsonError(request, error(ZRMAPIErrorReason::Json));
    } else if (root["status"].asString() == "MAINTE") {
        listener->apiDidMaintenance(request, root);
    } else {
        listener->apiDidComp(request, root);
    }
}

void ZRMAPI::setBaseNode(Node* node) {
    m_baseNode = node;
}

void ZRMAPI::showLoading() {
    // Counted even without a base node, so that the matching hideLoading stays in balance.
    ++m_loadingCount;
    if (!m_baseNode) return;
    ZRMAPILayer* overlay = ZRMAPILayer::create();
    m_baseNode->removeChildByTag(layout::LoadingOverlayTag);
    m_baseNode->addChild(overlay, layout::LoadingOverlayTag, layout::LoadingOverlayTag);
    overlay->showWithAnim();
}

void ZRMAPI::hideLoading() {
    // The floor at zero keeps a surplus hide from cancelling a later show. With two waiting, the
    // first hide leaves 1 and the overlay stays; the second reaches 0 and fades it.
    if (m_loadingCount > 0) --m_loadingCount;
    if (m_loadingCount > 0 || !m_baseNode) return;
    if (auto* overlay = m_baseNode->child<ZRMAPILayer>(layout::LoadingOverlayTag)) {
        overlay->setTag(Node::NoTag); // it is left to fade out, even if the next one comes meanwhile
        overlay->hideWithAnim();
    }
}
