#pragma once

namespace server {

class Clock;
class Database;
class Dice;
struct World;

/// What every part of the server works with. All of it belongs to the server's one thread.
struct Services {
    const World& world;
    Database& database;
    Clock& clock;
    Dice& dice;
};

} // namespace server
