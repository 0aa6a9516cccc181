/*
 * Plays the game by seeded chance and checks it between moves. The loop in play alternates look,
 * which finds the targets and runs the checks, with act, which draws a habit and carries it out
 * through press, pass and lift. Time is counted in m_steps, which pass advances together with the
 * game, and the checks compare it with the step at which things were last well. The choices draw
 * from m_dice, so an added or reordered draw changes what a seed does from there on. A failed
 * check throws a DriveError, to which play adds the seed and the last moves.
 */
#include "tests/endurance/Monkey.h"

#include "api/ZRMAPI.h"
#include "data/ZRMStatusManager.h"
#include "data/rules/ToolRules.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/widget/TextInput.h"
#include "server/world/World.h"

#include <fmt/ranges.h>

namespace {

// Times are counted in steps, sixty to a second, so DoubleTapSteps is a quarter of a second.
constexpr int Second = 60;
constexpr int DoubleTapSteps = 15;
/// After this long away from the hub the mischief stops, and after the second the monkey is stuck.
constexpr int HomesickSteps = 180 * Second, StuckSteps = 1800 * Second;
constexpr int OverlaySteps = 30 * Second, DisagreementSteps = 5 * Second;
constexpr std::size_t MovesKept = 40;

// Language and size repeat together every six seeds. Seed 4 gives "ja" and, as 4 % 3 is 1, the
// size 320 by 480.
desktop::Options deviceOf(unsigned seed) {
    constexpr PixelSize Sizes[] = {{640, 960}, {320, 480}, {720, 1600}};
    return {.language = seed % 2 ? "en" : "ja", .size = Sizes[seed % std::size(Sizes)]};
}

/// Left to novelty, the monkey would turn back too soon to get anywhere, and seldom see a battle to its end.
std::optional<double> fixedAppeal(const Target& target) {
    // The first match wins, so the map button keeps its 0.04 even on a screen that is otherwise
    // held to 0.006. These weights compete with those that aim computes, where a fresh target that
    // is alone of its kind has 1.
    const auto shows = [&](std::string_view part) { return target.kind.find(part) != target.kind.npos; };
    if (shows("menu_map_off")) return 0.04;
    if (target.screen == "ZRMMenuButtonLayer" || target.screen == "ZRMMenuStatusLayer") return 0.006;
    if (shows("battle_exit")) return 0.005;
    if (shows("btn_return")) return 0.06;
    if (target.screen == "ZRMBattleTaruLayer") return 0.1;
    return std::nullopt;
}

TouchDispatcher& fingers() {
    return Director::shared().touches();
}

} // namespace

Monkey::Monkey(unsigned seed) : BattleJourney(deviceOf(seed), seed), m_seed(seed), m_dice(seed) {}

void Monkey::play(int touches) {
    try {
        // Only presses count as touches. A round that types or waits adds none, and a gesture
        // begun below the limit is finished beyond it.
        while (m_touches < touches) {
            if (game().hasEnded()) relaunch();
            look();
            act();
        }
    } catch (const DriveError& error) {
        throw std::runtime_error(fmt::format("Monkey {}, after {} touches. Its last moves:\n{}\n{}", m_seed, m_touches,
                                             fmt::join(m_lastMoves, "\n"), error.what()));
    }
}

void Monkey::arrive() {
    const bool isNewcomer = m_seed % 5 == 0;
    if (isNewcomer) {
        m_isPurseKnown = false; // a registration that is broken off leaves the account's number open
    } else {
        // The account is enriched before the launch, so the game's first start already meets it in
        // that state.
        prepareDevice();
        signUp();
        enrichAccount();
    }
    launch();
}

void Monkey::arriveInBattle(int stageId) {
    startAtHub([this] {
        enrichAccount();
        // These settings follow enrichAccount, or its random rate and stamina would replace them.
        server().clearStage(9);
        server().setRate(100);
        server().setStamina(30);
        server().setToolMax(60);
        const auto& tools = ownServer()->world().tools;
        for (int slot = 1; slot <= rules::ReadySlotCount;) {
            const auto& tool = tools[below(std::ssize(tools))];
            // The last slot takes a tool that is no equipment, the others take equipment. The slot
            // moves on only when the drawn tool fits, so the loop needs a world that has both
            // kinds.
            if (tool.isEquipment() == (slot < rules::ReadySlotCount)) server().grantTool({tool.id, 1}, slot++);
        }
    });
    stageId == OnlineStage ? openStage(stageId) : challengeStage(stageId); // the waiting room has no button
    until("ZRMBattleBaseLayer");
}

void Monkey::enrichAccount() {
    const server::World& world = ownServer()->world();
    server().clearStage(1 + below(9));
    server().setKp(below(100'000));
    server().setKnives(below(40));
    server().setRate(below(60));
    server().setExp(below(3000));
    // Gives 0, 10, 20 or 30.
    server().setStamina(below(4) * 10);
    for (int tools = below(36); tools > 0; --tools) {
        server().grantTool({world.tools[below(std::ssize(world.tools))].id, 1});
    }
}

void Monkey::relaunch() {
    note("starts the game again");
    // A fault still waiting for its call would otherwise strike the new start.
    server().stopFailing();
    launch();
    // The new start counts as a moment when all was well, and the calls sent before it are
    // forgotten, so that sending them again is no repetition.
    m_lastAtHome = m_lastWithoutOverlay = m_steps;
    m_lastSent.clear();
    m_hasBrokenACall = false;
}

void Monkey::look() {
    const std::vector<Sighting> seen = lookAround();
    for (const Sighting& each : seen) {
        if (std::string name = each.className(); name.starts_with("ZRM")) m_screensSeen.insert(std::move(name));
    }
    // Must come before checkWayHome, which asks these targets whether the hub can be touched.
    m_targets = findTargets(seen);

    const std::string doubled = findDoubledPopup(seen);
    if (!doubled.empty()) throw DriveError(doubled + " is open twice");
    checkCalls();
    checkOverlay();
    checkWayHome();
}

void Monkey::act() {
    static constexpr Habit Habits[] = {
        {400, &Monkey::tapOnce},       {130, &Monkey::tapTwice},          {100, &Monkey::tapTwoTargets},
        {50, &Monkey::useTwoFingers},  {20, &Monkey::holdLong},           {50, &Monkey::tapAnywhere},
        {90, &Monkey::swipe},          {3, &Monkey::pressBack, true},     {4, &Monkey::leaveForAWhile, true},
        {80, &Monkey::slowDown, true}, {6, &Monkey::breakNextCall, true}, {2, &Monkey::changeFortune, true},
    };
    if (TextInput::focused() && below(4) > 0) return typeSomething();
    // With nothing to aim at, the game is busy: the monkey mostly watches.
    if (m_targets.empty() && below(4) > 0) return pass(DoubleTapSteps);

    if (canTouch("ZRMMapAreaIconLayer") && below(3) > 0) return roamTheMap();

    int total = 0;
    for (const Habit& habit : Habits) total += habit.weight;
    int draw = below(total);
    // Each weight is taken off the draw until it falls below zero. Of 935 in total, a draw of 450
    // leaves 50 after tapOnce and -80 after tapTwice, so tapTwice is chosen.
    const Habit* habit = std::ranges::find_if(Habits, [&](const Habit& each) { return (draw -= each.weight) < 0; });
    // No step passes here; the next round looks again and draws anew.
    if (habit->isMischief && m_steps - m_lastAtHome > HomesickSteps) return;
    (this->*habit->act)();
    pass(below(3) == 0 ? below(4) : below(Second / 2));
}

// Gestures

void Monkey::tapOnce() {
    const Vec2 point = aim();
    press(0, point);
    pass(below(4));
    lift(0, point);
}

void Monkey::tapTwice() {
    const Vec2 point = aim();
    for (int taps = 0; taps < 2; ++taps) {
        press(0, point);
        pass(below(3));
        lift(0, point);
        // Half of the pauses last 0 or 1 steps, the others up to 14, which stays inside the time
        // in which checkCalls objects to a repeated call.
        pass(below(2) ? below(2) : below(DoubleTapSteps));
    }
}

void Monkey::tapTwoTargets() {
    // Both taps aim by the same look, so the second may go to a target that the first has just
    // made disappear.
    tapOnce();
    pass(below(2) ? 0 : below(4));
    tapOnce();
}

void Monkey::useTwoFingers() {
    const Vec2 points[] = {aim(), aim()};
    for (const int finger : {0, 1}) {
        press(finger, points[finger]);
        pass(below(3));
    }
    // The fingers may leave in the order in which they came or in the reverse.
    const int first = below(2);
    for (const int finger : {first, 1 - first}) {
        lift(finger, points[finger]);
        pass(below(3));
    }
}

void Monkey::holdLong() {
    const Vec2 point = aim();
    press(0, point);
    pass(below(3 * Second));
    lift(0, point);
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    press(0, point);
    pass(1);
    lift(0, point);
}

void Monkey::swipe() {
    const Vec2 from = anywhere(), to = anywhere();
    const int moves = 1 + below(10);
    press(0, from);
    for (int move = 1; move <= moves; ++move) {
        pass(1);
        // The last move lands on the end point itself: four moves over 100 points stop at 25, 50,
        // 75 and 100.
        fingers().moved(0, from + (to - from) * static_cast<float>(move) / static_cast<float>(moves));
    }
    below(10) == 0 ? fingers().cancelled(0) : lift(0, to);
}

/// The bosses and the arena lie at the far end, and a map that still glides takes no tap.
void Monkey::roamTheMap() {
    swipe();
    pass(Second / 2);
}

void Monkey::typeSomething() {
    constexpr const char* Texts[] = {"Anne",         "YOHOHO",
                                     "ゾルマ",       "  ",
                                     "%s%n\"\\<&>'", "🏴‍☠️\n\t",
                                     "\xff\xc3",     "far too long for a name, and for a code as well"};
    TextInput* input = TextInput::focused();
    const char* text = Texts[below(std::size(Texts))];
    note(fmt::format("types \"{}\"", text));
    switch (below(5)) {
    case 0: return input->setComposition(text);
    // The + 1 lets Key::End be drawn too.
    case 1: return input->pressKey(static_cast<TextInput::Key>(below(static_cast<int>(TextInput::Key::End) + 1)));
    case 2: return input->endEditing();
    default: return input->insertText(text);
    }
}

// What else happens to a phone

void Monkey::pressBack() {
    note("presses back");
    game().activity().pressBack();
    pass(below(10));
    if (below(4) > 0) game().activity().pressBack(); // and thinks better of quitting
}

void Monkey::leaveForAWhile() {
    using namespace std::chrono_literals;
    constexpr std::chrono::seconds Absences[] = {1s, 5s, 20s, 1min, 10min, 25h};
    const std::chrono::seconds absence = Absences[below(std::size(Absences))];
    note(fmt::format("leaves for {} s", absence.count()));

    // The finger is still down when the game goes into the background, and nothing here lifts it.
    press(0, aim());
    game().setInBackground(true);
    // The server's clock and the game's move by the same absence, so that they still agree on the
    // return. The longest, 25 hours, is sure to cross a midnight.
    server().advanceTime(absence);
    Clock::advance(static_cast<double>(absence.count()));
    pass(2);
    game().setInBackground(false);
}

void Monkey::slowDown() {
    const int steps = below(3 * Second / 2);
    note(fmt::format("gets no answer for {} steps", steps));
    // The hold comes before the taps, so that the monkey goes on tapping while answers are
    // outstanding.
    MainThread::holdPosted(steps);
    tapTwoTargets();
}

void Monkey::breakNextCall() {
    if (m_seed % 4 == 3) return; // some monkeys keep a sound line, on which sums and repeated calls can be checked
    const int fault = below(std::size(server::AllFaults));
    note(fmt::format("breaks the next call with fault {}", fault));
    server().failOnce("*", server::AllFaults[fault]);
    // Stays set until the next relaunch and meanwhile suspends the checks for repeated calls and
    // for the purse, since a failure may rightly upset both.
    m_hasBrokenACall = true;
}

/// Stamina keeps the battles coming; the lack of it leads to the prompts that sell more.
void Monkey::changeFortune() {
    if (!m_isPurseKnown) return;
    const int stamina = below(2) * 30;
    note(fmt::format("has {} stamina", stamina));
    server().setStamina(stamina);
}

// What must hold

void Monkey::checkCalls() {
    for (const server::ReceivedCall& call : server().calls()) {
        if (!call.operation.starts_with("on") && call.operation != "regist.api") continue;
        note("sends " + call.operation);
        if (call.operation == "onStaminaRemain.api" || m_hasBrokenACall) continue;

        // The same operation with other fields counts as another call. A call seen at steps 100
        // and 112 is an error, as 12 is less than 15; at 100 and 130 it passes, and 130 becomes
        // the new mark. Two in one look are 0 steps apart.
        const auto [sent, isFirst] = m_lastSent.emplace(fmt::format("{} {}", call.operation, call.fields), m_steps);
        if (!isFirst && m_steps - std::exchange(sent->second, m_steps) < DoubleTapSteps) {
            throw DriveError(sent->first + " was sent twice");
        }
    }
    // Without this the next look would take the same calls for repetitions.
    server().forgetCalls();
}

void Monkey::checkOverlay() {
    const bool waitsForPlayer = game().activity().isShowingDialog();
    // A dialog waits for the player, so the time it stays open is not held against the overlay.
    if (ZRMAPI::sharedInstance()->getLoadingCount() == 0 || waitsForPlayer) m_lastWithoutOverlay = m_steps;
    if (m_steps - m_lastWithoutOverlay > OverlaySteps) throw DriveError("The loading overlay stays up");
}

void Monkey::checkWayHome() {
    if (canTouch("ZRMMenuButtonLayer")) {
        m_lastAtHome = m_steps;
        checkPurse();
    } else {
        // Away from the hub the purse is not compared, so the time allowed for a disagreement
        // starts afresh on the return.
        m_lastInAgreement = m_steps;
    }
    // Mischief ends after 10,800 steps away and this limit is 108,000, which leaves 97,200 steps
    // of sober play to find the way.
    if (m_steps - m_lastAtHome > StuckSteps) throw DriveError("There is no way back to the hub");
}

void Monkey::checkPurse() {
    if (!m_isPurseKnown || m_hasBrokenACall) {
        m_lastInAgreement = m_steps;
        return;
    }
    const server::PlayerState player = server().player();
    const ZRMStatusManager* status = ZRMStatusManager::sharedManager();
    if (status->getKP() == player.kp && status->getMagicKnifeCount() == player.knives) m_lastInAgreement = m_steps;
    // A difference may last 300 steps, which gives the game time to catch up with the server.
    if (m_steps - m_lastInAgreement > DisagreementSteps) {
        throw DriveError(fmt::format("The game has {} KP and {} knives, the server {} and {}", status->getKP(),
                                     status->getMagicKnifeCount(), player.kp, player.knives));
    }
}

// Hands

/// The less often a kind of target has been tried, the likelier it is, however many there are of the kind.
Vec2 Monkey::aim() {
    if (m_targets.empty()) return anywhere();
    std::map<std::string_view, int> alike;
    for (const Target& target : m_targets) ++alike[target.kind];
    std::vector<double> weights;
    for (const Target& target : m_targets) {
        // An untried kind has 1, one tried three times 0.5, and from 24 times on the floor of 0.2
        // holds. The root of the number alike then tempers crowds: four untried targets of one
        // kind get 0.5 each.
        const double novelty = 1 / std::sqrt(1.0 + m_timesTried[target.kind]);
        weights.push_back(fixedAppeal(target).value_or(std::max(novelty, 0.2) / std::sqrt(alike[target.kind])));
    }
    const Target& target = m_targets[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_dice)];
    ++m_timesTried[target.kind];
    // The move names the kind without its path or the leading screen name. The kind must be at
    // least as long as the screen's name, or substr throws.
    note("aims at " + target.screen + ' ' +
         target.kind.substr(std::max(target.kind.rfind('/') + 1, target.screen.size())));
    return target.point;
}

bool Monkey::canTouch(std::string_view screen) const {
    return std::ranges::find(m_targets, screen, &Target::screen) != m_targets.end();
}

Vec2 Monkey::anywhere() {
    const Size window = Director::shared().winSize();
    // Gives whole points from 0 to one less than the size, so a window 320 wide yields 0 to 319.
    return {static_cast<float>(below(static_cast<int>(window.width))),
            static_cast<float>(below(static_cast<int>(window.height)))};
}

void Monkey::press(int finger, Vec2 point) {
    note(fmt::format("  finger {} down at {:.0f} {:.0f}", finger, point.x, point.y));
    ++m_touches;
    fingers().began(finger, point);
}

void Monkey::lift(int finger, Vec2 point) {
    note(fmt::format("  finger {} up", finger));
    fingers().ended(finger, point);
}

void Monkey::pass(int steps) {
    // Gestures must let time pass through here, or the checks would measure too little of it.
    m_steps += steps;
    step(steps);
}

void Monkey::note(std::string move) {
    m_lastMoves.push_back(fmt::format("{:8} {}", m_steps, move));
    if (m_lastMoves.size() > MovesKept) m_lastMoves.pop_front();
}
