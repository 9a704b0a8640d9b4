#pragma once
// The scene of the whole login: its root layer owns the login controller and
// carries GAME_SCENE_TAG, so that services find the controller through the
// running scene. For now it shows nothing of its own.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LoginLogic;

class LoginGameScene : public engine::Layer {
public:
    // A new engine scene holding a new login scene; null when either cannot be made.
    static engine::Scene* scene();
    // With the auto-login flag (channels that log in at once). For now the
    // flag is not used: the scene is the one scene() builds.
    static engine::Scene* scene(bool autoLogin);
    // Auto-released; null when init fails.
    static LoginGameScene* creatLoginScene();

    ~LoginGameScene() override;
    bool init() override;

    LoginLogic* getLoginLogic() const { return m_pLoginLogic; }

private:
    LoginLogic* m_pLoginLogic = nullptr;
};
