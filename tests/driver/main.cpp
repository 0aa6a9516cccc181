/*
 * Reads the options, launches the game through a Driver and plays one script on it. A
 * runtime_error from the launch or the script goes to standard error and gives a failing exit
 * code.
 */
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    desktop::Options options;
    unsigned seed = 1;
    std::string scriptPath;

    CLI::App parser("Plays Zoruma's Treasure Barrel from a script, with no display, on a stepped clock.\n"
                    "Without --data-dir it starts as a new player and keeps nothing.",
                    "zoruma-drive");
    desktop::addOptions(parser, options);
    parser.add_option("--seed", seed, "The same seed gives the same run");
    parser.add_option("script", scriptPath, "The commands; by default standard input")->check(CLI::ExistingFile);
    parser.footer(ScriptCommands);
    CLI11_PARSE(parser, argc, argv);

    try {
        Driver driver(options, seed);
        driver.launch();
        // Without a path this stream fails to open, which does no harm because standard input is
        // read instead.
        std::ifstream file(scriptPath);
        runScript(driver, scriptPath.empty() ? std::cin : file, std::cout);
    } catch (const std::runtime_error& error) {
        std::cerr << "zoruma-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
