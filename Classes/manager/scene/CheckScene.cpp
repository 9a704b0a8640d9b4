/*
 * Drives the start-up screen from one scheduled tick. Each tick runs the pending download step, if
 * there is one, and a finished step calls downSuccees, which moves m_nStep on and raises
 * m_bStepPending for the next. Once checkOrDown has set the scripts up and raised m_bReady, the
 * tick walks the states of runState: open the game data, load the common sheets, build the login
 * scene, jump to it. With preload off it jumps without those states. scene() builds the layer and
 * records it in s_pCheckScene, which sharedCheckScene hands to other code.
 */
#include "manager/scene/CheckScene.h"

#include "common/custom/assets/CommonSheets.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "AppDelegate.h"
#include "common/DownloadAssets/DownloadAssetsManager.h"
#include "common/DownloadAssets/DownloadAssetsUrl.h"
#include "common/DownloadAssets/UpdateManifest.h"
#include "common/Lua/LuaManager.h"
#include "common/custom/assets/CMapCliper.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/LanguageConfig.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaEngine.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/ui/CCBLoader.h"
#include "net/ServiceSettings.h"

UI_LAYOUT_CREATE(CheckScene)

namespace {

// The latest screen built by scene(), not owned here. The destructor clears it, so it does not
// outlive its object.
CheckScene* s_pCheckScene = nullptr;

// Raised when an update starts unpacking.
constexpr Events::CallbackEventID kUnpackingStarts = 421;
// How long a tip stays up before nextMsg moves to the following one.
constexpr float kTipSeconds = 4.0f;
// Relative to the save folder, and also the exact name that the script's manifest has to carry.
constexpr const char* kSavedScript = "high/LuaMain.lua";
constexpr const char* kPackagedScript = "lua/LuaMain.lua";

const char* const kTipNames[CheckScene::kTipCount] = {
    "UILoginLoadingTips1",  "UILoginLoadingTips2",  "UILoginLoadingTips3",  "UILoginLoadingTips4",
    "UILoginLoadingTips5",  "UILoginLoadingTips6",  "UILoginLoadingTips7",  "UILoginLoadingTips8",
    "UILoginLoadingTips9",  "UILoginLoadingTips10", "UILoginLoadingTips11", "UILoginLoadingTips12",
    "UILoginLoadingTips13", "UILoginLoadingTips14", "UILoginLoadingTips15", "UILoginLoadingTips16",
    "UILoginLoadingTips17", "UILoginLoadingTips18"};
const char* const kLabelNames[5] = {"UILoginLoadingLabel1", "UILoginLoadingLabel2", "UILoginLoadingLabel3",
                                    "UILoginLoadingLabel4", "UILoginLoadingLabel5"};

// Channels whose login starts at once.
bool autoLoginChannel(int channel) {
    // For these two ids initNextScene passes true to LoginGameScene::scene.
    return channel == 1016 || channel == 1002;
}

std::string languageText(const char* key) {
    return LanguageConfig::sharedConfig()->getPath(key);
}

// The attribute lets the compiler check the arguments against the format, as it does for printf.
void setText(engine::LabelTTF* label, const char* format, ...) __attribute__((format(printf, 2, 3)));
void setText(engine::LabelTTF* label, const char* format, ...) {
    if (!label)
        return;
    // Longer text is cut to 63 characters, since vsnprintf keeps within the buffer and ends it
    // with a zero. A null label has already returned, so callers may pass labels that the layout
    // lacks.
    char text[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    label->setString(text);
}

// Reads a boxed number of either kind as a double. The index has to be in range; downProgrss
// checks the count before it calls.
double numberAt(engine::Array* values, std::size_t index) {
    engine::Ref* value = values->objectAtIndex(index);
    if (auto* real = dynamic_cast<engine::Double*>(value))
        return real->getValue();
    if (auto* whole = dynamic_cast<engine::Integer*>(value))
        return whole->getValue();
    // A null entry or an object of another type counts as 0.
    return 0;
}

// True when the manifest kept beside a file of the save folder opens with the
// update key, names the file by its name relative to the save folder and
// matches its size and digest.
// The node in the slot when it is of the slot's class; false when it is not.
template <class T> bool assignTo(engine::RefPtr<T>& slot, engine::Node* node) {
    // The cast gives null both for no node and for a node of the wrong class. The return value
    // tells them apart: no node empties the slot and is accepted, a wrong class empties it and is
    // refused.
    T* typed = dynamic_cast<T*>(node);
    slot.reset(typed);
    return typed || !node;
}

// Checks in order of cost: the manifest is read and checked against the update key, then its name
// is compared, and the file itself is digested last. On failure the reason is left for the
// caller's log.
bool verifiedInSaveFolder(const std::string& path, const std::string& relativeName, std::string* reason) {
    unsigned long size = 0;
    unsigned char* data =
        engine::FileUtils::getInstance().getFileDataFromDisk(path + ".manifest", "rb", &size);
    if (!data) {
        *reason = "no manifest beside it";
        return false;
    }
    // Copied with its length, so zero bytes inside the data survive, and the raw buffer can be
    // freed before any of the returns below.
    const std::string signedMessage(reinterpret_cast<const char*>(data), size);
    delete[] data;
    UpdateManifest manifest;
    if (!manifest.read(signedMessage, ServiceSettings::get().updatePublicKey, reason))
        return false;
    std::string digest;
    uint64_t bytes = 0;
    // The name ties a manifest to one file: a valid manifest placed beside a different file is
    // refused here.
    if (manifest.name != relativeName) {
        *reason = "its manifest names another file";
        return false;
    }
    // digestOfFile has to come first in this condition, because it fills the bytes and digest that
    // the other two parts compare.
    if (!UpdateManifest::digestOfFile(path, &digest, &bytes) || bytes != manifest.size ||
        digest != manifest.sha256) {
        *reason = "it does not match its manifest";
        return false;
    }
    return true;
}

} // namespace

// ---- Bindings ----

template <std::size_t I> bool CheckScene::bindTip(CheckScene& scene, engine::Node* node) {
    // The index is a template argument, so each array element gets a plain function of its own
    // that a row can point to.
    return assignTo(scene.m_pTips[I], node);
}

template <std::size_t I> bool CheckScene::bindLabel(CheckScene& scene, engine::Node* node) {
    return assignTo(scene.m_pLabels[I], node);
}

template <std::size_t... I>
void CheckScene::addTipRows(UILayoutMembers<CheckScene>& rows, std::index_sequence<I...>) {
    (rows.push_back({kTipNames[I], &CheckScene::bindTip<I>, &CheckScene::tipBound<I>}), ...);
}

template <std::size_t... I>
void CheckScene::addLabelRows(UILayoutMembers<CheckScene>& rows, std::index_sequence<I...>) {
    (rows.push_back({kLabelNames[I], &CheckScene::bindLabel<I>, &CheckScene::labelBound<I>}), ...);
}

const UILayoutMembers<CheckScene>& CheckScene::layoutMembers() {
    // Built by the lambda on the first call and shared by later ones.
    static const UILayoutMembers<CheckScene> rows = [] {
        UILayoutMembers<CheckScene> all = {
            uiMember<&CheckScene::m_pBar>("UILoginLoadingBar"),
            uiMember<&CheckScene::m_pBarSprite>("UILoginLoadingSprite"),
            uiMember<&CheckScene::m_pPercent>("UILoginLoadingPercent"),
            uiMember<&CheckScene::m_pDetail>("UILoginLoadingNode"),
            uiMember<&CheckScene::m_pLogo1>("CheckSceneLogo01"),
            uiMember<&CheckScene::m_pLogo2>("CheckSceneLogo02"),
            uiMember<&CheckScene::m_pOutLogo1>("CheckSceneOutLogo01"),
            uiMember<&CheckScene::m_pOutLogo2>("CheckSceneOutLogo02"),
            uiMember<&CheckScene::m_pLeftButton>("UILoginLoadingTipsLeftBtn"),
            uiMember<&CheckScene::m_pRightButton>("UILoginLoadingTipsRightBtn"),
        };
        // Names count from 1 and slots from 0: UILoginLoadingLabel4 is bound to m_pLabels[3].
        addLabelRows(all, std::make_index_sequence<5>());
        addTipRows(all, std::make_index_sequence<kTipCount>());
        return all;
    }();
    return rows;
}

const UILayoutButtons<CheckScene>& CheckScene::layoutButtons() {
    static const UILayoutButtons<CheckScene> rows = {UI_BUTTON(CheckScene, UILoginLoadingTipsLeftBtn),
                                                     UI_BUTTON(CheckScene, UILoginLoadingTipsRightBtn)};
    return rows;
}

// ---- Life ----

CheckScene::CheckScene() = default;

CheckScene::~CheckScene() {
    unschedule(&CheckScene::nextMsg);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    // Takes back the callback that scene() registered; otherwise the event would be delivered to a
    // destroyed object.
    Events::EventInterface::DelCallbackEventByObject(this);
    // A newer screen may already hold the pointer: runForMapResources builds one while its
    // predecessor is still alive. The pointer is cleared only by the screen it names.
    if (s_pCheckScene == this)
        s_pCheckScene = nullptr;
    engine::log("CheckScene::~CheckScene() EXIT!");
}

bool CheckScene::init() {
    if (!UIBaseLayer::init())
        return false;
    m_pTipArray = engine::RefPtr<engine::Array>(engine::Array::create());
    m_nTipIndex = 0;
    // The full count of names, even if the layout binds fewer tips; showTip wraps the index to
    // those really present.
    m_nTipCount = kTipCount;
    m_pMapCliper = engine::RefPtr<CMapCliper>(CMapCliper::create());
    return true;
}

// Finishes what the layout cannot express: the bar sprite becomes a progress timer, and the parts
// that belong to later steps are hidden. Each member may be null, so each is tested.
void CheckScene::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (m_pBar) {
        const engine::Point at = m_pBar->getPosition();
        // This reference keeps the sprite alive once its parent lets go of it, until the timer has
        // been created from it.
        engine::RefPtr<engine::Sprite> bar = m_pBar;
        bar->removeFromParentAndCleanup(true);
        m_pProgress = engine::RefPtr<engine::ProgressTimer>(engine::ProgressTimer::create(bar.get()));
        if (m_pProgress) {
            m_pProgress->setType(engine::kProgressTimerTypeBar);
            m_pProgress->setScaleX(1.2f);
            // With the midpoint at x 0 and change only in x, the bar grows from its left edge at
            // full height.
            m_pProgress->setMidpoint(engine::Point(0, 0));
            m_pProgress->setBarChangeRate(engine::Point(1, 0));
            m_pProgress->setPosition(at);
            addChild(m_pProgress.get());
        }
    }
    // The label moves to this layer after the timer was added, so that it is drawn over the bar. A
    // label that is already a direct child stays where it is.
    if (m_pPercent && m_pPercent->getParent() != this) {
        engine::RefPtr<engine::LabelTTF> percent = m_pPercent;
        // No cleanup, because the label is added again at once; the local reference carries it
        // across the gap.
        percent->removeFromParentAndCleanup(false);
        addChild(percent.get());
    }
    // Scale 0 hides the download details until the first downProgrss sets the scale to 1.
    if (m_pDetail)
        m_pDetail->setScale(0);
    if (m_pLabels[3])
        m_pLabels[3]->setVisible(false);
    m_pContainer = engine::RefPtr<engine::Node>(engine::Node::create());
    addChild(m_pContainer.get());
    m_pContainer->setVisible(false);
    for (engine::Sprite* logo : {m_pOutLogo1.get(), m_pOutLogo2.get()})
        if (logo)
            logo->setVisible(false);
}

engine::Scene* CheckScene::scene(int step) {
    engine::Scene* scene = engine::Scene::create();
    CustomAssetManager::sharedAssetManager()->loadAsset(kSheet, kAssetCheckScene);
    auto* check = dynamic_cast<CheckScene*>(CCBLoader::GetMe()->GetNode(kLayout, nullptr));
    // Without the layout the caller still gets a scene, but an empty one, and s_pCheckScene is not
    // changed.
    if (!check)
        return scene;
    s_pCheckScene = check;
    Events::EventInterface::PushCallbackEvent(kUnpackingStarts, check,
                                              static_cast<Events::EVENT_EXE>(&CheckScene::onEvent));
    // Has to follow GetNode, since it works on the bar and tips that the layout has bound.
    check->initProgrss(step);
    if (check->m_pLogo1)
        check->m_pLogo1->setVisible(true);
    if (check->m_pLogo2)
        check->m_pLogo2->setVisible(false);
    scene->addChild(check);
    return scene;
}

// More than a lookup: each call also sets the progress count back to 0. The bar and label show
// this only at the next addProgrss. Null when there is no screen.
CheckScene* CheckScene::sharedCheckScene() {
    if (s_pCheckScene)
        s_pCheckScene->m_nPercent = 0;
    return s_pCheckScene;
}

engine::LabelTTF* CheckScene::getLabel(int index) const {
    // Labels are asked for from 1 to 5: index 1 gives m_pLabels[0], while 0 or 6 gives null.
    return index >= 1 && index <= 5 ? m_pLabels[index - 1].get() : nullptr;
}

void CheckScene::initProgrss(int step) {
    m_nStep = step;
    if (m_pBar) {
        // The tick that carries the whole flow; it is scheduled only when the layout has a bar.
        schedule(&CheckScene::check, 1.0f / 60);
        // A later step starts idle: the tick does nothing until downSuccees raises the flag.
        if (step <= kDownStepCheckRes)
            m_bStepPending = true;
    }
    // Collects the tips that the layout really has, in name order, and hides them until showTip
    // picks one.
    for (const auto& tip : m_pTips) {
        if (!tip)
            continue;
        tip->setVisible(false);
        m_pTipArray->addObject(tip.get());
    }
}

// ---- Steps ----

void CheckScene::check(float /*dt*/) {
    // This comes before the ready test, so when checkOrDown raises m_bReady the first state runs
    // in the same tick.
    if (m_bStepPending)
        checkDownLoad();
    if (!m_bReady)
        return;
    if (!m_bPreload) {
        // Lowered first, so the jump is made once even if another tick arrives.
        m_bReady = false;
        initNextScene();
        checkEnd();
        return;
    }
    // One state per tick, which lets the bar be redrawn between them. From state 0 the sheets load
    // on the third tick, the login scene is built on the fourth and the jump comes on the fifth.
    runState();
    addProgrss(kStatePercent);
}

void CheckScene::runState() {
    switch (m_nState) {
    case 0:
        // Every scene after this one reads the game data: without it the
        // start stops here, at the failure's screen.
        if (!DBManager::getInstance()) {
            // Stops the tick, so the failure is reported once; m_nState stays at 0.
            unschedule(&CheckScene::check);
            reportStartupFailure("the game data high/tz9_gamedata cannot be opened (" +
                                 Utils::getSaveFilePath() + "high/tz9_gamedata)");
            return;
        }
        m_nState = 1;
        break;
    case 1:
        m_nState = 2;
        break;
    case 2:
        for (const char* sheet : kCommonSheets)
            CustomAssetManager::sharedAssetManager()->loadAsset(sheet, kAssetCommon);
        m_nState = 3;
        break;
    case 3:
        // The state is not set here because initNextScene itself sets it to 4, which the default
        // branch takes on the next tick.
        initNextScene();
        break;
    default:
        checkEnd();
        break;
    }
}

void CheckScene::checkDownLoad() {
    // Cleared before the step runs, because a step can finish within this call: kDownStepMapLevel
    // reaches downSuccees at once and raises the flag again. Clearing it afterwards would lose
    // that and stall the flow.
    m_bStepPending = false;
    switch (m_nStep) {
    case kDownStepQuery:
        // The tips start turning with the query step.
        NextMsg();
        // The member holds the query while its answer is awaited; downSuccees lets it go.
        m_pQuery = engine::RefPtr<DownloadAssetsUrl>(DownloadAssetsUrl::createDownloadAssetsManager(
            this, static_cast<Utils::SelCallFuncO>(&CheckScene::downSuccees)));
        if (m_pQuery)
            m_pQuery->getUrlPath();
        break;
    case kDownStepUpdate:
        if (m_pDetail)
            m_pDetail->setVisible(false);
        // Two callbacks go along: downSuccees for the end and downProgrss for the figures on the
        // way.
        DownloadAssetsManager::shareDownloadAssetsManager()->update(
            this, static_cast<Utils::SelCallFuncO>(&CheckScene::downSuccees), this,
            static_cast<Utils::SelCallFuncO>(&CheckScene::downProgrss));
        break;
    case kDownStepCheckFile:
        DownloadAssetsManager::shareDownloadAssetsManager()->checkFile(
            this, static_cast<Utils::SelCallFuncO>(&CheckScene::downSuccees));
        break;
    case kDownStepMapLevel:
        engine::log("checkresAll");
        loginCheckMapLevelRes(0);
        break;
    case kDownStepCheckRes:
        if (m_pDetail)
            m_pDetail->setVisible(false);
        if (m_pContainer)
            m_pContainer->setVisible(true);
        if (m_pLabels[3]) {
            m_pLabels[3]->setString(languageText("LANGUAGE_CHECK_RES"));
            m_pLabels[3]->setVisible(true);
        }
        // Goes on without downSuccees, as nothing is awaited. The script step runs on the next
        // tick, so the text set above can be drawn before that work starts.
        m_nStep = kDownStepLua;
        m_bStepPending = true;
        break;
    default:
        // kDownStepLua has no case of its own and arrives here.
        checkOrDown();
        break;
    }
}

// The common end of the download steps. The sender is ignored, so loginCheckMapLevelRes can call
// it directly with null.
void CheckScene::downSuccees(engine::Ref* /*sender*/) {
    ++m_nStep;
    m_bStepPending = true;
    if (m_pDetail)
        m_pDetail->setVisible(false);
    m_pQuery = nullptr;
}

void CheckScene::runForMapResources(int level) {
    if (engine::Scene* check = scene(kDownStepLua))
        engine::Director::getInstance()->replaceScene(check);
    if (CheckScene* check = sharedCheckScene()) {
        // With preload off, check() goes to the login scene as soon as the scripts are ready,
        // without opening the game data or loading the common sheets.
        check->setPreload(false);
        check->loginCheckMapLevelRes(level);
    }
}

void CheckScene::loginCheckMapLevelRes(int /*level*/) {
    // Nothing is fetched for any level: the step counts as done at once.
    downSuccees(nullptr);
}

void CheckScene::setDownText() {
    // The text has no label of its own in the layout.
    languageText("LANGUAGE_UPDATE_ASSETS_WAIT");
}

void CheckScene::addProgrss(int amount) {
    // Capped at 100: a count of 95 with 10 more shows 100. downProgrss draws its own percentage
    // and leaves this count alone.
    m_nPercent = std::min(100, m_nPercent + amount);
    if (m_pProgress)
        m_pProgress->setPercentage(static_cast<float>(m_nPercent));
    setText(m_pPercent.get(), "%d%s", m_nPercent, "%");
}

void CheckScene::downProgrss(engine::Ref* values) {
    auto* array = dynamic_cast<engine::Array*>(values);
    // The four values come in a fixed order: percentage, amount done, total, speed. A shorter
    // array or another object is ignored.
    if (!array || array->count() < 4)
        return;
    const int percent = static_cast<int>(numberAt(array, 0));
    const double done = numberAt(array, 1);
    const double total = numberAt(array, 2);
    const double speed = numberAt(array, 3);
    if (m_pDetail) {
        // Undoes the scale of 0 set when the layout was loaded; visibility alone would not bring
        // the node back.
        m_pDetail->setScale(1);
        m_pDetail->setVisible(true);
    }
    if (m_pLabels[4])
        m_pLabels[4]->setVisible(Utils::networkIsWiff());
    if (m_pContainer)
        m_pContainer->setVisible(false);
    if (m_pProgress)
        m_pProgress->setPercentage(static_cast<float>(percent));
    // Both amounts are divided by 1000: 2500000 of 10000000 reads 2500KB/10000KB. While either is
    // 0 the label keeps its former text.
    if (done > 0 && total > 0)
        setText(m_pLabels[1].get(), "%.0fKB/%.0fKB", done / 1000, total / 1000);
    setText(m_pPercent.get(), "%d%s", percent, "%");
    // The speed arrives in KB per second: 1500 reads 1.50M/S, while exactly 1000 still reads
    // 1000KB/S.
    if (speed > 1000)
        setText(m_pLabels[2].get(), "%.2f%s", speed / 1000, "M/S");
    else
        setText(m_pLabels[2].get(), "%.0f%s", speed, "KB/S");
}

// Picks the script in order of preference: the saved copy, then whatever the search paths find,
// then the package's copy. A file from the save folder is returned only after its manifest has
// been checked.
std::string CheckScene::mainScriptPath() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string saveFolder = Utils::getSaveFilePath();
    std::string reason;
    const std::string saved = saveFolder + kSavedScript;
    if (files.isFileExist(saved)) {
        // A refused copy does not stop the start: the reason is logged and the search goes on
        // below.
        if (verifiedInSaveFolder(saved, kSavedScript, &reason))
            return saved;
        engine::errorLog("refused to run %s: %s", saved.c_str(), reason.c_str());
    }
    // The search paths begin in the save folder: a script found there is
    // held to the same rule, else the package's own copy runs.
    const std::string found = files.fullPathForFilename(kPackagedScript);
    // The comparison asks whether the found path begins with the save folder. Cutting that prefix
    // off leaves the relative name, such as lua/LuaMain.lua, which the manifest must state.
    if (found.compare(0, saveFolder.size(), saveFolder) == 0 &&
        !verifiedInSaveFolder(found, found.substr(saveFolder.size()), &reason)) {
        engine::errorLog("refused to run %s: %s", found.c_str(), reason.c_str());
        return std::string("assets/high/") + kPackagedScript;
    }
    return found;
}

void CheckScene::checkOrDown() {
    // The engine, the API and the main script are set up once per process;
    // a later download-only visit finds them in place.
    if (!engine::ScriptEngineManager::scriptEngine()) {
        // Scripts come from the package and the packs as every other resource.
        engine::LuaEngine::setFileReader([](const std::string& path, std::string& contents) {
            // The reader has to be in place before executeFile below. An unreadable file gives
            // false and leaves contents untouched.
            unsigned long size = 0;
            unsigned char* data = engine::FileUtils::getInstance().getFileData(path, "rb", &size);
            if (!data)
                return false;
            // Assigned with its size, so a script with zero bytes in it arrives whole; the buffer
            // is then freed here.
            contents.assign(reinterpret_cast<const char*>(data), size);
            delete[] data;
            return true;
        });
        engine::LuaEngine* lua = engine::LuaEngine::defaultEngine();
        engine::ScriptEngineManager::setScriptEngine(lua);
        // The API is registered before the main script runs, so the script finds it from its first
        // line.
        LuaManager::registerLua(lua->state());
        const std::string path = mainScriptPath();
        engine::log("File LuaMain.lua Path = %s", path.c_str());
        // The script's own folder becomes a search path: /x/lua/LuaMain.lua adds /x/lua. A path
        // without a slash adds none.
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos)
            lua->addSearchPath(path.substr(0, slash));
        // The result is only logged; the flow goes on whatever the code is.
        const int code = lua->executeFile(path);
        engine::log("File LuaMain.lua Path = %s,code = %d", path.c_str(), code);
    }
    // Raised on every visit, also when the engine was already there, since check() waits for it.
    m_bReady = true;
}

void CheckScene::initNextScene() {
    const bool autoLogin = autoLoginChannel(SDK_Tlatform::getTlatform()->m_nChannelId);
    // Held by a member because the scene is built before the jump: with preload on, a whole tick
    // lies between the two.
    m_pNextScene =
        engine::RefPtr<engine::Scene>(autoLogin ? LoginGameScene::scene(true) : LoginGameScene::scene());
    m_nState = 4;
}

void CheckScene::checkEnd() {
    autoJump();
}

void CheckScene::autoJump() {
    // Pausing stops the tick, so the default state does not ask for the jump again while the
    // scenes change.
    pauseSchedulerAndActions();
    if (m_pNextScene)
        engine::Director::getInstance()->replaceScene(m_pNextScene.get());
}

// ---- Tips ----

void CheckScene::showTip(int index) {
    // Also keeps the remainder below from dividing by zero when the layout has no tips.
    if (m_pTipArray->count() == 0)
        return;
    // Wraps to the tips present: with 5 of them, index 17 shows number 2, counted from 0.
    m_pCurrentTip = dynamic_cast<engine::LabelTTF*>(
        m_pTipArray->objectAtIndex(static_cast<std::size_t>(index) % m_pTipArray->count()));
    if (m_pCurrentTip)
        m_pCurrentTip->setVisible(true);
}

// Starts the timer and shows the current tip; nextMsg, which differs only in the case of its first
// letter, is the tick that moves on.
void CheckScene::NextMsg() {
    schedule(&CheckScene::nextMsg, kTipSeconds);
    m_nTipIndex %= m_nTipCount;
    showTip(m_nTipIndex);
}

void CheckScene::nextMsg(float /*dt*/) {
    // The old tip is hidden before m_pCurrentTip changes, or both would stay on screen.
    if (m_pCurrentTip)
        m_pCurrentTip->setVisible(false);
    // After the last index, 17, it starts again at 0.
    m_nTipIndex = (m_nTipIndex + 1) % kTipCount;
    showTip(m_nTipIndex);
}

void CheckScene::onClickButtonCallBack_UILoginLoadingTipsLeftBtn(engine::Ref* /*sender*/,
                                                                 engine::ControlEvent /*event*/) {
    // nextMsg adds 1, so adding the count less 2 goes back by one without passing below zero. With
    // 18 tips, index 0 becomes 16, then 17; index 5 becomes 21, then 22, which wraps to 4.
    m_nTipIndex += m_nTipCount - 2;
    nextMsg(0);
}

void CheckScene::onClickButtonCallBack_UILoginLoadingTipsRightBtn(engine::Ref* /*sender*/,
                                                                  engine::ControlEvent /*event*/) {
    // The same move as a timer tick; the timer itself is not restarted.
    nextMsg(0);
}

int CheckScene::onEvent(Events::EventInfo& /*info*/) {
    // Reached by the unpacking event that scene() registered; it changes only the first label's
    // text.
    onInit();
    return 1;
}

void CheckScene::onInit() {
    if (m_pLabels[0])
        m_pLabels[0]->setString(languageText("LANGUAGE_UI_UPDATE_INIT"));
}
