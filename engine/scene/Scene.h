#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of everything that the director shows at one time. It is as large as the window.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    bool init() override;
};

} // namespace engine
