// Animation and particle files, read and then played. An input is one file.

#include "engine/animation/AnimationCache.h"
#include "engine/animation/AnimationFile.h"
#include "engine/animation/AnimationNode.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "tavlo/TVLStringUtil.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/fuzz/Stage.h"

#include <filesystem>

using namespace engine;

// Takes the game's own animation and particle files as seeds, leaving out those above 8000 bytes
// to keep inputs small.
std::vector<std::string> fuzz::seeds() {
    constexpr std::size_t Largest = 8000;
    std::vector<std::string> inputs;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::programDirectory() + "package/half")) {
        const std::filesystem::path kind = file.path().extension();
        if ((kind == ".sam" || kind == ".plist") && file.file_size() <= Largest)
            inputs.push_back(Files::read(file.path()).value());
    }
    return inputs;
}

// The input does not say which kind it is, so the same file is offered to both readers, and a null
// result just skips that part.
void fuzz::run(std::string_view input) {
    const Stage stage;
    const std::string path = stage.writable().write("input", input);
    Scene* scene = Director::shared().runningScene();
    if (ParticleSystem* particles = ParticleSystem::create(path)) scene->addChild(particles);

    if (AnimationNode* node = AnimationNode::create(path)) {
        scene->addChild(node);
        // Cutting at the quotes yields every quoted name without parsing the file; pieces that
        // name no section are skipped.
        for (const std::string& name : Tavlo::TVLStringUtil::split(input, "\"")) {
            const AnimationSection* section = AnimationCache::shared().load(path)->section(name);
            if (!section) continue;
            node->play(name, true);
            // Samples the section directly, its very start and end included, since the few steps
            // below may not reach them.
            for (const float part : {0.f, 0.3f, 0.7f, 1.f})
                section->forEachShape(section->duration * part, {}, [](const AnimationShape&) {});
        }
    }
    stage.step(10);
}
