#pragma once
// The in-game scene: the root layer of the running scene while the player is
// in the world, found under GAME_SCENE_TAG among the running scene's
// children. For now it holds no map, entities or frame update; the network
// manager only tells it apart from the login scene and reaches its HUD.
#include "engine/scene/Layer.h"

class UIMain_0316;

// The tag of the running scene's root layer, the game scene's or the login scene's.
constexpr int GAME_SCENE_TAG = 123456789;

class GameScene : public engine::Layer {
public:
    static GameScene* create() { return engine::createNode<GameScene>(); }
    bool init() override;

    // The HUD layer of the scene.
    UIMain_0316* getUIMain();
};
