#pragma once
// The in-game scene: the root layer of the running scene while the player is
// in the world, found under GAME_SCENE_TAG among the running scene's
// children. For now it holds no map, entities or frame update; the network
// manager only tells it apart from the login scene and reaches its HUD.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class BaseSprite;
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

    // Figures entering and leaving, touch and targets.
    // The server placed the own player at a grid point: the map puts it there
    // and walks it on to the end of its current path.
    void setRolePos(int id, int x, int y);
    // Clears the target, then every other player, monster and companion from
    // the registry and the map.
    void resetPlayerAndMonster();
    // Another player's jump between two grid points.
    void jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to);
    // The target the player walks to and fights (kind 1 another player, 2 a
    // monster); none when the sprite is gone.
    BaseSprite* getTargetSprite();
    // Selects a sprite that was touched or chosen and walks into range.
    void pursueTarget(BaseSprite* sprite);
    // The own player attacks this sprite: it becomes the displayed target
    // when none is shown.
    void setTagertAttack(BaseSprite* sprite);

private:
    int m_nTargetId = 0;
    int m_nTargetKind = 0;
};
