#pragma once

#include "battle/ZRMBattleManager.h"
#include "tests/support/MapJourney.h"

/// A journey that goes into battle. Every move is a touch; the steps only peek at the barrel to know where to stab.
class BattleJourney : public MapJourney {
protected:
    // Stages of the server's world that are open to a new player.
    static constexpr int FirstStage = 1, KrakenStage = 101, OnlineStage = 201, EventStage = 301;

    using MapJourney::MapJourney;

    static ZRMBattleManager& battle();
    static bool isMyTurn();

    /// From the map to the player's first turn against the computer, which is kept from winning before that.
    void startBattle(int stageId);
    /// The second half of that, once the stage has been challenged.
    void awaitFirstTurn();

    /// Until it is the player's turn, or somebody has found the pirate.
    void awaitTurn();
    /// Drags the barrel until the hole is clear of the displays, and taps it.
    void stabHole(int index);
    /// The first open hole of that type; null when there is none.
    static ZRMBattleHoleData* openHole(ZRMHoleType type);
    /// Taps a tool of the tool bar, says yes, and waits until its skill is at work.
    void useTool(ZRMSKILLSOCKET socket);

    /// In the player's turn: stabs the pirate, and waits for the banner.
    void winBattle();
    /// Stabs elsewhere until an opponent finds the pirate or the boss attacks.
    void avoidThePirate();
    /// The same, and waits for the offer to continue.
    void loseBattle();
    /// Taps the banner, and waits for the hub with its first result dialog, if any.
    void leaveBattle();
};
