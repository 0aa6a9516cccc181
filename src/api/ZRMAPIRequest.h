#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "api/Operations.h"
#include "api/ZRMAPIDelegate.h"
#include "engine/net/HttpClient.h"
#include "tavlo/Prelude.h"

namespace api {

/// A field of a request's form: a text, or a whole number in decimal.
struct Field {
    Field(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
    Field(std::string name, std::integral auto number) : Field(std::move(name), std::to_string(number)) {}

    std::string key;
    std::string value;
};

using Form = std::vector<Field>;

/// The operation's full address on the game server.
std::string urlOf(const Operation& operation);

/// A new random name for one thing that the player pays for: a battle start, a draw, a box extension. An alert's retry
/// sends the same request, and so the same name, by which the server tells a call whose answer was lost from a new one,
/// and answers it as the first time without taking the price again.
std::string newCallName();

} // namespace api

/// One call to the game server. The same request can be sent again, which is how an alert retries it.
///
///     ZRMAPI::sharedInstance()->send(ZRMAPIRequest::create(api::login, this, {{"key", key}, {"lang", "ja"}}));
///     ...
///     if (request->is(api::login)) loginComp(root);
class ZRMAPIRequest : public Object {
public:
    static ZRMAPIRequest* create() { return make<ZRMAPIRequest>(); }
    /// A POST of the operation, ready to be sent.
    static ZRMAPIRequest* create(const api::Operation& operation, ZRMAPIDelegate* listener, const api::Form& form = {});

    bool is(const api::Operation& operation) const { return m_url == api::urlOf(operation); }

    std::string getUrl() const { return m_url; }
    void setUrl(std::string url) { m_url = std::move(url); }
    HttpMethod getHttpRequestType() const { return m_method; }
    void setHttpRequestType(HttpMethod method) { m_method = method; }
    /// The request id.
    int getErrorCode() const { return m_errorCode; }
    void setErrorCode(int id) { m_errorCode = id; }
    /// Whether the answer says "OK" but lacks what was asked for.
    bool isHollow(const Json& answer) const;

    /// An empty key is ignored; a field that is set again moves last.
    void addPostData(const std::string& key, std::string value);
    void addPostData(const std::string& key, std::integral auto number) { addPostData(key, std::to_string(number)); }
    const api::Form& getPostData() const { return m_form; }

    /// A listener that is a counted object is kept alive by the request, so that it can always be answered.
    void setDelegate(ZRMAPIDelegate* listener);
    ZRMAPIDelegate* getDelegate() const { return m_delegate; }

    /// Anything that the sender wants back with the answer. The request does not own it.
    void* getUserInfo() const { return m_userInfo; }
    void setUserInfo(void* info) { m_userInfo = info; }

private:
    std::string m_url;
    HttpMethod m_method = HttpMethod::NotSet;
    int m_errorCode = 0;
    std::string m_answerKey;
    api::Form m_form;
    ZRMAPIDelegate* m_delegate = nullptr;
    Ref<Object> m_delegateObject;
    void* m_userInfo = nullptr;
};
