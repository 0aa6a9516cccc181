#pragma once

namespace server {

class Record;
struct World;

/// Throws a `WorldError` unless the world keeps the promises that the game
/// relies on without checking: ids that resolve, draws that have something to
/// draw from, and stages that form chains.
void checkWorld(const World& world, const Record& files);

} // namespace server
