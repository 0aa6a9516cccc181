/*
 * Fills a request from an operation's constants and the caller's form, and judges whether an "OK"
 * answer lacks the member that operation names.
 */
#include "api/ZRMAPIRequest.h"

#include <random>

#include <fmt/format.h>

#include "api/BuildSettings.h"

std::string api::urlOf(const Operation& operation) {
    return BuildSettings::current().apiUrl + std::string(operation.name);
}

std::string api::newCallName() {
    std::random_device source;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    std::string name;
    // Sixteen bytes at two hex digits each give 32 characters; the padding keeps 5 as "05".
    for (int count = 0; count < 16; ++count) name += fmt::format("{:02x}", byte(source));
    return name;
}

ZRMAPIRequest* ZRMAPIRequest::create(const api::Operation& operation, ZRMAPIDelegate* listener, const api::Form& form) {
    ZRMAPIRequest* request = create();
    request->setUrl(api::urlOf(operation));
    request->setHttpRequestType(HttpMethod::Post);
    request->setErrorCode(operation.id);
    request->m_answerKey = operation.answerKey;
    request->setDelegate(listener);
    for (const api::Field& field : form) request->addPostData(field.key, field.value);
    return request;
}

bool ZRMAPIRequest::isHollow(const Json& answer) const {
    // A refusal is never hollow, nor is any answer to an operation without an answer key.
    return api::isOK(answer) && !m_answerKey.empty() && !answer[m_answerKey].exists();
}

void ZRMAPIRequest::addPostData(const std::string& key, std::string value) {
    if (key.empty()) return;
    // A repeated key replaces the earlier value and moves to the end: a=1, b=2, then a=3 leaves
    // b=2, a=3.
    std::erase_if(m_form, [&](const api::Field& field) { return field.key == key; });
    m_form.emplace_back(key, std::move(value));
}

void ZRMAPIRequest::setDelegate(ZRMAPIDelegate* listener) {
    m_delegate = listener;
    // The cast gives null for a listener that is not also an Object.
    m_delegateObject = dynamic_cast<Object*>(listener);
}
