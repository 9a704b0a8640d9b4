#pragma once
// The logo scene, the first scene that runs: it shows the distribution
// channel's logo (and on four channels the game's logo after it), prepares
// the save folder while the logos fade (start files copied out of the package,
// the downloaded-resource pack created or opened, the main resource pack
// opened) and then hands over to the check scene with start step 1.
#include <string>

#include "engine/base/RefPtr.h"
#include "manager/scene/BaseScene.h"

namespace engine {
class Node;
class Scene;
class Sprite;
} // namespace engine

class LogoScene : public BaseScene {
public:
    static constexpr const char* kGameLogo = "20130603/Resources/ui_tongyong_logo_3.png";
    static constexpr const char* kLoginAnimation = "20130603/Files/Login/UILoginAnimation.ccbi";
    // The tag of the unpacking notice.
    static constexpr int kNoticeTag = 666;

    // A new scene holding a new logo layer; auto-released.
    static engine::Scene* scene();
    // Allocate, construct, init, auto-release; null when init fails.
    static LogoScene* create();

    // The channel's first logo, and whether the game logo follows it.
    struct Logos {
        const char* first;
        bool gameLogoAfter;
    };
    static Logos logosFor(int channelId);

    ~LogoScene() override;
    bool init() override;
    void update(float dt) override { (void)dt; }

    // The timed steps, run from action callbacks.
    void initLoginGame();
    void showUCLogo();
    void nextAutoJump();
    void autoJump();
    void initLoginAnimation();
    // Prepares the save folder's files and the packs.
    void CopyZpkRes();
    void autoJumpCheckScene(engine::Node* node);
    void jumpCheckScene(engine::Ref* sender, int go);
    void showTp(bool show);
    void tipsHandler(engine::Ref* sender);
    void onClickCallback(engine::Ref* sender, int* value);

    engine::Sprite* getFirstLogo() const { return m_pFirstLogo; }
    engine::Sprite* getSecondLogo() const { return m_pSecondLogo; }
    engine::Node* getLoginAnimation() const { return m_pLoginAnimation; }
    engine::Scene* getNextScene() const { return m_pNextScene.get(); }

private:
    engine::RefPtr<engine::Scene> m_pNextScene;
    // Children of the layer, so not counted here.
    engine::Sprite* m_pFirstLogo = nullptr;
    engine::Sprite* m_pSecondLogo = nullptr;
    engine::Node* m_pLoginAnimation = nullptr;
    std::string m_strFirstLogo;
};
