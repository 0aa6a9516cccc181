#pragma once

#include <iosfwd>

class Driver;

/// The commands of zoruma-drive, one a line, for its help.
extern const char* const ScriptCommands;

/// Plays a script. Empty lines and those that start with "#" are skipped. A line that cannot be done throws an error
/// that names it.
void runScript(Driver& driver, std::istream& script, std::ostream& output);
