/*
 * Takes the scene's size from the director once, at initialisation.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

bool Scene::init() {
    setSize(Director::shared().winSize());
    return true;
}

} // namespace engine
