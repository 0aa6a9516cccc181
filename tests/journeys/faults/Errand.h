#pragma once

#include "api/Operations.h"
#include "server/TestAccess.h"

#include <functional>
#include <vector>

class ErrandJourney;

/// Something that a player sets out to do, and that takes the game to its server.
struct Errand {
    using Step = std::function<void(ErrandJourney&)>;

    /// What is accepted of a failed call, beyond the rule that it leaves no trace.
    enum class Allowance {
        None,
        /// Nothing sends it again, so the game may be behind the server until its next start.
        Lags,
        /// The same, but only when the server's answer is maintenance, whose notice merely closes.
        LagsInMaintenance,
    };

    struct Call {
        Call(api::Operation operation, Allowance allowance = Allowance::None)
            : operation(operation.name), allowance(allowance) {}

        std::string operation;
        Allowance allowance;
    };

    /// By how much one of the player's belongings changes on the server.
    struct Change {
        std::int64_t (*count)(const server::PlayerState&);
        int amount;
    };

    std::string name;
    Step getThere;
    Step trigger;
    /// What the trigger sends, in order.
    std::vector<Call> calls;
    /// The price and the goods: the player must end up with all of these changes, or with none.
    std::vector<Change> deal{};
};

inline void PrintTo(const Errand& errand, std::ostream* out) {
    *out << errand.name;
}
