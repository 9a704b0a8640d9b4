#pragma once
// The in-game scene: the root layer of the running scene while the player is
// in the world, found under GAME_SCENE_TAG among the running scene's
// children. For now it holds no map, entities or frame update; the network
// manager only tells it apart from the login scene and reaches its HUD.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class UIMain_0316;
namespace engine {
class Scene;
}

// The tag of the running scene's root layer, the game scene's or the login scene's.
constexpr int GAME_SCENE_TAG = 123456789;

class GameScene : public engine::Layer {
public:
    static GameScene* create() { return engine::createNode<GameScene>(); }
    // An engine scene holding a game scene for the map and the player's grid
    // point. For now the game scene only takes its place: its build comes
    // with the game scene's frame loop.
    static engine::Scene* scene(int sceneId, const engine::Point& playerPoint);
    bool init() override;

    // The HUD layer of the scene.
    UIMain_0316* getUIMain();

    // The game scene when it is the running scene's root layer; null otherwise
    // (the login scene, or a map still loading).
    static GameScene* getRunningGameScene();
    // The server placed the own player at a grid point: the map puts it there
    // and walks it on to the end of its current path.
    void setRolePos(int id, int x, int y);
    // Clears the scene's other players, monsters and magic weapons from the
    // map before the server fills the scene again.
    void resetPlayerAndMonster();
    // Back to the login scene 0.3 s later.
    void replaceNext();
    // The back key 0.1 s later, through the HUD.
    void keyBackClicked2();
    // Another player's jump between two grid points. For now it does nothing:
    // the map plays other players' jumps once jumps are built.
    void jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to) {
        (void)id, (void)from, (void)to;
    }
};
