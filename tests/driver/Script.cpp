/*
 * Turns the lines of a script into calls on the Driver. runScript trims each line and splits it
 * into a command word and the rest, and runCommand picks the call by that word and by how many
 * numbers follow it. A runtime_error ends the script and is thrown on with the number and text of
 * its line.
 */
#include "tests/driver/Script.h"

#include "tests/driver/Driver.h"

#include <fmt/format.h>

#include <sstream>

const char* const ScriptCommands = R"(Commands, one a line:
  wait SECONDS          until NAME            tap NAME              tap X Y
  drag X1 Y1 X2 Y2      type TEXT             back                  tree
  shot FILE.png
A NAME is a visible node's class, picture file, localized key or label text.
Coordinates are design points from the lower left corner.)";

namespace {

/// Empty unless the text is numbers and nothing else.
std::vector<float> numbersIn(const std::string& text) {
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;) numbers.push_back(number);
    // The loop stops at the end or at the first thing that is no number, and eof tells which: "40
    // 60" gives two numbers, "40 px" gives none.
    return stream.eof() ? numbers : std::vector<float>{};
}

void runCommand(Driver& driver, const std::string& command, const std::string& rest, std::ostream& output) {
    const std::vector<float> numbers = numbersIn(rest);
    if (command == "wait" && numbers.size() == 1) return driver.wait(numbers[0]);
    if (command == "until" && !rest.empty()) return driver.until(rest);
    // Numbers come before names, so "tap 40 60" is a point, while "tap 40" looks for a node called
    // 40.
    if (command == "tap" && numbers.size() == 2) return driver.tap(engine::Vec2{numbers[0], numbers[1]});
    if (command == "tap" && !rest.empty()) return driver.tap(rest);
    if (command == "drag" && numbers.size() == 4)
        return driver.drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    if (command == "type") return driver.type(rest);
    if (command == "back") return driver.back();
    if (command == "shot" && !rest.empty()) return driver.shot(rest);
    // A known command with the wrong arguments, such as a bare "wait", falls through to here as
    // well.
    if (command != "tree") throw std::runtime_error(fmt::format("This is no command.\n{}", ScriptCommands));
    output << describeTree() << std::endl; // the empty line tells a reading program that the tree is complete
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // In a blank line nothing is found, npos + 1 wraps to 0, and the whole line goes.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::string command, rest;
        std::istringstream words(line);
        std::getline(words >> command >> std::ws, rest);
        if (command.empty() || command.starts_with('#')) continue;
        try {
            runCommand(driver, command, rest, output);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}
