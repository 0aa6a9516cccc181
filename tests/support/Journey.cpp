#include "tests/support/Journey.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

namespace {

desktop::Options optionsFromEnvironment() {
    desktop::Options options{.language = "en"};
    if (const char* language = std::getenv("ZORUMA_LANG")) options.language = language;
    if (const char* size = std::getenv("ZORUMA_SIZE")) {
        std::sscanf(size, "%dx%d", &options.size.width, &options.size.height);
    }
    return options;
}

} // namespace

Journey::Journey(unsigned seed) : Driver(optionsFromEnvironment(), seed), m_server(*ownServer()) {}

void Journey::snap(const std::string& name) {
    const char* directory = std::getenv("ZORUMA_SHOTS");
    if (!directory || !Files::makeDirectories(directory)) return;
    shot(fmt::format("{}/{}-{}-{}.png", directory, name, options().language, options().size.width));
}
