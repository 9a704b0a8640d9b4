/*
 * Runs the start-up as a chain of timed callbacks on the logo sprites: init shows the first logo,
 * initLoginGame preloads the login pictures and may bring in the second logo, nextAutoJump
 * prepares the packs, and autoJump leaves for the check scene. A channel with one logo reaches
 * nextAutoJump after 2 seconds, one with both after 2 + 1 + 1.5 = 4.5, and the final wait and fade
 * add 1.5 more. The work between the timers runs synchronously, so its own time comes on top. The
 * texture format is shared state: it is switched before opaque pictures load and set back right
 * after.
 */
#include "manager/scene/LogoScene.h"

#include "AppDelegate.h"
#include "common/custom/CustomAudio.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/PropertyActions.h"
#include "manager/scene/CheckScene.h"
#include "manager/ui/CCBLoader.h"
#include "net/NetManager.h"

namespace {

// Texture formats of the pictures: the logos and backgrounds have no alpha.
constexpr int kFormatRGB565 = 2;
// Set back after each RGB565 load, so that pictures loaded later keep their alpha.
constexpr int kFormatRGBA4444 = 6;

// initLoginAnimation puts these into the texture cache and the destructor takes them out; both
// walk this list, so a picture added here is also released.
const char* const kLoginBackgrounds[] = {"20130603/ResourcesNew/hb0.jpg", "20130603/ResourcesNew/hb1.jpg",
                                         "20130603/ResourcesNew/hb2.jpg", "20130603/ResourcesNew/hb3.jpg"};

// The logo table: channels with a logo of their own, and whether the game
// logo follows it. Every other channel shows the game logo alone.
struct LogoRow {
    int channel;
    const char* logo;
    bool gameLogoAfter;
};
// Searched from the top, first match wins. Channels may share a picture and still differ in the
// flag: 1002 goes on to the game logo, 1011 does not.
const LogoRow kLogoRows[] = {
    {1012, "downjoy_logo.png", true},   {1024, "anzhi_logo.jpg", true},
    {1037, "dianxin_logo.png", true},   {1002, "davrenth_logo.png", true},
    {1011, "davrenth_logo.png", false}, {1033, "davrenth_logo.png", false},
    {1034, "davrenth_logo.png", false}, {1042, "davrenth_logo.png", false},
    {1043, "davrenth_logo.png", false}, {1044, "davrenth_logo.png", false},
    {1045, "davrenth_logo.png", false}, {1046, "davrenth_logo.png", false},
    {1047, "davrenth_logo.png", false},
};

void logPackError(const std::string& path) {
    engine::logAt(engine::LogLevel::Error, "load zpk error ! Path = %s", path.c_str());
}

// Centred on the window, scaled as the game's logical size in high definition.
void placeLogo(engine::Sprite* logo, const engine::Size& window) {
    logo->setPosition(engine::Point(window.width / 2, window.height / 2));
    if (Utils::isHD())
        Utils::setNodeScale(logo, Utils::getGameLogicScale());
}

} // namespace

engine::Scene* LogoScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer's init fails the scene is still returned, just without a child.
    if (LogoScene* layer = LogoScene::create())
        scene->addChild(layer);
    return scene;
}

LogoScene* LogoScene::create() {
    return engine::createNode<LogoScene>();
}

// 1024 gives anzhi_logo.jpg followed by the game logo, 1011 gives davrenth_logo.png alone, and an
// id without a row gives the game logo alone.
LogoScene::Logos LogoScene::logosFor(int channelId) {
    for (const LogoRow& row : kLogoRows)
        if (row.channel == channelId)
            return {row.logo, row.gameLogoAfter};
    // False because the game logo is already the first one here; true would show it twice.
    return {kGameLogo, false};
}

LogoScene::~LogoScene() {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    textures->removeTextureForKey(kGameLogo);
    for (const char* background : kLoginBackgrounds)
        textures->removeTextureForKey(background);
    // Still empty when the base init failed, since init picks the name only after that.
    if (!m_strFirstLogo.empty())
        textures->removeTextureForKey(m_strFirstLogo);
    engine::log("LogoScene::~LogoScene() EXIT!");
}

bool LogoScene::init() {
    engine::log("LogoScene::init_1");
    if (!BaseScene::init())
        return false;
    engine::log("LogoScene::init_2");
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // Whatever the name says, the call takes the format to use, and it applies to the pictures
    // loaded after it; so it has to come before the sprite is created.
    assets->setTextureFormatRGBA8888(kFormatRGB565);
    m_strFirstLogo = logosFor(SDK_Tlatform::getTlatform()->m_nChannelId).first;
    engine::log("LogoScene::init_3");
    m_pFirstLogo = engine::Sprite::create(m_strFirstLogo);
    // Set back before the null check, so that a failed init does not leave later pictures without
    // alpha.
    assets->setTextureFormatRGBA8888(kFormatRGBA4444);
    engine::log("LogoScene::init_4");
    if (!m_pFirstLogo)
        return false;
    placeLogo(m_pFirstLogo, winSize);
    engine::log("LogoScene::init_5");
    addChild(m_pFirstLogo, 0);
    engine::log("LogoScene::init_6");
    // The delay keeps the logo on screen before initLoginGame starts its blocking picture loads.
    // The timer belongs to the sprite, so it ends with it.
    m_pFirstLogo->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.0f), engine::CallFunc::create(this, &LogoScene::initLoginGame)));
    engine::log("LogoScene::init_7");
    return true;
}

void LogoScene::initLoginGame() {
    initLoginAnimation();
    if (NetManager* net = NetManager::getInstance())
        net->gameCount("1");
    // One logo only: nothing to cross-fade, so the packs are prepared at once.
    if (!logosFor(SDK_Tlatform::getTlatform()->m_nChannelId).gameLogoAfter) {
        nextAutoJump();
        return;
    }
    // initLoginAnimation has left the format at RGBA4444, so this picture loads with alpha.
    m_pSecondLogo = engine::Sprite::create(kGameLogo);
    CustomAssetManager::sharedAssetManager()->setTextureFormatRGBA8888(kFormatRGBA4444);
    if (m_pSecondLogo) {
        placeLogo(m_pSecondLogo, winSize);
        // Hidden and one level below the first logo until showUCLogo, so it does not show through
        // while the first one fades.
        m_pSecondLogo->setVisible(false);
        addChild(m_pSecondLogo, -1);
    }
    m_pFirstLogo->runAction(engine::FadeOut::create(1.0f));
    // If the game logo could not be created the layer runs the timers instead; showUCLogo then
    // does nothing, but nextAutoJump still comes and the start-up does not stall.
    engine::Node* timeline = m_pSecondLogo ? static_cast<engine::Node*>(m_pSecondLogo) : this;
    timeline->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::CallFunc::create(this, &LogoScene::showUCLogo),
        engine::DelayTime::create(1.5f), engine::CallFunc::create(this, &LogoScene::nextAutoJump)));
}

void LogoScene::showUCLogo() {
    if (!m_pSecondLogo)
        return;
    // The fade changes only the opacity, so a node left invisible would stay unseen.
    m_pSecondLogo->setVisible(true);
    m_pSecondLogo->runAction(engine::FadeIn::create(1.0f));
}

void LogoScene::nextAutoJump() {
    // Blocks until files and packs are ready; the fade below is started only afterwards, so its
    // 1.5 seconds are not eaten up by the copying.
    CopyZpkRes();
    // Without its main pack the check scene would only ask for layouts that are not there: the failure's own
    // screen stays in its place.
    if (!startupFailure().empty())
        return;
    // The logo shown last: the game logo where there is one, else the channel's.
    engine::Sprite* logo = m_pSecondLogo ? m_pSecondLogo : m_pFirstLogo;
    logo->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(1.0f),
                                             engine::CallFunc::create(this, &LogoScene::autoJump)));
}

void LogoScene::CopyZpkRes() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string saveFolder = Utils::getSaveFilePath();
    Utils::deleteSdCardResource();
    // The font has to be copied before the label system is given its path in the save folder. That
    // path is joined without a separator, so getSaveFilePath must end in one.
    copyResource("font.ttf");
    // From here on every label is drawn from the package's font through FreeType, which sets button titles
    // on their own lines as they are written: they need not be narrowed to a character a line.
    if (engine::LabelFontSystem::getInstance().initWithFontFile(saveFolder + "high/font.ttf"))
        engine::LabelFontSystem::getInstance().setRendersWithFreeType(true);
    copyResource("package.db");

    const std::string downloaded = saveFolder + "addres.db";
    // A missing pack is created; an existing one, or one whose creation failed, is opened. Only
    // when this too fails is the folder reset below.
    bool open = false;
    if (!files.isFileExist(downloaded)) {
        Utils::createDownloadedDir();
        open = files.createZpkFile(downloaded);
    }
    if (!open)
        open = files.openZpkFile(downloaded, false);
    if (!open) {
        // A pack that no longer opens: the save folder starts again empty.
        Utils::downloadErrorCatch("addres.db", 0, 0, 0);
        logPackError(downloaded);
        Utils::removefile(saveFolder.c_str(), 0);
        files.createZpkFile(downloaded);
        Utils::resetRawResourceRankLevel();
    }

    const std::string package = files.fullPathForFilename("package.db");
    // The second try, with the flag set, runs only when the first fails; the failure is reported
    // when both do. nextAutoJump then stops before the hand-over.
    if (!files.openZpkFile(package, false) && !files.openZpkFile(package, true)) {
        // The start-up failure's line says it; the pack's own is a debug line, as for the start pack.
        engine::log("load zpk error ! Path = %s", package.c_str());
        reportStartupFailure("the pack high/package.db is missing or cannot be read (" + package +
                             "); is the disk full or the package incomplete?");
    }
    PlistHandler::sharedConfig()->saveDataToFile();
}

void LogoScene::autoJump() {
    autoJumpCheckScene(nullptr);
}

void LogoScene::autoJumpCheckScene(engine::Node* /*node*/) {
    CustomAudio::shareCustomAudio()->stopAndDisOpenSceneMusic();
    // The layer owns these nodes and the members are plain pointers, so they are cleared together
    // with the removal; otherwise the getters would hand out dead nodes.
    removeAllChildrenWithCleanup(true);
    m_pFirstLogo = nullptr;
    m_pSecondLogo = nullptr;
    m_pLoginAnimation = nullptr;
    // The counted reference keeps the check scene alive for getNextScene as long as this layer
    // exists.
    m_pNextScene = engine::RefPtr<engine::Scene>(CheckScene::scene(kDownStepQuery));
    toScene(m_pNextScene.get());
}

void LogoScene::jumpCheckScene(engine::Ref* /*sender*/, int go) {
    if (go)
        autoJumpCheckScene(nullptr);
}

void LogoScene::initLoginAnimation() {
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // Covers both the backgrounds and the pictures the layout itself loads, and is set back before
    // the early return.
    assets->setTextureFormatRGBA8888(kFormatRGB565);
    for (const char* background : kLoginBackgrounds)
        engine::TextureCache::getInstance()->addImage(background);
    m_pLoginAnimation = CCBLoader::GetMe()->GetNode(kLoginAnimation, nullptr);
    assets->setTextureFormatRGBA8888(kFormatRGBA4444);
    if (!m_pLoginAnimation)
        return;
    addChild(m_pLoginAnimation);
    const engine::Size size = m_pLoginAnimation->getContentSize();
    // Centres by the lower left corner: a half width of 480 and a content width of 800 give x =
    // 480 - 400 = 80.
    m_pLoginAnimation->setPosition(engine::Point(Utils::getGameLogicHalfW() - size.width / 2,
                                                 Utils::getGameLogicHalfH() - size.height / 2));
    Utils::setNodeScaleToLow(m_pLoginAnimation, 0.82f);
    // Added after the first logo at the same depth, it would cover the logo if it were visible.
    m_pLoginAnimation->setVisible(false);
}

void LogoScene::showTp(bool show) {
    if (!show) {
        // Removes one child with the tag, so each shown notice needs its own hide.
        removeChildByTag(kNoticeTag, true);
        return;
    }
    engine::LabelTTF* notice = engine::LabelTTF::create("正在解压缩资源不会消耗您的流量", "", 20);
    if (!notice)
        return;
    notice->setColor(engine::Colour3B(189, 189, 189));
    notice->setPosition(engine::Point(winSize.width / 2, 50));
    addChild(notice, kNoticeTag, kNoticeTag);
}

void LogoScene::tipsHandler(engine::Ref* /*sender*/) {
    engine::Director::getInstance()->end();
}

void LogoScene::onClickCallback(engine::Ref* /*sender*/, int* value) {
    engine::log("LogoScene::onClickCallback: %d", value ? *value : 0);
}
