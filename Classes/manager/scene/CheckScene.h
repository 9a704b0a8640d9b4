#pragma once
// The second scene of the start-up, and the scene every later resource
// download runs in: it walks its download steps (update-address query,
// update, file check, map-level check), starts Lua with the program's API and
// main script, creates the configuration database manager, preloads the
// common sheets and hands over to the login scene. A progress bar with its
// percentage, the download size and speed, and eighteen rotating tips show
// how it goes.
#include <cstddef>
#include <string>
#include <utility>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

namespace engine {
class Scene;
}
class CMapCliper;
class DownloadAssetsUrl;

// The start step of the check scene.
enum DownStep {
    kDownStepQuery = 1,
    kDownStepUpdate = 2,
    kDownStepCheckFile = 3,
    kDownStepMapLevel = 4,
    kDownStepCheckRes = 5,
    kDownStepLua = 6
};

class CheckScene : public UILayoutWindow<CheckScene>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/CheckScene.ccbi";
    static constexpr const char* kSheet = "20130603/Resources/ui_denglu_new_02.plist";
    static constexpr int kTipCount = 18;
    // Percent each preparation state adds.
    static constexpr int kStatePercent = 7;

    UI_LAYOUT_CREATOR(CheckScene)
    CheckScene();
    ~CheckScene() override;
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // An engine scene with the check scene for the step; empty when the
    // layout yields no check scene.
    static engine::Scene* scene(int step);
    // The check scene built last, its percent reset to 0; null before any.
    static CheckScene* sharedCheckScene();
    // Runs the check scene from its Lua step to fetch a map's resources, then
    // straight back to the login scene (no preload).
    static void runForMapResources(int level);
    static const UILayoutMembers<CheckScene>& layoutMembers();
    static const UILayoutButtons<CheckScene>& layoutButtons();
    UI_BUTTON_HANDLER(UILoginLoadingTipsLeftBtn)
    UI_BUTTON_HANDLER(UILoginLoadingTipsRightBtn)

    // The main Lua script: the save folder's "high/LuaMain.lua" when a
    // manifest beside it verifies it, else the packaged "lua/LuaMain.lua".
    static std::string mainScriptPath();

    void initProgrss(int step);
    // Every 1/60 s: starts a pending step, then runs a preparation state.
    void check(float dt);
    void checkDownLoad();
    // A step's completion; the query, the update manager and the activity update call it.
    void downSuccees(engine::Ref* sender);
    // Progress: an array of percent, bytes done, bytes in total and speed.
    void downProgrss(engine::Ref* values);
    // The map-level check completes at once; the level is not used.
    void loginCheckMapLevelRes(int level);
    void setDownText();
    void addProgrss(int amount);
    // The Lua start.
    void checkOrDown();
    void initNextScene();
    void checkEnd();
    void autoJump();
    void NextMsg();
    void nextMsg(float dt);
    int onEvent(Events::EventInfo& info);
    void onInit();

    bool isReady() const { return m_bReady; }
    void setReady(bool ready) { m_bReady = ready; }
    bool isPreload() const { return m_bPreload; }
    void setPreload(bool preload) { m_bPreload = preload; }
    int getStep() const { return m_nStep; }
    bool isStepPending() const { return m_bStepPending; }
    int getState() const { return m_nState; }
    int getPercent() const { return m_nPercent; }
    int getTipIndex() const { return m_nTipIndex; }
    engine::LabelTTF* getCurrentTip() const { return m_pCurrentTip; }
    engine::ProgressTimer* getProgressNode() const { return m_pProgress.get(); }
    engine::Node* getContainer() const { return m_pContainer.get(); }
    engine::LabelTTF* getLabel(int index) const;
    engine::LabelTTF* getPercentLabel() const { return m_pPercent.get(); }
    engine::Node* getDetailNode() const { return m_pDetail.get(); }
    CMapCliper* getMapCliper() const { return m_pMapCliper.get(); }

private:
    template <std::size_t I> static bool bindTip(CheckScene& scene, engine::Node* node);
    template <std::size_t I> static bool bindLabel(CheckScene& scene, engine::Node* node);
    template <std::size_t I> static bool tipBound(const CheckScene& scene) {
        return static_cast<bool>(scene.m_pTips[I]);
    }
    template <std::size_t I> static bool labelBound(const CheckScene& scene) {
        return static_cast<bool>(scene.m_pLabels[I]);
    }
    template <std::size_t... I>
    static void addTipRows(UILayoutMembers<CheckScene>& rows, std::index_sequence<I...>);
    template <std::size_t... I>
    static void addLabelRows(UILayoutMembers<CheckScene>& rows, std::index_sequence<I...>);

    void runState();
    void showTip(int index);

    engine::RefPtr<engine::Sprite> m_pBar;
    engine::RefPtr<engine::Sprite> m_pBarSprite;
    engine::RefPtr<engine::LabelTTF> m_pPercent;
    engine::RefPtr<engine::LabelTTF> m_pLabels[5];
    engine::RefPtr<engine::Node> m_pDetail;
    engine::RefPtr<engine::Sprite> m_pLogo1;
    engine::RefPtr<engine::Sprite> m_pLogo2;
    engine::RefPtr<engine::Sprite> m_pOutLogo1;
    engine::RefPtr<engine::Sprite> m_pOutLogo2;
    engine::RefPtr<engine::LabelTTF> m_pTips[kTipCount];
    engine::RefPtr<CCSpriteButton> m_pLeftButton;
    engine::RefPtr<CCSpriteButton> m_pRightButton;

    bool m_bReady = false;
    bool m_bPreload = true;
    engine::RefPtr<CMapCliper> m_pMapCliper;
    int m_nState = 0;
    engine::RefPtr<engine::Scene> m_pNextScene;
    engine::RefPtr<engine::ProgressTimer> m_pProgress;
    int m_nPercent = 0;
    int m_nStep = kDownStepQuery;
    bool m_bStepPending = false;
    engine::RefPtr<engine::Node> m_pContainer;
    engine::RefPtr<DownloadAssetsUrl> m_pQuery;
    engine::RefPtr<engine::Array> m_pTipArray;
    int m_nTipIndex = 0;
    int m_nTipCount = kTipCount;
    engine::LabelTTF* m_pCurrentTip = nullptr;
};

UI_LAYOUT_LOADER(CheckScene, engine::LayerLoader)
