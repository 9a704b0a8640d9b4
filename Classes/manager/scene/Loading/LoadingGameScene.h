#pragma once
// The scene between the login and the first map and between two maps: a
// layout with a progress bar that loads the new map's art and walk grid over
// several frames, sets up the HUD on the first entry and then hands over to
// the game scene at the player's point.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/scene/Loading/BaseLoading.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Tips/UITips1.h"

#include "engine/scene/Scene.h"

class LoadingGameScene : public UILayoutWindow<LoadingGameScene, UIBaseLogic, BaseLoading> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/LoadingGameScene.ccbi";
    // Seconds the frame step waits for the server's opening-battle answer.
    static constexpr float kNetWait = 8.0f;
    // Seconds the end waits for the guide mounts.
    static constexpr float kMountWait = 2.0f;
    // Stages of the frame step.
    enum Stage {
        kStageData = 0,
        kStageDb = 1,
        kStageMap = 2,
        kStageUi = 3,
        kStagePlayers = 28,
        kStageEnd = 29
    };

    UI_LAYOUT_CREATOR(LoadingGameScene)
    LoadingGameScene() = default;
    ~LoadingGameScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // An engine scene with the loading layout for the scene id and grid point;
    // empty when the layout yields no loading scene.
    static engine::Scene* scene(int sceneId, const engine::Point& playerPoint);
    static const UILayoutMembers<LoadingGameScene>& layoutMembers();
    static const UILayoutButtons<LoadingGameScene>& layoutButtons();

    void initLoading(int sceneId, const engine::Point& playerPoint);
    void setPalyerPosition(const engine::Point& playerPoint) { m_playerPoint = playerPoint; }
    // Only forward, and at most 100.
    void setProgressValue(int percent);
    void toNextScene();
    void loadMap(int sceneId);
    void clearSceneMonsterAndPlayer();
    void loadAssetAsyncCallBack(engine::Ref* object) override;
    // The frame step.
    void updateLoading(float dt);
    // A guide mount or weapon finished loading.
    virtual void loadResCallBack(engine::Ref* object);

    // The walk-grid file and tile-map name of a scene id.
    struct MapFiles {
        const char* walkGrid;
        const char* tileMap;
    };
    static MapFiles mapFilesFor(int sceneId);
    // Whether the package holds the walk grid of the scene id's map.
    static bool mapInPackage(int sceneId);
    // Whether the package lacks the map. When it does, the loading's one line
    // about the map says the game data's lack of its row too, so the game
    // data's own misses of that row become debug lines from here on; the
    // scene-entry answer calls this before anything looks the map up.
    static bool takeOverLackingMap(int sceneId);
    // The preload sheets of a scene id, in queueing order.
    static std::vector<std::string> preloadSheets(int sceneId);

    // A connection lost while loading, or lost before this scene came up:
    // the loading stops (no game scene without a connection) and the
    // connection-failed box is shown; its confirm goes back to the login.
    // Lost after the hand-over, before the game scene has replaced this one:
    // the game scene's HUD shows its box.
    int onEvent(Events::EventInfo& info);
    void oncallbackHandler_connectNetwork(engine::Node* box);
    bool isConnectionLost() const { return m_bConnectionLost; }
    UITips1* getMessageBox() const { return m_pTips1.get(); }

    int getStage() const { return m_nStage; }
    int getSceneId() const { return m_nSceneId; }
    engine::ProgressTimer* getProgressBar() const { return m_pProgressBar.get(); }
    engine::Sprite* getLoadingBar() const { return m_pLoadingBar.get(); }
    engine::Sprite* getLogo1() const { return m_pLogo1.get(); }
    engine::Sprite* getLogo2() const { return m_pLogo2.get(); }
    float getNetWait() const { return static_cast<float>(m_dNetWait); }
    int getMountLoadsExpected() const { return m_nMountLoadsExpected; }
    int getMountLoadsDone() const { return m_nMountLoadsDone; }

private:
    void prepareAssetRes();
    void checkDB();
    void checkMap();
    void checkUI();
    void loadPlayerSheet();
    void enDing();
    void end();
    void tellTheGameSceneOfTheDrop();
    void stopForTheLostConnection();

    int m_nStage = kStageData;
    int m_nPlayerSheetIndex = 0;
    int m_nPlayerSheetIndexHd = 0;
    engine::RefPtr<engine::Sprite> m_pLoadingBar;
    engine::RefPtr<engine::Sprite> m_pLogo1;
    engine::RefPtr<engine::Sprite> m_pLogo2;
    int m_nSceneId = 20223;
    engine::Point m_playerPoint;
    engine::RefPtr<engine::ProgressTimer> m_pProgressBar;
    double m_dNetWait = 0;
    int m_nMountLoadsExpected = 0;
    int m_nMountLoadsDone = 0;
    double m_dEndWait = 0;
    int m_nUiStep = 0;
    bool m_bEnded = false;
    bool m_bConnectionLost = false;
    // The package lacks the map: it was said once, and none of its own files is asked for.
    bool m_bMapMissing = false;
    engine::RefPtr<UITips1> m_pTips1;
    // The game scene handed over to, until this scene leaves the stage.
    engine::RefPtr<engine::Scene> m_pHandedTo;
};

UI_LAYOUT_LOADER(LoadingGameScene, engine::LayerLoader)
