#pragma once

#include <optional>
#include <string>

#include "server/Json.h"
#include "server/Services.h"
#include "server/accounts/Account.h"
#include "server/net/Http.h"

namespace server {

struct Catalogue;
struct Catalogues;

/// Ends an operation with "NG". Whatever it had changed is undone.
struct Refusal {
    std::string error;
    Fields details{};
};

inline void require(bool holds, const char* error) {
    if (!holds) throw Refusal{error};
}

/// What was found, or a `Refusal` when nothing was.
template <class Thing>
const Thing& required(const Thing* found, const char* error) {
    require(found != nullptr, error);
    return *found;
}

/// One request as an operation sees it: its form, its player and the server's services. Asking for a field that is
/// missing or malformed, or signing in with an unknown key, refuses the call.
class Call : public Services {
public:
    Call(const Services& services, const Catalogues& catalogues, const HttpRequest& request, Form form);

    bool has(const std::string& field) const { return m_form.contains(field); }
    const std::string& text(const std::string& field) const;
    std::int64_t integer(const std::string& field, std::int64_t lowest = 0, std::int64_t highest = INT64_MAX) const;
    /// The whole form as it was sent, by which a resent request is known.
    const std::string& body() const { return m_request.body; }

    void signIn(const std::string& loginKey);
    /// Of the player who signed in.
    Account& account() { return m_account.value(); }
    Player& player() { return account().player(); }
    /// In the player's language.
    const Catalogue& catalogue();

    void payKnives(int count) { require(account().spendKnives(count), "knife"); }

    /// Stores the changes to the player, if the operation needed one.
    void save();

private:
    const Catalogues& m_catalogues;
    const HttpRequest& m_request;
    Form m_form;
    std::optional<Account> m_account;
};

} // namespace server
