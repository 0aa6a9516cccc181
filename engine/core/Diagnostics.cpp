/*
 * Builds one message for each missing or damaged file and gives it to the installed handler, or
 * prints it when there is none. Warnings go straight to standard error.
 */
#include "engine/core/Diagnostics.h"

#include <fmt/format.h>

#include <set>

namespace engine {
namespace {

ProblemHandler problemHandler;

void report(const std::string& message) {
    // Filled only while no handler is installed, so a message a handler received can still be
    // printed later.
    static std::set<std::string> printed;
    if (problemHandler) {
        problemHandler(message);
    } else if (printed.insert(message).second) {
        fmt::print(stderr, "{}\n", message);
    }
}

} // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    report(fmt::format("missing {} \"{}\"", kind, name));
}

void reportDamaged(std::string_view path, std::string_view reason) {
    report(fmt::format("damaged file \"{}\": {}", path, reason));
}

void warn(std::string_view message) {
    fmt::print(stderr, "{}\n", message);
}

ProblemHandler setProblemHandler(ProblemHandler handler) {
    return std::exchange(problemHandler, std::move(handler));
}

} // namespace engine
