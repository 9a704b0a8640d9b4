#pragma once
// The logo layer, the first scene that runs. For now it only stands as the
// scene's one layer; the logos, the start-file copies and the hand-over to the
// check scene come with the start-up screens.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LogoScene : public engine::Layer {
public:
    // A new scene holding a new logo layer; auto-released.
    static engine::Scene* scene();
    // Allocate, construct, init, auto-release; null when init fails.
    static LogoScene* create();

    bool init() override;
};
