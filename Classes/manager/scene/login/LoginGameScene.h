#pragma once
// The scene of the whole login: an endlessly scrolling background, the login
// sheets, and the login controller, which builds the login window on top of
// it. Its root layer carries GAME_SCENE_TAG, so that services find the
// controller through the running scene.
#include "engine/base/RefPtr.h"
#include "manager/scene/BaseScene.h"
#include "manager/scene/login/LoginLogic.h"

namespace engine {
class Scene;
class Sprite;
} // namespace engine

class LoginGameScene : public BaseScene {
public:
    static constexpr const char* kBackground = "20130603/Resources/bg_dynamic.jpg";
    // Seconds one picture takes to cross two picture widths.
    static constexpr float kScrollDuration = 90.0f;

    // A new engine scene holding a new login scene (without it when the login
    // scene cannot be made); null when no engine scene was made. The first
    // form leaves the platform login to the player, the second starts it by
    // itself after each finished entering transition when the flag is set.
    static engine::Scene* scene();
    static engine::Scene* scene(bool autoLogin);
    // Auto-released; null when init fails.
    static LoginGameScene* creatLoginScene();

    ~LoginGameScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;

    void inits();
    void replaceSubLayer(LoginLogic::KSubLayer subLayer);
    // A background picture finished its move: it starts again on the right.
    void moveEnd(engine::Node* picture);
    // The automatic login, once.
    void LoginBtn(float dt);
    // The controller's back key 0.1 s later, on every channel.
    void keyBackClicked2();
    void keyBackClicked2(float dt);

    LoginLogic* getLoginLogic() const { return m_pLoginLogic.get(); }
    bool isAutoLogin() const { return m_bAutoLogin; }
    engine::Sprite* getBackground(int index) const { return index == 0 ? m_pBg1 : m_pBg2; }

protected:
    // The controller of this scene; null fails the scene's creation.
    virtual LoginLogic* createLoginLogic();

private:
    static engine::Scene* makeScene(bool autoLogin);
    void scrollPicture(engine::Node* picture, float duration);

    bool m_bAutoLogin = false;
    engine::RefPtr<LoginLogic> m_pLoginLogic;
    engine::Sprite* m_pBg1 = nullptr; // children of the scroll node
    engine::Sprite* m_pBg2 = nullptr;
    float m_fScrollDuration = kScrollDuration;
};
