#pragma once

#include "tests/endurance/Targets.h"
#include "tests/support/BattleJourney.h"

#include <deque>
#include <random>
#include <set>

/// A clumsy and tireless player on a bad line. It taps what can be tapped, the less tried the sooner, and mixes in
/// double taps, two fingers, drags, typing, the back key, the background, slow answers, server faults and midnights.
/// The seed decides all of it, with the language, the screen and how far the account has come.
///
/// It throws, with its last moves, when
/// - a popup is open twice, or one call is sent twice in the time of a double tap;
/// - the hub shows other KP or knives than the server has, though no call has failed;
/// - the loading overlay stays although every call is answered;
/// - with all mischief switched off it still cannot get back to a hub whose tabs work: a dead end.
class Monkey : public BattleJourney {
public:
    explicit Monkey(unsigned seed);

    /// Starts the game, on a new account or one that has come some way.
    void arrive();
    /// Starts it with every slot filled, and walks soberly up to a stage's battle, which chance alone seldom finds.
    void arriveInBattle(int stageId);
    void play(int touches);
    /// The classes of the screens and popups that it has seen.
    const std::set<std::string>& screensSeen() const { return m_screensSeen; }

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
        /// Left out while the monkey is finding its way home.
        bool isMischief;
    };

    void enrichAccount();
    void relaunch();
    void look();
    void act();

    // Gestures.
    void tapOnce();
    void tapTwice();
    void tapTwoTargets();
    void useTwoFingers();
    void holdLong();
    void tapAnywhere();
    void swipe();
    void roamTheMap();
    void typeSomething();

    // What else happens to a phone.
    void pressBack();
    void leaveForAWhile();
    void slowDown();
    void breakNextCall();
    void changeFortune();

    void checkCalls();
    void checkOverlay();
    void checkWayHome();
    void checkPurse();

    Vec2 aim();
    bool canTouch(std::string_view screen) const;
    Vec2 anywhere();
    void press(int finger, Vec2 point);
    void lift(int finger, Vec2 point);
    void pass(int steps);
    void note(std::string move);
    /// From 0 to `limit` - 1.
    int below(int limit) { return static_cast<int>(m_dice() % static_cast<unsigned>(limit)); }

    unsigned m_seed;
    std::mt19937 m_dice;
    int m_touches = 0;
    long m_steps = 0;
    std::deque<std::string> m_lastMoves;

    std::vector<Target> m_targets;
    std::map<std::string, int> m_timesTried;
    std::set<std::string> m_screensSeen;

    /// The step of the latest look at which all was well.
    long m_lastAtHome = 0, m_lastWithoutOverlay = 0, m_lastInAgreement = 0;
    std::map<std::string, long> m_lastSent;
    bool m_hasBrokenACall = false;
    bool m_isPurseKnown = true;
};
