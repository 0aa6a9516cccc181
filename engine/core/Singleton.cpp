/*
 * Runs the registered purge functions, the last registered first, and drains the autorelease pool
 * after each.
 */
#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()> purgers;

} // namespace

void detail::addSingleton(void (*purge)()) {
    std::erase(purgers, purge);
    purgers.push_back(purge);
}

void purgeSingletons() {
    while (!purgers.empty()) {
        const auto purge = purgers.back();
        // Taken off before it runs, so that a singleton made again during the purge registers anew
        // and the loop reaches it.
        purgers.pop_back();
        purge();
        drainAutoreleasePool();
    }
}

} // namespace engine
