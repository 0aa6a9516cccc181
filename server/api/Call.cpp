/*
 * Gives operations checked access to the form and to the player who signed in.
 */
#include "server/api/Call.h"

#include "server/Parsing.h"
#include "server/world/Catalogue.h"

namespace server {

// The request is held by reference and must outlive the call, while the form is moved in.
Call::Call(const Services& services, const Catalogues& catalogues, const HttpRequest& request, Form form)
    : Services(services), m_catalogues(catalogues), m_request(request), m_form(std::move(form)) {}

const std::string& Call::text(const std::string& field) const {
    if (!has(field)) throw Refusal{"missing " + field};
    return m_form.at(field);
}

// Both limits are allowed values: with 1 and 2, a 0 or a 3 is refused. By default negative numbers
// are refused.
std::int64_t Call::integer(const std::string& field, std::int64_t lowest, std::int64_t highest) const {
    const auto value = parseInteger<std::int64_t>(text(field));
    if (!value || *value < lowest || *value > highest) throw Refusal{"invalid " + field};
    return *value;
}

void Call::signIn(const std::string& loginKey) {
    std::optional<Account> account = Account::byKey(*this, loginKey);
    require(account.has_value(), "unknown key");
    m_account.emplace(std::move(*account));
}

// Needs a signed-in player; without one, `account` throws.
const Catalogue& Call::catalogue() {
    return m_catalogues.in(player().language);
}

void Call::save() {
    if (m_account) m_account->save();
}

} // namespace server
