#pragma once

namespace server {

class Record;
struct World;

/// Throws a `WorldError` unless the world keeps the promises that the game relies on without checking: ids that
/// resolve, draws that have something to draw from, stages that form chains, and a map that fits the screen.
void checkWorld(const World& world, const Record& files);

} // namespace server
