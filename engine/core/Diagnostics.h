#pragma once

// What the engine says when the package lets it down. A player's game prints the message and plays on; tests and the
// driver install a handler that fails the run.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Something was asked for by name and does not exist: `reportMissing("picture", name)`.
void reportMissing(std::string_view kind, std::string_view name);
/// A file exists but cannot be used.
void reportDamaged(std::string_view path, std::string_view reason);
/// Something outside the package went wrong and the game goes on without it. It is printed, and fails no test.
void warn(std::string_view message);

using ProblemHandler = std::function<void(const std::string& message)>;
/// Gives the previous handler back. Without one, each message is printed to standard error once.
ProblemHandler setProblemHandler(ProblemHandler handler);

} // namespace engine
