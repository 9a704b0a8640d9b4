#pragma once
// The new-player guide's controller, one for the whole client: it holds the
// guide step, owns the guide's visual parts (the gray highlight layer, the
// overlay registry, the arrow sprite, the flying icon, the small guide panel
// and the first-login cover), lays out the HUD's buttons by the guide record
// and offers the hooks that windows, handlers, the HUD and the map call.
//
// Every entry point a guide overlay's button can reach does nothing while
// the guide record's guideOff is set.
#include <cstdint>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
class Ref;
class Sprite;
} // namespace engine
class UIMain_0316;
class UIMainLogic;
class UIGuideGrayLayer;
class GuideReviseLogic;

using GUIDE_STEP = int32_t;

class UIGuideLogic : public UIBaseLogic {
public:
    // The sheet of the guide's pictures, loaded by the first init and unloaded by destruction.
    static constexpr const char* kSheet = "20130603/Resources/ui_yindao_01.plist";
    // The overlay key of the first-login cover.
    static constexpr int kFirstLoginKey = 20;

    // Created on first use, with step -1 (no guide).
    static UIGuideLogic* getInstance();
    // Destroys the controller; the next getInstance makes a fresh one.
    static void purgeSharedGuideLogic();
    static void destroyInstance() { purgeSharedGuideLogic(); }
    static bool hasInstance();

    ~UIGuideLogic() override;

    // Starts the controller over at the given step (see the source).
    virtual bool init(GUIDE_STEP step);
    // Takes the first-login cover off the UI stack (a return to login).
    virtual void OnReset();
    // The HUD leaves the scene: the first-login cover goes as a guide overlay.
    void onExit();

    // ---- Steps ----
    GUIDE_STEP getStep() const { return currentStep; }
    GUIDE_STEP getHighestStep() const { return highestStep; }
    // Moves to the step unless it lies below the highest step saved; nothing is sent.
    void saveProgress(GUIDE_STEP step);
    // The server confirmed an action; each moves one step on, only from its own step.
    void saveEquipWeaponProgress();
    void saveXIUWEIJINGJIEProgress();
    void saveShopProgress();
    void saveHorseProgress();
    void saveSocialProgress();

    // ---- Queries ----
    engine::Node* getUIGuide() const { return guidePanel.get(); }
    bool getColletFinish() const { return collectGuideDone; }
    void setColletFinish(bool done) { collectGuideDone = done; }
    UIGuideGrayLayer* getGrayLayer() const { return grayLayer.get(); }
    GuideReviseLogic* getReviseLogic() const { return reviseLogic.get(); }
    engine::Sprite* getArrowSprite() const { return arrowSprite.get(); }
    engine::Node* getFirstLoginCover() const { return firstLoginCover; }
    int16_t getBagPosition() const { return bagPosition; }
    int32_t getItemId() const { return itemId; }

    // ---- The arrow: it has no picture; moving it only changes its parent ----
    void setGuideArrowsVisible(bool visible);
    void setGuideArrowsVisibleFalse() { setGuideArrowsVisible(false); }
    bool getGuideArrowsVisible() const;
    void showArrowsToNPCShop_LINGYUZHI(engine::Node* node);
    void setGuideArrowsPositionFromNpcDialog(engine::Node* node, int npcId);
    void setArrowsPositionToTaskListIndex1Button(engine::Node* node, int npcId);
    // The windows call these at the moments their names say; they have no effect.
    void sensingOfNpcQuickButton(engine::Node*) {}
    void setArrowsPositionToHorseIntensifyButton(engine::Node*) {}
    void setArrowsPositionToHorseStartTipButton(engine::Node*) {}
    void setArrowsPositionToHorseClose(engine::Node*) {}
    void setArrowsPositionToSkillClose(engine::Node*) {}
    void setArrowsPositionToXIUWEIJINGJIEButton(engine::Node*) {}
    void setArrowsPositionToXIUWEIJINGJIETISHENGButton(engine::Node*) {}
    void setArrowsPositionToPlayerInfoCloseButton(engine::Node*) {}
    void setArrowsPositionToSocialSmallWindow(engine::Node*) {}
    void setArrowsPositionToSocialSmallWindowCloseBtn(engine::Node*) {}
    void setArrowsPositionToAddFriendButton(engine::Node*) {}
    void setArrowsPositionToPanelAddFriendButton(engine::Node*) {}
    void setArrowsPositionToSocialCloseButton(engine::Node*) {}

    // ---- The HUD ----
    // Lays the HUD's buttons out by the guide record, after every progress message; without a HUD the
    // record marks the layout as waiting (DataManager::guideLayoutWaiting) for the HUD's build to run it.
    void initGraySprites();
    // The link walker ended a walk: the dialog goes out of sight, then the
    // key's overlay step runs.
    void grayGuide(int step, int key);

    // ---- Overlays ----
    // Puts the key's overlay on the HUD as the pinned top window; null without one.
    engine::Node* addGray(int step, int key);
    // Takes the key's overlay off; the HUD gets its dialog and left panel back.
    void removeGray(int key);
    // Shows the node and hides its siblings.
    void showChildNode(engine::Node* node);

    // ---- The first-login guide ----
    // Step 0: the first-login cover and the first progress sent; step 1: the
    // task walking resumes; any other step does nothing.
    void startGuiding();
    // The cover's states; each does nothing without the cover.
    void setGuideNewLayerToWelcomeState();
    void setGuideNewLayerToStartState();
    void setGuideNewLayerToJumpState();
    void playerJumpCallBack();
    void setGuideNewLayerToNextState();
    void fristWalk();
    void onClickButtonCallBack_Xinshou0(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIXinshouStart(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIXinshouNext(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Layer01Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Layer2Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Xinshou0503(engine::Ref* sender, engine::ControlEvent event);
    bool getJumpArmed() const { return jumpArmed; }
    // The tag of the cover's state timer.
    static constexpr int kStateTimerTag = 315;
    // The progress the first guide start saves on the server.
    static constexpr const char* kFirstProgress = "0,0,3,0,0,0,0,0,0,0";

    // ---- New-system popups and the first items ----
    // Loads a layout of the guide with the owner as its members' target; null when it does not load.
    engine::Node* loadResLayer(const char* layout, engine::Ref* owner);
    void openNewModule_ver2(const char* iconFrame, int kind, const std::string& text);
    void onClickButtonCallBack_SkillGuideBtn(engine::Ref* sender);
    void flyIcon(engine::Node* target, engine::Node* popupButton);
    void openSystemCallBack(engine::Node* icon);
    void removeSmallBoard(engine::Node* node);
    void onClickButtonCallBack_UIGuideCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    engine::Sprite* getFlyingIcon() const { return flyingIcon.get(); }
    void task_OpenGameSystem();
    void openGameSystem();
    void openGameSystem_JingJiChang();
    void openSocialSystem();
    void openXIUWEIJINGJIESystem();
    void openLianYaoHuSystem();
    void openHorseLevelUpSystem();
    void openGameSystem_Fuben();
    void openGameSystem_SuanMing();
    void openGameSystem_YaoDanHeiShi();
    void openWingSystem();
    void openQiangHuaSystem();
    void openFaBaoSystem();
    enum OpenedSystem { kNone = 0, kInstance2 = 12, kInstance3 = 13 };
    void openInstance2System();
    void openInstance3System();
    // The last system popup asked for (kNone before any).
    int getOpenedSystem() const { return m_nOpenedSystem; }
    void getFristWeapon(int16_t bag, int16_t second, int32_t item, int32_t fourth);
    void compareWeapon(int16_t bag);
    void getFristSkill(int16_t bag);
    void saveStudyFristSkillProgress(int32_t item);

    // ---- The per-task overlay steps ----
    // A step operation puts the key's overlay on the HUD; an ending takes it off.
    void setGray115(int step);
    void setGray117(int step);
    void setGray915(int step);
    void setLianYaohu120(int step, int key);
    bool setTask132(int step, int task);
    void setTask138(int step, int key);
    void setTask524(int step, int key);
    void setTask902_5();
    bool setTask908WithNetCallBack();
    void setTask910View() {}
    void setTask911(int step, int key);
    void useTask911();
    void callback_shengjie();
    void setTask_wing(int step);
// clang-format off
#define UIGUIDE_STEP_OPERATIONS(X)                                                                          \
    X(setTask122)                                                                                           \
    X(setTask2011)                                                                                          \
    X(setTask900)                                                                                           \
    X(setTask901)                                                                                           \
    X(setTask902)                                                                                           \
    X(setTask904)                                                                                           \
    X(setTask907)                                                                                           \
    X(setTask908)                                                                                           \
    X(setTask909)                                                                                           \
    X(setTask910)                                                                                           \
    X(setTask912)                                                                                           \
    X(setTask140)
// The endings, each with the overlay key it takes off.
#define UIGUIDE_ENDINGS(X)                                                                                  \
    X(useSkill115, 115)                                                                                     \
    X(useSkill117, 117)                                                                                     \
    X(useLianYaohu120, 120)                                                                                 \
    X(useTask122, 122)                                                                                      \
    X(useTask132, 132)                                                                                      \
    X(useTask138, 139)                                                                                      \
    X(useTask176, 176)                                                                                      \
    X(useTask2011, 131)                                                                                     \
    X(useTask524, 130)                                                                                      \
    X(useTask900, 900)                                                                                      \
    X(useTask901, 900)                                                                                      \
    X(setTask902hide, 902)                                                                                  \
    X(useTask902, 902)                                                                                      \
    X(useTask904, 904)                                                                                      \
    X(useTask907, 907)                                                                                      \
    X(useTask908, 177)                                                                                      \
    X(useTask909, 909)                                                                                      \
    X(useTask910, 910)                                                                                      \
    X(useTask912, 950)                                                                                      \
    X(useSkill915, 915)
// clang-format on
#define UIGUIDE_DECLARE_STEP(Name) void Name(int step, int key);
#define UIGUIDE_DECLARE_ENDING(Name, Key) void Name();
    UIGUIDE_STEP_OPERATIONS(UIGUIDE_DECLARE_STEP)
    UIGUIDE_ENDINGS(UIGUIDE_DECLARE_ENDING)
#undef UIGUIDE_DECLARE_STEP
#undef UIGUIDE_DECLARE_ENDING

    // The task 914 step layers shown for a step (2 to 14); others hide all 13.
    void hideTask914(engine::Node* overlay, int step);
    bool getMountAdvanceShown() const {
        return mountAdvanceShown;
    }
    bool getArenaStepPending() const {
        return arenaStepPending;
    }

private:
    template <class Record> friend Record* createRecord();
    friend struct GuideScripts;
    UIGuideLogic() = default;
    // Under the target's parent through the UI stack, for a player below level 20.
    void moveArrowTo(engine::Node* parent);
    // The HUD layer and its controller, null while there is no HUD.
    UIMain_0316* layer();
    UIMainLogic* hud();
    bool guideOff() const;
    // The cover's timer: stops the running one, then enters the state after 10 s.
    void runStateTimer(void (UIGuideLogic::*state)());
    // Frames the node with the gray layer under the cover.
    void highlightOnCover(engine::Node* node);
    // The popup's preparations and landings by kind.
    void runPopupActions(int kind, bool landing);
    void showPopup(int kind);

    bool mountButtonShown = false;
    engine::RefPtr<engine::Sprite> flyingIcon;
    engine::RefPtr<engine::Sprite> arrowSprite;
    engine::Node* firstLoginCover = nullptr;
    int16_t bagPosition = 0;
    int32_t itemId = 0;
    engine::RefPtr<engine::Node> guidePanel;
    bool socialPopupShown = false;
    bool realmPopupShown = false;
    bool shopGuideStarted = false;
    bool jumpArmed = false;
    UIMain_0316* hudLayer = nullptr;
    GUIDE_STEP currentStep = -1;
    GUIDE_STEP highestStep = -1;
    engine::RefPtr<UIGuideGrayLayer> grayLayer;
    engine::RefPtr<GuideReviseLogic> reviseLogic;
    bool skill115Used = false;
    bool demonPotGuideDone = false;
    bool task902Done = false;
    bool collectGuideDone = false;
    bool mountAdvanceShown = false;
    bool arenaStepPending = false;

    int m_nOpenedSystem = kNone;
};

// A guide window's button handler that passes the press on to the controller's handler of the same name.
#define GUIDE_FORWARD_BUTTON(Window, Name)                                                                   \
    void Window::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {             \
        UIGuideLogic::getInstance()->onClickButtonCallBack_##Name(sender, event);                            \
    }
