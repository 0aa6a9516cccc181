/*
 * Walks the folder of built files and has the engine load each one except the .json files, as an
 * animation, a particle system or a picture.
 */
#include "engine/animation/AnimationNode.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

namespace {

using namespace engine;

class Package : public EngineTest {};

// A file with neither of the two extensions is tried as a picture.
bool loads(const std::filesystem::path& file) {
    if (file.extension() == ".sam") return AnimationNode::create(file) != nullptr;
    if (file.extension() == ".plist") return ParticleSystem::create(file) != nullptr;
    return TextureCache::shared().load(file) != nullptr;
}

// Many files are only ever opened by a rare outcome, which no journey would reach.
TEST_F(Package, TheEngineReadsEveryFileThatTheBuildWrote) {
    Files::setSearchPaths({"half"});
    const std::filesystem::path folder = Files::packagePath() + "half";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory() || entry.path().extension() == ".json") continue;
        // The name is made relative because the search path already adds the folder.
        EXPECT_TRUE(loads(entry.path().lexically_relative(folder))) << entry.path();
    }
}

} // namespace
