#pragma once
// The root of what the director runs: a node the size of the window, centred anchor.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static Scene* create() { return createNode<Scene>(); }
    bool init() override;
};

} // namespace engine
