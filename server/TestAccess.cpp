/*
 * Puts a tap in front of the server's responder, so that requests can be noted and answered
 * wrongly on purpose, and changes accounts, dice and lobby behind the game's back. A request goes
 * to the tap, which notes it, looks for the first plan that fits and then gives the planned answer
 * or passes the request to the site. Account changes take another path: a transaction, a load by
 * id, the change, a save and the commit. Tap, accounts, dice and lobby are touched on the server's
 * thread, so a change cannot land in the middle of an answer. The destructor puts the real
 * responder back.
 */
#include "server/TestAccess.h"

#include <deque>

#include "server/ServerParts.h"
#include "server/accounts/Account.h"

namespace server {
namespace {

using Responder = std::function<HttpResponse(const HttpRequest&)>;

// Builds just the answer that the game gets to see. NoConnection and LostAnswer look the same
// here; what sets them apart is whether the site still does the work, which `fail` decides.
HttpResponse broken(Fault fault, const Fields& maintenance) {
    const auto json = [](const Fields& fields) { return HttpResponse::json(Json(fields).serialize()); };
    switch (fault) {
    case Fault::NoConnection:
    case Fault::LostAnswer: return {.contentType = "application/json", .cutShort = true};
    case Fault::ServerError: return HttpResponse::error(HttpStatus::InternalError);
    // The byte 0xFF occurs in no valid UTF-8, so this body fails as text as well as JSON.
    case Fault::Garbage: return {HttpStatus::Ok, "text/html", "<html>Here be dragons \xff"};
    case Fault::WrongShape: return json({{"status", "OK"}});
    case Fault::Refused: return json({{"status", "NG"}, {"error", "refused"}});
    case Fault::Maintenance: return json(Fields{{"status", "MAINTE"}} + maintenance);
    case Fault::UnknownStatus: return json({{"status", "AHOY"}});
    }
    // Reached only by a number cast to Fault that is none of its values. Without a default case,
    // the compiler can warn when a new fault is not handled.
    throw std::invalid_argument("unknown fault");
}

// Only a lone "*" is a wildcard; "*.api" would have to equal the name. Plans and `callCount` share
// this rule.
bool matches(const std::string& pattern, const std::string& operation) {
    return pattern == "*" || pattern == operation;
}

} // namespace

/// Stands between the listener and the site. Used on the server's thread only.
struct TestAccess::Tap {
    // Without a response the request goes to the site whatever `carriesOut` says; that flag counts
    // only when there is an answer to send instead.
    struct Plan {
        std::string operation;
        std::optional<HttpResponse> response; ///< none for the true answer
        bool carriesOut;
        bool once;
    };

    Responder site;
    std::deque<Plan> plans;
    std::vector<ReceivedCall> calls;

    HttpResponse respond(const HttpRequest& request) {
        // The name is what follows the last slash: "/a/res.json" gives "res.json". Without a
        // slash, rfind gives npos, which wraps to 0 when 1 is added, and the whole path is the
        // name.
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        // Noted before a plan is looked up, so that calls which are made to fail are counted too.
        // A body that does not parse is kept as an empty form.
        if (request.path.starts_with(Site::ApiPath)) calls.push_back({name, parseForm(request.body).value_or(Form{})});

        // The oldest fitting plan wins. After `passOnce` and then `failAlways` for one operation,
        // the first call passes and the later ones fail; a lasting plan hides those added after it
        // for the same operation.
        const auto found = std::ranges::find_if(plans, [&](const Plan& plan) { return matches(plan.operation, name); });
        if (found == plans.end()) return site(request);
        // A copy, because erasing the plan from the deque would leave a reference to it dangling.
        const Plan plan = *found;
        if (plan.once) plans.erase(found);
        if (!plan.response) return site(request);
        // The site's effects stay, but its answer is dropped.
        if (plan.carriesOut) site(request);
        return *plan.response;
    }
};

// The responder holds a bare pointer to the tap. The tap lives on the heap and so keeps its
// address for as long as this object owns it.
TestAccess::TestAccess(Server& server) : m_server(server), m_tap(std::make_unique<Tap>()) {
    onServerThread(
        [&] { m_tap->site = std::exchange(m_server.m_parts->respond, std::bind_front(&Tap::respond, m_tap.get())); });
}

// Members are destroyed after this body, so the responder has let go of the tap before the tap is
// gone.
TestAccess::~TestAccess() {
    onServerThread([&] { m_server.m_parts->respond = m_tap->site; });
}

// Callers hand over lambdas that refer to their own local variables, and some read a result from
// these right afterwards. They rely on the work being finished when this returns.
void TestAccess::onServerThread(const std::function<void()>& work) const {
    m_server.m_parts->listener.call(work);
}

// The answer is built now and kept in the plan, so a lasting plan sends the same one each time.
void TestAccess::fail(const std::string& operation, Fault fault, bool once) {
    const HttpResponse response = broken(fault, m_server.m_parts->catalogues.en.maintenance);
    const bool carriesOut = fault == Fault::LostAnswer || fault == Fault::WrongShape;
    onServerThread([&] { m_tap->plans.push_back({operation, response, carriesOut, once}); });
}

void TestAccess::failOnce(const std::string& operation, Fault fault) {
    fail(operation, fault, true);
}

void TestAccess::failAlways(const std::string& operation, Fault fault) {
    fail(operation, fault, false);
}

void TestAccess::answerOnce(const std::string& operation, std::string body) {
    onServerThread([&] { m_tap->plans.push_back({operation, HttpResponse::json(std::move(body)), false, true}); });
}

void TestAccess::passOnce(const std::string& operation) {
    onServerThread([&] { m_tap->plans.push_back({operation, std::nullopt, true, true}); });
}

// Drops planned answers and passes as well as failures; the noted calls stay.
void TestAccess::stopFailing() {
    onServerThread([&] { m_tap->plans.clear(); });
}

std::vector<ReceivedCall> TestAccess::calls() const {
    std::vector<ReceivedCall> calls;
    onServerThread([&] { calls = m_tap->calls; });
    return calls;
}

int TestAccess::callCount(const std::string& operation) const {
    const auto isCounted = [&](const ReceivedCall& call) { return matches(operation, call.operation); };
    return static_cast<int>(std::ranges::count_if(calls(), isCounted));
}

void TestAccess::forgetCalls() {
    onServerThread([&] { m_tap->calls.clear(); });
}

void TestAccess::advanceTime(std::chrono::milliseconds duration) {
    m_server.setTime(m_server.now() + duration);
}

// When the work throws, the commit is not reached.
void TestAccess::inTransaction(const std::function<void(const Services&)>& work) const {
    onServerThread([&] {
        Transaction transaction(m_server.m_parts->database);
        work(m_server.m_parts->services);
        transaction.commit();
    });
}

std::string TestAccess::registerPlayer(const std::string& nickname) {
    std::string key;
    inTransaction([&](const Services& services) { key = Account::create(services, nickname); });
    return key;
}

// `save` covers the player's single values; what the change does to tools, treasures or presents
// is written as it happens, within the same transaction. An unknown id throws before the change is
// called.
void TestAccess::edit(PlayerId id, const std::function<void(Account&)>& change) const {
    inTransaction([&](const Services& services) {
        std::optional<Account> account = Account::byId(services, id);
        if (!account) throw std::invalid_argument("player " + std::to_string(id) + " has not registered");
        change(*account);
        account->save();
    });
}

// Loading brings the stamina up to the present, so the state shows what has recovered by now.
// `save` then finds nothing changed and writes nothing.
PlayerState TestAccess::player(PlayerId id) const {
    PlayerState state;
    edit(id, [&](const Account& account) {
        const Player& player = account.player();
        state = {.nickname = player.nickname,
                 .pushKey = player.pushKey,
                 .kp = player.kp,
                 .exp = player.exp,
                 .level = account.level(),
                 .rate = player.rate,
                 .knives = account.knives(),
                 .stamina = player.stamina,
                 .staminaMax = account.staminaMax(),
                 .toolMax = player.toolMax,
                 .tools = account.tools(),
                 .treasures = account.treasures(),
                 .presents = account.presents()};
    });
    return state;
}

void TestAccess::setKp(std::int64_t kp, PlayerId id) {
    edit(id, [&](Account& account) { account.player().kp = kp; });
}

// Goes round `gainExp`: the level follows, but the stamina is not filled. If the level falls, the
// next load cuts the stamina to the lower maximum.
void TestAccess::setExp(std::int64_t exp, PlayerId id) {
    edit(id, [&](Account& account) { account.player().exp = exp; });
}

void TestAccess::setRate(int rate, PlayerId id) {
    edit(id, [&](Account& account) { account.player().rate = rate; });
}

// Clearing the bought knives makes the sum exactly the given number.
void TestAccess::setKnives(int knives, PlayerId id) {
    edit(id, [&](Account& account) {
        account.player().freeKnives = knives;
        account.player().boughtKnives = 0;
    });
}

// A value above the maximum does not last: at level 1 the maximum is 30, so 50 reads back as 30.
void TestAccess::setStamina(int stamina, PlayerId id) {
    edit(id, [&](Account& account) { account.player().stamina = stamina; });
}

void TestAccess::setToolMax(int toolMax, PlayerId id) {
    edit(id, [&](Account& account) { account.player().toolMax = toolMax; });
}

// With slot 0 the tool just stays in the box, as it has slot 0 from the start.
std::int64_t TestAccess::grantTool(ToolKind kind, int slot, PlayerId id) {
    std::int64_t tool = 0;
    edit(id, [&](Account& account) {
        tool = account.addTool(kind);
        account.putInSlot(slot, tool);
    });
    return tool;
}

void TestAccess::grantTreasure(int treasure, PlayerId id) {
    edit(id, [&](Account& account) { account.addTreasure(treasure); });
}

void TestAccess::grantPresent(const Gift& gift, PlayerId id) {
    edit(id, [&](Account& account) { account.addPresent(gift); });
}

void TestAccess::clearStage(int stage, PlayerId id) {
    const World& world = m_server.world();
    edit(id, [&](Account& account) {
        // Walks back through the prerequisites until a stage is not found or has no treasures, so
        // the chain must not loop, and each stage on it needs a category that exists.
        for (const Stage* each = findById(world.stages, stage); each && each->hasTreasures();
             each = findById(world.stages, each->prerequisite)) {
            const int rare = findById(world.categories, each->category)->rareTreasure;
            // Looked up afresh for each stage, so a treasure already owned, or granted a step
            // earlier, is not counted twice.
            if (!account.treasures().contains(rare)) account.addTreasure(rare);
        }
    });
}

void TestAccess::forceSmithOutcome(SmithOutcome outcome) {
    onServerThread([&] { m_server.m_parts->dice.loaded.smith = outcome; });
}

void TestAccess::forceGachaRarity(int rarity) {
    onServerThread([&] { m_server.m_parts->dice.loaded.gachaRarity = rarity; });
}

void TestAccess::limitRooms(std::size_t limit) {
    onServerThread([&] { m_server.m_parts->lobby.setRoomLimit(limit); });
}

void TestAccess::hangUp() {
    onServerThread([&] { m_server.m_parts->lobby.hangUp(); });
}

void TestAccess::setMatchPace(const MatchPace& pace) {
    onServerThread([&] { m_server.m_parts->lobby.setPace(pace); });
}

void TestAccess::forceTreasure(int treasure) {
    onServerThread([&] { m_server.m_parts->dice.loaded.treasure = treasure; });
}

} // namespace server
