/*
 * Shows the login background as two pictures that scroll without end, and leaves the login itself
 * to a LoginLogic controller. init loads the sheets, creates the controller and starts the scroll;
 * makeScene sets the auto-login flag and calls inits only after that. A finished move calls
 * moveEnd, which puts the picture behind the other one and sends it off again. The back key and
 * the automatic login are passed on to the controller.
 */
#include "manager/scene/login/LoginGameScene.h"

#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/MoveActions.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginChannels.h"

namespace {

// The login art, disposed of by the loading scene.
constexpr int kLoginAssetGroup = 10;
const char* const kLoginSheets[] = {
    "20130603/Resources/ui_denglu_01.plist",     "20130603/Resources/ui_denglu_02.plist",
    "20130603/Resources/ui_denglu_03.plist",     "20130603/Resources/ui_denglu_04.plist",
    "20130603/Resources/ui_denglu_06.plist",     "20130603/Resources/ui_denglu_new_01.plist",
    "20130603/Resources/ui_denglu_new_02.plist", "20130603/Resources/ui_DengluNew_01.plist",
    "20130603/ResourcesNew/UI_n_Login_01.plist",
};

} // namespace

engine::Scene* LoginGameScene::scene() {
    return makeScene(false);
}

engine::Scene* LoginGameScene::scene(bool autoLogin) {
    return makeScene(autoLogin);
}

engine::Scene* LoginGameScene::makeScene(bool autoLogin) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    // Creation has already run init, so init cannot read the flag set here;
    // onEnterTransitionDidFinish reads it later. inits needs the controller that init has made.
    if (LoginGameScene* login = creatLoginScene()) {
        login->m_bAutoLogin = autoLogin;
        login->inits();
        scene->addChild(login);
    }
    return scene;
}

LoginGameScene* LoginGameScene::creatLoginScene() {
    return engine::createNode<LoginGameScene>();
}

LoginGameScene::~LoginGameScene() {
    // The logic goes before the background texture it may still show.
    m_pLoginLogic.reset();
    engine::TextureCache::getInstance()->removeTextureForKey(kBackground);
}

bool LoginGameScene::init() {
    if (!BaseScene::init())
        return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_pBg1 = engine::Sprite::create(kBackground);
    m_pBg2 = engine::Sprite::create(kBackground);
    engine::Node* scroll = engine::Node::create();
    scroll->setPositionY(-100);
    scroll->setScale(Utils::getGameLogicScale());
    addChild(scroll);
    // Both pictures are needed, since moveEnd places each by the edge of the other. With one
    // missing neither is shown, and the login goes on without a background.
    if (m_pBg1 && m_pBg2) {
        const float w = m_pBg1->getContentSize().width;
        m_pBg1->setAnchorPoint(engine::Point(0, 0.5f));
        m_pBg2->setAnchorPoint(engine::Point(0, 0.5f));
        m_pBg1->setPosition(engine::Point(0, visible.height / 2));
        m_pBg2->setPosition(engine::Point(w, visible.height / 2));
        scroll->addChild(m_pBg1);
        scroll->addChild(m_pBg2);
    } else {
        engine::logAt(engine::LogLevel::Warning, "login background %s missing", kBackground);
        m_pBg1 = m_pBg2 = nullptr;
    }

    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    for (const char* sheet : kLoginSheets)
        assets->loadAssetToSpriteFrameCache(sheet, kLoginAssetGroup);

    m_fScrollDuration = kScrollDuration;
    m_pLoginLogic = createLoginLogic();
    // Fails the login scene, so makeScene returns an engine scene with nothing in it.
    if (!m_pLoginLogic)
        return false;
    setTag(GAME_SCENE_TAG);

    if (m_pBg1 && m_pBg2) {
        // The first picture has one width to go, from 0 to -w, the second two, from w to -w. That
        // is w in 45 s and 2w in 90 s, the same speed, so they stay edge to edge.
        scrollPicture(m_pBg1, m_fScrollDuration / 2);
        scrollPicture(m_pBg2, m_fScrollDuration);
    }
    return true;
}

LoginLogic* LoginGameScene::createLoginLogic() {
    return LoginLogic::createWithScene(this);
}

void LoginGameScene::scrollPicture(engine::Node* picture, float duration) {
    const float w = picture->getContentSize().width;
    const float y = picture->getPositionY();
    picture->runAction(engine::Sequence::create(engine::MoveTo::create(duration, engine::Point(-w, y)),
                                                engine::CallFuncN::create(this, &LoginGameScene::moveEnd)));
}

void LoginGameScene::moveEnd(engine::Node* picture) {
    if (!picture)
        return;
    // Behind the other picture's right edge, which is one picture width in
    // from the start; placing it there keeps the frame steps from opening a
    // gap over the rounds.
    engine::Node* other = picture == m_pBg1 ? m_pBg2 : m_pBg1;
    // With the other picture at -3 and 1000 wide, x is 997 rather than 1000, so the 3 points of
    // lag do not become a gap.
    const float x =
        other ? other->getPositionX() + other->getContentSize().width : picture->getContentSize().width;
    picture->setPositionX(x);
    scrollPicture(picture, m_fScrollDuration);
}

void LoginGameScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    engine::log("onEnterTransitionDidFinish--%d", m_bAutoLogin ? 1 : 0);
    // The timer is set after each finished transition, and LoginBtn stops it on its first tick,
    // which makes it one login attempt per transition.
    if (m_pLoginLogic && m_bAutoLogin)
        schedule(&LoginGameScene::LoginBtn, 0.5f);
}

void LoginGameScene::LoginBtn(float /*dt*/) {
    unschedule(&LoginGameScene::LoginBtn);
    if (m_pLoginLogic)
        m_pLoginLogic->onClickButtonCallBack_LoginBtn(nullptr, 0);
}

void LoginGameScene::keyBackClicked() {
    // The block sits here and not in the controller, so keyBackClicked2 gets past it: on channel
    // 1021 the key does nothing, while event 341 still reaches the controller.
    if (LoginChannels::current(LoginChannels::kBackKeyIgnored))
        return;
    if (m_pLoginLogic)
        m_pLoginLogic->keyBackClicked();
}

void LoginGameScene::keyBackClicked2() {
    // The name is overloaded, so the cast picks the form that takes the float, the one the
    // scheduler calls.
    schedule(static_cast<void (LoginGameScene::*)(float)>(&LoginGameScene::keyBackClicked2), 0.1f);
}

void LoginGameScene::keyBackClicked2(float /*dt*/) {
    unschedule(static_cast<void (LoginGameScene::*)(float)>(&LoginGameScene::keyBackClicked2));
    if (m_pLoginLogic)
        m_pLoginLogic->keyBackClicked();
}

void LoginGameScene::inits() {
    if (m_pLoginLogic)
        m_pLoginLogic->inits();
}

void LoginGameScene::replaceSubLayer(LoginLogic::KSubLayer subLayer) {
    if (m_pLoginLogic)
        m_pLoginLogic->replaceSubLayer(subLayer);
}
