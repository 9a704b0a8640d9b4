// The per-task guide scripts: each guided task's steps and ending as data
// (the overlay key and class, per step the actions, the layer shown with its
// "<layer>01" sequence, the height and the lit button), run by one step
// frame and one ending frame. The actions are named operations of one table,
// so a script row reads as the list of what the step does. Scripts whose
// frame differs (the single-step ones, 913 and 914, the arena network step)
// are written out below the tables.
#include <map>
#include <string>
#include <vector>

#include "Packets/instance/CGInstanceNPC.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/DataManager.h"
#include "data/Helper/HelperData.h"
#include "data/Helper/HelperPacket.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/Guide/GuideReviseLogic.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/Guide/UIGuideTask.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"
#include "manager/ui/uimain/Buff/UISupplyLogic.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"
#include "manager/ui/uimain/faction/UIFactionRecommendLogic.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIHorseStrength.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"

namespace {

// Event numbers handed to ExecuteCallbackEvent. 170 is raised when a guide step takes over from
// the task walking, 169 by the endings that let it go on.
constexpr int kStopTaskAI = 170;
constexpr int kRunTaskAI = 169;
constexpr int kTaskTeleport = 168;
// The rise-order chapters the guide asks for; a reach value past the last asks for the first.
constexpr int kLastChapter = 11;
constexpr int kGuideAward = 101;
// Tested for equality, so a progress of 99 does not yet start the guide of task 120.
constexpr int kDemonPotFull = 100;

// Where a step puts its overlay vertically. Keep leaves the current y alone; the other three set
// an absolute y, so repeating a step does not move the overlay further.
enum class Height { Keep, Top, MinusTop, Zero };

using Action = void (*)(UIGuideLogic& guide, engine::Node* overlay);

// One step of a script. The names in before and after are keys of GuideScripts::actions; layer and
// lit are member names that the overlay resolves through getMember. None of these strings is
// checked by the compiler.
struct StepRow {
    int step;
    std::vector<const char*> before; // actions before the layer is shown
    const char* layer;               // the step layer; null shows nothing
    std::vector<const char*> after;  // actions after the sequence ran
    Height height;
    const char* lit; // the button to light; null lights nothing
    // When false, showChildNode is skipped but the layer's sequence still runs. Task 904's steps 4
    // to 6 use this: they replay Task904F01 and then press one of the three faction entries.
    bool show = true;
    // When false, no sequence is started for the layer, as in task 907's step 4, which shows
    // Task907D without a timeline.
    bool sequence = true;
    // Task 901's step 4: the layer and button when mountAdvanceShown is set.
    const char* advancedLayer = nullptr;
    // Works only together with advancedLayer: runStep tests that field, so a row that sets this
    // one alone keeps its normal layer and button.
    const char* advancedLit = nullptr;
};

// One guided task. The row is found by its name and a step by its number, so the order of the rows
// has no meaning.
struct Script {
    const char* name; // the step operation
    // The key passed to addGray and getAnimationManager. It can differ from the number in the
    // name: setTask138 uses 139, setTask2011 uses 131 and setTask912 uses 950. Take it from the
    // row, never from the task number.
    int key;
    const char* overlay;
    bool stop; // every step pauses the task walking
    std::vector<StepRow> steps;
};

// How a guide is closed. The before actions run ahead of removeGray and the after actions follow
// it, so an action that works on the overlay node belongs in before.
struct Ending {
    const char* name;
    std::vector<const char*> before; // actions before removeGray
    // False leaves removeGray out. setTask902hide uses this to put the overlay out of sight for a
    // while, and step 5 of setTask902 turns it visible again with overlayVisible.
    bool remove;                     // removeGray with the key
    std::vector<const char*> after;
};

} // namespace

// The runners, a friend of the controller.
struct GuideScripts {
    static UIMainLogic* hud(UIGuideLogic& guide) { return guide.hud(); }
    static const std::map<std::string, Action>& actions();
    static const std::vector<Script>& scripts();
    static const std::vector<Ending>& endings();
    static const Script* script(const std::string& name);
    static void act(UIGuideLogic& guide, engine::Node* overlay, const std::vector<const char*>& names);
    // The overlay when it is of the class, else null.
    static UIGuideTaskLayer* ofClass(engine::Node* overlay, const char* className);
    static void setHeight(UIGuideLogic& guide, engine::Node* overlay, Height height);
    static void light(UIGuideLogic& guide, engine::Node* overlay, const char* button);
    static void runStep(UIGuideLogic& guide, const std::string& name, int step);
    static void runEnding(UIGuideLogic& guide, const char* name, int key);
    // The window of a hosted row when it is of the class.
    template <class T> static T* hosted(UIGuideLogic& guide, const char* row) {
        // dynamic_cast turns a null window into null as well, so a window that is not open and a
        // window of another class look the same to the caller, and PRESS skips both.
        UIMainLogic* logic = guide.hud();
        return logic ? dynamic_cast<T*>(logic->getHostedWindow(row)) : nullptr;
    }
    // The same lookup for a logic object held in a numbered HUD slot: no HUD, a null slot and an
    // object of another type all end as null.
    template <class T> static T* logicSlot(UIGuideLogic& guide, int slot) {
        UIMainLogic* logic = guide.hud();
        return logic ? dynamic_cast<T*>(logic->getUILogic(slot)) : nullptr;
    }
    static HerbalGardenLogic* garden(UIGuideLogic& guide) {
        UIHerbalGarden* window = hosted<UIHerbalGarden>(guide, "UIHerbalGarden");
        return window ? window->getLogic() : nullptr;
    }
    // Borrows the panel from the horse window's RefPtr. The pointer is good only as long as the
    // panel is kept alive, so the actions fetch it again for each press and do not store it.
    static UIHorseStrength* horseStrength(UIGuideLogic& guide) {
        UIHorse* window = hosted<UIHorse>(guide, "UIHorse");
        return window ? window->m_pHorseStrength.get() : nullptr;
    }
    static UIEquipStrengthNewLogic* strengthLogic(UIGuideLogic& guide) {
        UIEquipStrengthNew* window = hosted<UIEquipStrengthNew>(guide, "UIEquipStrengthNew");
        return window ? window->getLogic() : nullptr;
    }
    static void raise(int event) { Events::EventInterface::ExecuteCallbackEvent(event); }
    // Takes the gray layer off its parent but leaves guide.grayLayer set, so a later light can
    // give it the next button.
    static void detachGray(UIGuideLogic& guide) {
        if (guide.grayLayer)
            guide.grayLayer->clearParent();
    }
    // Casts to the shared overlay type and not to one task's class, so it would serve other
    // overlays too. A null overlay or a null member is passed over.
    static void hideMember(engine::Node* overlay, const char* name) {
        if (auto* layer = dynamic_cast<UIGuideTaskLayer*>(overlay))
            if (engine::Node* node = layer->getMember(name))
                node->setVisible(false);
    }
    static void closeRiseOrder(UIGuideLogic& guide) {
        if (UIMainLogic* logic = guide.hud())
            if (UIRiseOrderLogic* rise = logic->getExistingUIRiseOrderLogic())
                rise->releaseUI();
    }
};

namespace {

// A HUD operation as an action.
#define HUD_ACTION(Call)                                                                                     \
    [](UIGuideLogic& guide, engine::Node*) {                                                                 \
        if (UIMainLogic* logic = GuideScripts::hud(guide))                                                   \
            logic->Call;                                                                                     \
    }
// A press into a window or logic reached by a getter; skipped when it is missing.
#define PRESS(Getter, Call)                                                                                  \
    [](UIGuideLogic& guide, engine::Node*) {                                                                 \
        if (auto* target = Getter)                                                                           \
            target->Call;                                                                                    \
    }
// These lambdas capture nothing, which is what lets them convert to the plain function pointer
// Action. An action that needs state has to reach it through guide, overlay or a singleton.
#define RAISE(Event) [](UIGuideLogic&, engine::Node*) { GuideScripts::raise(Event); }
// PRESS pastes the getter into the lambda body, so guide in these arguments is the lambda's own
// parameter and the window is looked up at the moment of the press, not when the table is built.
#define GARDEN(Call) PRESS(GuideScripts::garden(guide), Call)
#define GARDEN_WINDOW(Call) PRESS((GuideScripts::hosted<UIHerbalGarden>(guide, "UIHerbalGarden")), Call)

} // namespace

// Maps the names used in the script rows to operations, built once on the first call. A key is
// plain text: the brackets in openAction(true) belong to the name and pass no argument. Most
// button handlers are called with a null sender and event 0, so a handler added that way must not
// use its sender. A key given twice would leave just one of its rows in the map.
const std::map<std::string, Action>& GuideScripts::actions() {
    static const std::map<std::string, Action> table = {
        // The HUD's own operations and buttons.
        {"setDialogTo2000", HUD_ACTION(setDialogTo2000())},
        {"openAction(true)", HUD_ACTION(openAction(true))},
        {"openAction(false)", HUD_ACTION(openAction(false))},
        {"closeQuickFunction", HUD_ACTION(closeQuickFunction())},
        {"resetQuickLayer", HUD_ACTION(resetQuickLayer())},
        {"quickbutton1", HUD_ACTION(onClickButtonCallBack_quickbutton1(nullptr, 0))},
        {"quickbutton4", HUD_ACTION(onClickButtonCallBack_quickbutton4(nullptr, 0))},
        {"quickbutton8", HUD_ACTION(onClickButtonCallBack_quickbutton8(nullptr, 0))},
        {"quickbuttonBangPai", HUD_ACTION(onClickButtonCallBack_quickbuttonBangPai(nullptr, 0))},
        {"guideGamePlayRIChang", HUD_ACTION(guideGamePlayRIChang())},
        {"onChangeGamePlayLayer4", HUD_ACTION(onChangeGamePlayLayer4())},
        {"guideCloseGamePlay", HUD_ACTION(guideCloseGamePlay())},
        {"guideEnterJingjichang", HUD_ACTION(guideEnterJingjichang())},
        {"hideNPCFunction", PRESS(GuideScripts::hud(guide) ? GuideScripts::hud(guide)->getUINPCFunction() : nullptr,
                                  setIsClickAndVisible(false, true))},
        {"riseOrderButtonVisible",
         [](UIGuideLogic& guide, engine::Node*) {
             // Goes to the HUD layer itself and not to its logic, so the layer and the button are
             // each tested before use.
             if (UIMain_0316* main = guide.hudLayer)
                 if (main->m_pUIRiseOrderBtn)
                     main->m_pUIRiseOrderBtn->setVisible(true);
         }},
        // Presses into the windows of other subsystems.
        {"guideOpenShop", PRESS(dynamic_cast<UINPCFunction*>(GuideScripts::hud(guide)
                                                                 ? GuideScripts::hud(guide)->getUINPCFunction()
                                                                 : nullptr),
                                guideOpenShop())},
        {"guideClickLinYuZhu", PRESS(GuideScripts::hosted<UIShop>(guide, "UIShop"), guideClickLinYuZhu())},
        {"guideBuy", PRESS(GuideScripts::hosted<UIShop>(guide, "UIShop"), guideBuy())},
        {"HorseInfoBtn2",
         PRESS(GuideScripts::hosted<UIHorse>(guide, "UIHorse"), onClickButtonCallBack_HorseInfoBtn2(nullptr, 0))},
        {"HorseCloseBtn",
         PRESS(GuideScripts::hosted<UIHorse>(guide, "UIHorse"), onClickButtonCallBack_HorseCloseBtn(nullptr, 0))},
        {"HorseStrengthConfirmBtn1", PRESS(GuideScripts::horseStrength(guide),
                                           onClickButtonCallBack_HorseStrengthConfirmBtn1(nullptr, 0))},
        {"HorseStrengthBtn2",
         PRESS(GuideScripts::horseStrength(guide), onClickButtonCallBack_HorseStrengthBtn2(nullptr, 0))},
        {"HorseLevelConfirmBtn1",
         PRESS(GuideScripts::horseStrength(guide), onClickButtonCallBack_HorseLevelConfirmBtn1(nullptr, 0))},
        {"UIAttribute_lianti_2",
         PRESS(GuideScripts::logicSlot<UIPlayerAttributeLogic>(guide, UIPlayerAttributeLogic::UILOGIC_SLOT),
               onClickButtonCallBack_UIAttribute_lianti_2(nullptr, 0))},
        {"RealmPopupBtn4", PRESS(GuideScripts::logicSlot<UIPlayerAttributeLogic>(guide, UIPlayerAttributeLogic::UILOGIC_SLOT),
                                 onClickButtonCallBack_RealmPopupBtn4(nullptr, 0))},
        {"UIAttribute_close", PRESS((GuideScripts::hosted<UIPlayerAttribute>(guide, "UIPlayerAttribute")),
                                    onClickButtonCallBack_UIAttribute_close(nullptr, 0))},
        {"UIFactionRecommendList01", PRESS(GuideScripts::hud(guide) ? GuideScripts::hud(guide)->getFactionRecommendLogic()
                                                                     : nullptr,
                                           onClickButtonCallBack_UIFactionRecommendList01())},
        {"UIFactionRecommendList02", PRESS(GuideScripts::hud(guide) ? GuideScripts::hud(guide)->getFactionRecommendLogic()
                                                                     : nullptr,
                                           onClickButtonCallBack_UIFactionRecommendList02())},
        {"UIFactionRecommendList03", PRESS(GuideScripts::hud(guide) ? GuideScripts::hud(guide)->getFactionRecommendLogic()
                                                                     : nullptr,
                                           onClickButtonCallBack_UIFactionRecommendList03())},
        {"UIFRMainBtn02", PRESS(GuideScripts::hud(guide) ? GuideScripts::hud(guide)->getFactionRecommendLogic() : nullptr,
                                onClickButtonCallBack_UIFRMainBtn02())},
        {"supplyOpen", PRESS(GuideScripts::logicSlot<UISupplyLogic>(guide, UISupplyLogic::UILOGIC_SLOT),
                             changeVisible(true))},
        {"supplyClose", PRESS(GuideScripts::logicSlot<UISupplyLogic>(guide, UISupplyLogic::UILOGIC_SLOT),
                              changeVisible(false))},
        {"UISupplyLayer01Btn01", PRESS(GuideScripts::logicSlot<UISupplyLogic>(guide, UISupplyLogic::UILOGIC_SLOT),
                                       onClickButtonCallBack_UISupplyLayer01Btn01(nullptr, 0))},
        {"showShuXing", PRESS(GuideScripts::strengthLogic(guide), showShuXing())},
        {"showShuZhi", PRESS(GuideScripts::strengthLogic(guide), showShuZhi())},
        {"showShenJie", PRESS(GuideScripts::strengthLogic(guide), showShenJie())},
        {"showBaoShiXiangQian", PRESS(GuideScripts::strengthLogic(guide), showBaoShiXiangQian())},
        {"showBaoShiHeCheng", PRESS(GuideScripts::strengthLogic(guide), showBaoShiHeCheng())},
        {"EquipStrengthNewCloseBtn", PRESS(GuideScripts::strengthLogic(guide),
                                           onClickButtonCallBack_EquipStrengthNewCloseBtn(nullptr, 0))},
        // The herbal garden: its logic's guide operations and its window's buttons.
        {"GUIDE_planting", GARDEN(onClickButtonCallBack_GUIDE_planting())},
        {"HBSowingBtn_Guide", GARDEN(onClickButtonCallBack_HBSowingBtn_Guide())},
        {"HBAlchemyBtn", GARDEN_WINDOW(onClickButtonCallBack_HBAlchemyBtn(nullptr, 0))},
        {"HBAlchemyfurnaceItemBtn_Guide", GARDEN(onClickButtonCallBack_HBAlchemyfurnaceItemBtn_Guide())},
        {"HBRefiningStartBtn", GARDEN(onClickButtonCallBack_HBRefiningStartBtn(nullptr, 0))},
        {"HBAlchemyfurnaceCloseBtn", GARDEN(onClickButtonCallBack_HBAlchemyfurnaceCloseBtn(nullptr, 0))},
        {"HBExplanation", GARDEN(onClickButtonCallBack_HBExplanation(nullptr, 0))},
        {"HBRefiningpharmacistsCloseBtn", GARDEN(onClickButtonCallBack_HBRefiningpharmacistsCloseBtn(nullptr, 0))},
        {"HBFriendBtn", GARDEN_WINDOW(onClickButtonCallBack_HBFriendBtn(nullptr, 0))},
        {"friend1_Guide", GARDEN(onClickButtonCallBack_friend1_Guide())},
        {"GUIDE_harvest", GARDEN(onClickButtonCallBack_GUIDE_harvest())},
        {"HBFunctionBtn_killchao", GARDEN(onClickButtonCallBack_HBFunctionBtn_killchao())},
        {"HBFunctionBtn_killchongzi", GARDEN(onClickButtonCallBack_HBFunctionBtn_killchongzi())},
        {"HBhomeBtn", GARDEN_WINDOW(onClickButtonCallBack_HBhomeBtn(nullptr, 0))},
        {"HBMainCloseBtn", GARDEN_WINDOW(onClickButtonCallBack_HBMainCloseBtn(nullptr, 0))},
        // Events raised.
        {"raise169", RAISE(kRunTaskAI)},
        {"raise262", RAISE(262)},
        {"raise267", RAISE(267)},
        {"raise268", RAISE(268)},
        {"raise269", RAISE(269)},
        {"raise270", RAISE(270)},
        {"raise423", RAISE(423)},
        {"raise452", RAISE(452)},
        {"raise469", RAISE(469)},
        {"teleport132",
         [](UIGuideLogic&, engine::Node*) {
             // The event carries the task number 132 in its first parameter. param lives on the
             // stack, so its address is valid only while ExecuteCallbackEvent runs.
             Events::EVENTPARAM param;
             param.nParam1[0] = 132;
             Events::EventInterface::ExecuteCallbackEvent(kTaskTeleport, &param);
         }},
        // Requests.
        {"riseOrderChapter",
         [](UIGuideLogic&, engine::Node*) {
             // Asks for the chapter the player has reached. With a count of 3 and chapter 5 the
             // request is for 5; chapter 12 lies past kLastChapter and gives 1, as do missing data
             // and a count of 0.
             Reach_DB* reach = DataManager::getInstance()->getReachData(0);
             int chapter = 1;
             if (reach && reach->m_nCount > 0 && reach->m_nChapter <= kLastChapter)
                 chapter = reach->m_nChapter;
             HelperPacket::requestHelperRiseOrder(chapter);
         }},
        {"riseOrderAward", [](UIGuideLogic&, engine::Node*) { HelperPacket::requestHelperRiseOrderAward(kGuideAward); }},
        {"enterInstance",
         [](UIGuideLogic&, engine::Node*) {
             // useTask2011 runs this last, after the overlay has been removed. The message is a
             // local object, so its address must not be used once the action has returned.
             Packets::CGInstanceNPC message;
             message.m_nNpcID = 1060;
             message.m_nInstanceID = 20225;
             message.m_nDifficulty = 1;
             SocketOutputStream::SendPacket(&message);
         }},
        // The guide's own parts and state.
        {"overlayVisible",
         [](UIGuideLogic&, engine::Node* overlay) {
             // Undoes an earlier hideOverlay. Task 902 needs this pair because its overlay is
             // hidden between steps and not removed.
             if (overlay)
                 overlay->setVisible(true);
         }},
        {"hide908B", [](UIGuideLogic&, engine::Node* overlay) { GuideScripts::hideMember(overlay, "Task908B"); }},
        {"hideOverlay",
         [](UIGuideLogic&, engine::Node* overlay) {
             if (overlay)
                 overlay->setVisible(false);
         }},
        {"detachGray", [](UIGuideLogic& guide, engine::Node*) { GuideScripts::detachGray(guide); }},
        {"closeRiseOrder", [](UIGuideLogic& guide, engine::Node*) { GuideScripts::closeRiseOrder(guide); }},
        {"arenaStepPending", [](UIGuideLogic& guide, engine::Node*) { guide.arenaStepPending = true; }},
        {"skill115Used", [](UIGuideLogic& guide, engine::Node*) { guide.skill115Used = true; }},
        {"demonPotGuideDone", [](UIGuideLogic& guide, engine::Node*) { guide.demonPotGuideDone = true; }},
        {"task902Done", [](UIGuideLogic& guide, engine::Node*) { guide.task902Done = true; }},
        {"duelGuide",
         [](UIGuideLogic&, engine::Node*) {
             // Both flags are set together by task 908's step 3, ahead of event 262 in the same
             // list, so whatever that event starts already finds them true.
             DataManager::getInstance()->setDuelGuide(true);
             DataManager::getInstance()->setFrontDuelGuide(true);
         }},
        {"openCollect",
         [](UIGuideLogic&, engine::Node*) {
             if (GameScene* scene = GameScene::getRunningGameScene())
                 scene->openCollect(true);
         }},
        {"reSartAnalogyAnimation",
         [](UIGuideLogic&, engine::Node*) {
             if (GameScene* scene = GameScene::getRunningGameScene())
                 scene->reSartAnalogyAnimation();
         }},
        {"KillFuction1", HUD_ACTION(onClickButtonCallBack_KillFuction1(nullptr, 0))},
        {"fightbutton", HUD_ACTION(onClickButtonCallBack_fightbutton(nullptr, 0))},
        {"horsebutton", HUD_ACTION(onClickButtonCallBack_horsebutton(nullptr, 0))},
        {"RefiningmonsterpotBtn", HUD_ACTION(onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, 0))},
        {"KillFuctionmain",
         [](UIGuideLogic& guide, engine::Node*) {
             // Unlike the other presses in this table, this one passes the real button as the
             // sender when the HUD layer exists, and null when it does not.
             if (UIMainLogic* logic = GuideScripts::hud(guide))
                 logic->onClickButtonCallBack_KillFuctionmain(
                     guide.hudLayer ? guide.hudLayer->m_pKillFuctionmain.get() : nullptr, 0);
         }},
    };
    return table;
}

#undef HUD_ACTION
#undef PRESS
#undef RAISE
#undef GARDEN
#undef GARDEN_WINDOW

// The guides that fit the common frame of runStep. A key may serve more than one of them: 900
// belongs to setTask901 here and also to setTask900 and callback_shengjie, and 177 to setTask908
// and its network step. That is why the overlay's class is stored beside the key and checked
// before a step touches the overlay.
const std::vector<Script>& GuideScripts::scripts() {
    using H = Height;
    // Steps do not always follow the letters. Task 901 has no row 3, task 902 shows Task902E in
    // steps 3 and 5, and task 911 shows Task911F in step 5 and Task911E in step 6. Task 907 is the
    // one script here that does not pause the walking. Task 908's step 3 shows no layer: it sets
    // arenaStepPending, hides Task908B, detaches the gray layer and leaves Task908C to
    // setTask908WithNetCallBack.
    static const std::vector<Script> table = {
        {"setTask138",
         139,
         "UIGuideTask138",
         true,
         {
             {1, {}, "Task138A", {}, H::Keep, "Task138ABtn"},
             {2, {"guideOpenShop"}, "Task138B", {}, H::Keep, "Task138BBtn"},
             {3, {"guideClickLinYuZhu"}, "Task138C", {}, H::Keep, "Task138CBtn"},
         }},
        {"setTask2011",
         131,
         "UIGuideTask2011",
         true,
         {
             {1, {"closeQuickFunction", "setDialogTo2000"}, "Task2011A", {}, H::Top, "Task2011ABtn"},
             {2, {"guideGamePlayRIChang"}, "Task2011B", {}, H::Zero, "Task2011BBtn"},
         }},
        {"setTask901",
         900,
         "UIGuideTask901",
         true,
         {
             {1, {"setDialogTo2000"}, "Task901A", {}, H::MinusTop, "Task901ABtn"},
             {2, {"quickbutton4"}, "Task901B", {}, H::Zero, "Task901BBtn"},
             {4,
              {"HorseInfoBtn2"},
              "Task901D",
              {},
              H::Zero,
              "Task901DBtn",
              true,
              true,
              "Task901E",
              "Task901EBtn"},
             {5, {"HorseStrengthConfirmBtn1", "HorseStrengthBtn2"}, "Task901F", {}, H::Zero, "Task901FBtn"},
             {6, {"HorseStrengthBtn2"}, "Task901F", {}, H::Zero, "Task901FBtn"},
             {7, {"HorseLevelConfirmBtn1"}, "Task901G", {}, H::Zero, "Task901GBtn"},
         }},
        {"setTask902",
         902,
         "UIGuideTask902",
         true,
         {
             {1, {"setDialogTo2000", "openAction(true)"}, "Task902A", {}, H::MinusTop, "Task902ABtn"},
             {2, {"quickbutton1"}, "Task902B", {}, H::Zero, "Task902BBtn"},
             {3, {"UIAttribute_lianti_2", "overlayVisible"}, "Task902E", {}, H::Zero, "Task902EBtn"},
             {4, {}, "Task902D", {}, H::Zero, "Task902DBtn"},
             {5, {"overlayVisible"}, "Task902E", {}, H::Zero, "Task902EBtn"},
         }},
        {"setTask904",
         904,
         "UIGuideTask904",
         true,
         {
             {1, {"setDialogTo2000", "closeQuickFunction"}, "Task904A", {}, H::Top, "Task904ABtn"},
             {2, {"openAction(true)"}, "Task904B", {}, H::MinusTop, "Task904BBtn"},
             {3, {"quickbuttonBangPai"}, "Task904F", {}, H::Zero, "Task904FBtn"},
             {4, {}, "Task904F", {"UIFactionRecommendList01"}, H::Keep, nullptr, false},
             {5, {}, "Task904F", {"UIFactionRecommendList02"}, H::Keep, nullptr, false},
             {6, {}, "Task904F", {"UIFactionRecommendList03"}, H::Keep, nullptr, false},
         }},
        {"setTask907",
         907,
         "UIGuideTask907",
         false,
         {
             {1, {"setDialogTo2000", "openAction(true)"}, "Task907A", {}, H::MinusTop, "Task907ABtn"},
             {2, {"quickbutton8"}, "Task907B", {}, H::Zero, "Task907BBtn"},
             {3, {"GUIDE_planting"}, "Task907C", {}, H::Zero, "Task907CBtn"},
             {4, {"HBSowingBtn_Guide"}, "Task907D", {}, H::Zero, "Task907NextBtn", true, false},
             {5, {}, "Task907E", {}, H::Zero, "Task907EBtn"},
             {6, {"HBAlchemyBtn"}, "Task907F", {}, H::Zero, "Task907FBtn"},
             {7, {"HBAlchemyfurnaceItemBtn_Guide"}, "Task907G", {}, H::Zero, "Task907GBtn"},
             {8, {"HBRefiningStartBtn"}, "Task907H", {}, H::Zero, "Task907HBtn"},
             {9, {"HBAlchemyfurnaceCloseBtn"}, "Task907I", {}, H::Zero, "Task907IBtn"},
             {10, {"HBExplanation"}, "Task907J", {}, H::Zero, "Task907JBtn"},
             {11, {"HBRefiningpharmacistsCloseBtn"}, "Task907K", {}, H::Zero, "Task907KBtn"},
             {12, {"HBFriendBtn"}, "Task907L", {}, H::Zero, "Task907LBtn"},
             {13, {"friend1_Guide"}, "Task907M", {}, H::Zero, "Task907MBtn"},
             {14, {"GUIDE_harvest"}, "Task907N", {}, H::Zero, "Task907NBtn"},
             {15, {"HBFunctionBtn_killchao"}, "Task907O", {}, H::Zero, "Task907OBtn"},
             {16, {"HBFunctionBtn_killchongzi"}, "Task907P", {}, H::Zero, "Task907PBtn"},
             {17, {"HBhomeBtn"}, "Task907Q", {}, H::Zero, "Task907QBtn"},
         }},
        {"setTask908",
         177,
         "UIGuideTask908",
         true,
         {
             {1, {}, "Task908A", {"setDialogTo2000", "closeQuickFunction"}, H::Top, "Task908ABtn"},
             {2, {"onChangeGamePlayLayer4"}, "Task908B", {}, H::Zero, "Task908BBtn"},
             {3,
              {"arenaStepPending", "guideCloseGamePlay", "duelGuide", "raise262", "hide908B", "detachGray"},
              nullptr,
              {},
              H::Keep,
              nullptr},
         }},
        {"setTask909",
         909,
         "UIGuideTask909",
         true,
         {
             {1, {}, "Task909A", {}, H::Top, "Task909ABtn"},
             {2, {"supplyOpen"}, "Task909B", {}, H::Zero, "Task909BBtn"},
             {3, {"UISupplyLayer01Btn01"}, "Task909D", {}, H::Zero, "Task909DBtn"},
         }},
        {"setTask911",
         911,
         "UIGuideTask911",
         true,
         {
             {1, {}, "Task911A", {"resetQuickLayer", "openAction(true)"}, H::MinusTop, "Task911ABtn"},
             {2, {"quickbutton1"}, "Task911B", {}, H::Zero, "Task911BBtn"},
             {3, {}, "Task911C", {"raise267"}, H::Keep, "Task911CBtn"},
             {4, {"raise269"}, "Task911D", {}, H::Keep, "Task911DBtn"},
             {5, {}, "Task911F", {}, H::Keep, "Task911FBtn"},
             {6, {"raise270"}, "Task911E", {}, H::Keep, "Task911EBtn"},
         }},
        {"setTask912",
         950,
         "UIGuideTask912",
         true,
         {
             {1, {"riseOrderButtonVisible"}, "Task912A", {}, H::Keep, "Task912ABtn"},
             {2, {"riseOrderChapter"}, "Task912B", {}, H::Zero, "Task912BBtn"},
             {3, {"riseOrderAward"}, "Task912C", {}, H::Keep, "Task912CBtn"},
         }},
    };
    return table;
}

// Endings are found by the name of the controller method. A guide that pauses the walking with
// kStopTaskAI has raise169 in its ending, either before the removal as in useTask138 or after it
// as in useTask912; dropping it would leave the pause without its counterpart.
const std::vector<Ending>& GuideScripts::endings() {
    // The rows for useTask122 and useTask176 are empty and remove nothing, so those endings can be
    // called without effect. Flags such as skill115Used, demonPotGuideDone and task902Done are set
    // here, and the matching step methods test them to keep a finished guide from starting again.
    static const std::vector<Ending> table = {
        {"useSkill115", {"skill115Used", "KillFuction1"}, true, {}},
        {"useSkill117", {"fightbutton"}, true, {}},
        {"useLianYaohu120", {"RefiningmonsterpotBtn"}, true, {"demonPotGuideDone", "raise169"}},
        {"useTask122", {}, false, {}},
        {"useTask132", {}, true, {"teleport132"}},
        {"useTask138", {"raise169", "guideBuy"}, true, {}},
        {"useTask176", {}, false, {}},
        {"useTask2011", {"guideCloseGamePlay", "raise169", "hideNPCFunction"}, true, {"enterInstance"}},
        {"useTask524", {"openCollect"}, true, {}},
        {"useTask900", {"horsebutton"}, true, {}},
        {"useTask901", {"raise169", "HorseCloseBtn", "closeQuickFunction"}, true, {}},
        {"setTask902hide", {"RealmPopupBtn4", "hideOverlay", "detachGray"}, false, {}},
        {"useTask902", {"raise169", "UIAttribute_close"}, true, {"task902Done"}},
        {"useTask904", {"raise169", "UIFRMainBtn02", "raise423"}, true, {}},
        {"useTask907", {"raise169", "closeQuickFunction"}, true, {"HBMainCloseBtn"}},
        {"useTask908", {"raise169"}, true, {"guideEnterJingjichang"}},
        {"useTask909", {"supplyClose"}, true, {"raise169"}},
        {"useTask910", {"raise452"}, true, {"raise169"}},
        {"useTask911", {"reSartAnalogyAnimation", "raise268"}, true, {"raise169"}},
        {"useTask912", {"closeRiseOrder"}, true, {"raise169"}},
        {"useTask913", {"closeRiseOrder"}, true, {"raise169", "raise268"}},
        {"useTask914", {"closeRiseOrder"}, true, {"raise169", "EquipStrengthNewCloseBtn"}},
        {"useSkill915", {"KillFuctionmain"}, true, {}},
    };
    return table;
}

// Returns a pointer into the static table, which is const and never resized, so it stays valid for
// the rest of the run. An unknown name gives null.
const Script* GuideScripts::script(const std::string& name) {
    for (const Script& row : scripts())
        if (name == row.name)
            return &row;
    return nullptr;
}

void GuideScripts::act(UIGuideLogic& guide, engine::Node* overlay, const std::vector<const char*>& names) {
    // Actions run in list order and build on each other: task 901's step 5 presses
    // HorseStrengthConfirmBtn1 and then HorseStrengthBtn2, while step 6 presses just the second.
    for (const char* name : names) {
        auto found = actions().find(name);
        if (found == actions().end()) {
            // A misspelt name shows up in the log and nowhere else; the remaining actions of the
            // list still run.
            engine::log("UIGuideLogic: no guide action %s", name);
            continue;
        }
        found->second(guide, overlay);
    }
}

// Accepts null, since dynamic_cast of null is null, so callers can pass the result of addGray
// straight in. Overlays of different tasks share the type UIGuideTaskLayer, so the cast alone
// cannot tell them apart and the class name in the overlay's row decides.
UIGuideTaskLayer* GuideScripts::ofClass(engine::Node* overlay, const char* className) {
    auto* layer = dynamic_cast<UIGuideTaskLayer*>(overlay);
    return layer && layer->overlayRow().className == className ? layer : nullptr;
}

// The overlay must not be null unless height is Keep; the callers here have checked it by then.
void GuideScripts::setHeight(UIGuideLogic& guide, engine::Node* overlay, Height height) {
    UIMainLogic* logic = guide.hud();
    // With an offset of 40, Top puts the overlay at y = 40 and MinusTop at y = -40. Without a HUD
    // the offset counts as 0, and both then equal Zero.
    const float top = logic ? logic->getAdaptOffset().y : 0;
    switch (height) {
    case Height::Keep:
        return;
    case Height::Top:
        overlay->setPositionY(top);
        return;
    case Height::MinusTop:
        overlay->setPositionY(-top);
        return;
    case Height::Zero:
        overlay->setPositionY(0);
        return;
    }
}

void GuideScripts::light(UIGuideLogic& guide, engine::Node* overlay, const char* button) {
    auto* layer = dynamic_cast<UIGuideTaskLayer*>(overlay);
    // A null button name leaves node null, and the gray layer keeps the state it had. Task 904's
    // steps 4 to 6 depend on this, as they name no button to light.
    engine::Node* node = layer && button ? layer->getMember(button) : nullptr;
    if (node && guide.grayLayer)
        guide.grayLayer->reset(node, node->getParent());
}

// Runs one table step: add the overlay, pause the walking, check class and timeline, find the row,
// run its before actions, show the layer, run its after actions, set the height and light the
// button. Task 907's step 3 runs GUIDE_planting, shows Task907C, starts Task907C01, sets y to 0
// and lights Task907CBtn.
void GuideScripts::runStep(UIGuideLogic& guide, const std::string& name, int step) {
    // Both tests come before any side effect, so with the guide switched off or a name missing
    // from the table nothing in the game changes.
    const Script* row = script(name);
    if (!row || guide.guideOff())
        return;
    // Comes before the pause: when no overlay is returned the method leaves with the task walking
    // untouched, so the player is not held up by a guide that is not on screen.
    engine::Node* overlay = guide.addGray(step, row->key);
    if (!overlay)
        return;
    // 950 is the key of setTask912. Its steps also end the player's present movement and automatic
    // path, and they do so only if a map instance exists.
    if (row->key == 950)
        if (GameMap* map = GameMap::getExistingInstance())
            map->stopPlayerMoveAndAutoPath();
    // Raised ahead of the class and timeline checks, so the walking is paused even when one of
    // them ends the step early.
    if (row->stop)
        raise(kStopTaskAI);
    UIGuideTaskLayer* layer = ofClass(overlay, row->overlay);
    // The timeline is fetched under the same key as the overlay; the sequence names used below
    // must exist in that overlay's layout.
    engine::LayoutAnimationManager* timeline =
        guide.reviseLogic ? guide.reviseLogic->getAnimationManager(row->key) : nullptr;
    if (!layer || !timeline)
        return;
    const StepRow* found = nullptr;
    // The loop does not stop at a match, so of two rows with the same number the later would win.
    // The numbers within each script are unique, and adding a row should keep them so.
    for (const StepRow& candidate : row->steps)
        if (candidate.step == step)
            found = &candidate;
    // A step number without a row, such as 3 in setTask901, ends here, when the overlay has been
    // added and the walking paused but no layer has been switched.
    if (!found)
        return;
    // The presses come first because they bring the game's windows to the state the step is about;
    // the layer is chosen and shown afterwards.
    act(guide, overlay, found->before);
    // mountAdvanceShown is set by callback_shengjie. In task 901's step 4 it swaps Task901D and
    // Task901DBtn for Task901E and Task901EBtn; the other rows have no advancedLayer and ignore
    // it.
    const bool advanced = found->advancedLayer && guide.mountAdvanceShown;
    const char* shown = advanced ? found->advancedLayer : found->layer;
    // Rows without a layer, such as task 908's step 3, skip both the switch and the sequence but
    // still go through the after list.
    if (shown) {
        if (found->show)
            guide.showChildNode(layer->getMember(shown));
        // The sequence name is the layer name plus 01, so Task138B runs Task138B01. It follows the
        // layer actually shown, including the advanced one.
        if (found->sequence)
            timeline->runSequenceNamed(std::string(shown) + "01");
    }
    act(guide, overlay, found->after);
    // The overlay is moved before the button is lit, so the gray layer receives the button when
    // its overlay already stands at the final height.
    setHeight(guide, overlay, found->height);
    light(guide, overlay, advanced ? found->advancedLit : found->lit);
}

// Closes the guide of the named ending. Neither an unknown name nor a guide that is switched off
// has any effect, so raise169 and the finished flags are skipped in those cases too.
void GuideScripts::runEnding(UIGuideLogic& guide, const char* name, int key) {
    if (guide.guideOff())
        return;
    for (const Ending& row : endings()) {
        if (std::string(row.name) != name)
            continue;
        // May be null when no overlay exists under the key. The actions that use the overlay test
        // it, so an ending can run without one.
        engine::Node* overlay = guide.reviseLogic ? guide.reviseLogic->getGrayGuide(key) : nullptr;
        act(guide, overlay, row.before);
        // Rows with remove set to false keep the overlay. The key comes from the caller and must
        // be the one its steps gave to addGray, such as 686 for useTask913.
        if (row.remove)
            guide.removeGray(key);
        // The overlay pointer was read before removeGray. None of the after actions in the endings
        // table uses its overlay argument, and an action added there must keep to that.
        act(guide, overlay, row.after);
        return;
    }
}

// ---- The step operations of the tables ----

#define UIGUIDE_TABLE_STEP(Name)                                                                             \
    void UIGuideLogic::Name(int step, int /*key*/) {                                                         \
        GuideScripts::runStep(*this, #Name, step);                                                           \
    }
// The macro turns the method name into the lookup string, so each name must match a row in
// scripts() letter for letter. The key argument is ignored in favour of the row's key.
UIGUIDE_TABLE_STEP(setTask138)
UIGUIDE_TABLE_STEP(setTask2011)
UIGUIDE_TABLE_STEP(setTask901)
UIGUIDE_TABLE_STEP(setTask904)
UIGUIDE_TABLE_STEP(setTask907)
UIGUIDE_TABLE_STEP(setTask908)
UIGUIDE_TABLE_STEP(setTask909)
UIGUIDE_TABLE_STEP(setTask911)
UIGUIDE_TABLE_STEP(setTask912)
#undef UIGUIDE_TABLE_STEP

#define UIGUIDE_DEFINE_ENDING(Name, Key)                                                                     \
    void UIGuideLogic::Name() {                                                                              \
        GuideScripts::runEnding(*this, #Name, Key);                                                          \
    }
UIGUIDE_ENDINGS(UIGUIDE_DEFINE_ENDING)
UIGUIDE_DEFINE_ENDING(useTask911, 911)
#undef UIGUIDE_DEFINE_ENDING

void UIGuideLogic::setTask902(int step, int key) {
    // Written out by hand because of this flag: useTask902 sets it in its after list, and from
    // then on no step of this guide starts again, including the one from setTask902_5.
    if (!task902Done)
        GuideScripts::runStep(*this, "setTask902", step);
    (void)key;
}

void UIGuideLogic::setTask902_5() {
    // The step fits only while 902 is the current task. It shows Task902E again after
    // setTask902hide has hidden the overlay and detached the gray layer.
    if (guideOff() || TaskAI::getInstance()->getCurrentTaskID() != 902)
        return;
    setTask902(5, 902);
}

// Nothing of the game calls these; the new-player package window's view
// calls setTask910View.
void UIGuideLogic::setTask122(int, int) {}
void UIGuideLogic::setTask910(int, int) {}

// ---- The single-step scripts ----

void UIGuideLogic::setGray115(int step) {
    // skill115Used is set by useSkill115, so the hint stays away once that ending has run. This
    // step neither pauses the walking nor starts a sequence.
    if (guideOff() || skill115Used)
        return;
    engine::Node* overlay = addGray(step, 115);
    if (!GuideScripts::ofClass(overlay, "UIGuideTask115"))
        return;
    GuideScripts::setHeight(*this, overlay, Height::MinusTop);
    GuideScripts::light(*this, overlay, "Task115Btn");
}

void UIGuideLogic::setGray117(int step) {
    if (guideOff())
        return;
    // The flag, the fight button and the saved progress are all handled before addGray, so they
    // take effect even if no overlay comes back.
    DataManager::getInstance()->fightGuideShown = true;
    if (hudLayer && hudLayer->m_pfightbutton) {
        engine::Node* button = hudLayer->m_pfightbutton.get();
        button->setVisible(true);
        // The order among siblings is kept by the parent, so a button that is not attached yet is
        // just made visible.
        if (engine::Node* parent = button->getParent())
            parent->reorderChild(button, -1);
    }
    // Saves the controller's currentStep, not the step argument of this call.
    saveProgress(currentStep);
    engine::Node* overlay = addGray(step, 117);
    if (!GuideScripts::ofClass(overlay, "UIGuideTask117"))
        return;
    // Without a timeline the overlay keeps its height, but the button further down is lit all the
    // same.
    if (engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(117)) {
        timeline->runSequenceNamed("Task11701");
        GuideScripts::setHeight(*this, overlay, Height::Top);
    }
    GuideScripts::light(*this, overlay, "Task117Btn");
}

// Built like setGray117 but without the HUD and progress work, and placed at MinusTop. useSkill915
// is the matching ending.
void UIGuideLogic::setGray915(int step) {
    if (guideOff())
        return;
    engine::Node* overlay = addGray(step, 915);
    if (!GuideScripts::ofClass(overlay, "UIGuideTask915"))
        return;
    if (engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(915)) {
        timeline->runSequenceNamed("Task91501");
        GuideScripts::setHeight(*this, overlay, Height::MinusTop);
    }
    GuideScripts::light(*this, overlay, "Task915Btn");
}

void UIGuideLogic::setLianYaohu120(int step, int /*key*/) {
    if (guideOff() || demonPotGuideDone)
        return;
    DataManager* state = DataManager::getInstance();
    const PlayerBaseAttribute* own = state->getPlayerBaseAttribute();
    // The pot guide needs all of these at once: 120 is the current task, the pot has been opened,
    // the player's data exists and the progress is exactly 100. own is tested before it is read,
    // so the order matters.
    if (TaskAI::getInstance()->getCurrentTaskID() != 120 || !state->demonPotOpened || !own ||
        own->m_nDemonPotProgress != kDemonPotFull)
        return;
    if (UIMainLogic* logic = hud())
        logic->setDialogTo2000();
    engine::Node* overlay = addGray(step, 120);
    if (!GuideScripts::ofClass(overlay, "UIGuideTask120"))
        return;
    GuideScripts::setHeight(*this, overlay, Height::MinusTop);
    // Raised after the class check, unlike in runStep, so an overlay of another class does not
    // pause the walking here. useLianYaohu120 raises 169 again.
    GuideScripts::raise(kStopTaskAI);
    GuideScripts::light(*this, overlay, "Task120Btn");
}

// Tells the caller whether the overlay was added. A task other than 132, a disabled guide or a
// null overlay gives false; from then on the result is true, even if the class does not match or
// there is no timeline to run.
bool UIGuideLogic::setTask132(int step, int task) {
    if (guideOff() || task != 132)
        return false;
    engine::Node* overlay = addGray(step, 132);
    if (!overlay)
        return false;
    // Opened once the overlay is known to exist, so a failed call leaves the HUD's left side as it
    // was.
    if (UIMainLogic* logic = hud())
        logic->openLeftLayer_guide();
    UIGuideTaskLayer* layer = GuideScripts::ofClass(overlay, "UIGuideTask132");
    if (!layer)
        return true;
    if (engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(132)) {
        // The overlay has no step layers: its content layer is what shows.
        if (engine::Node* content = layer->getMember("Task132"))
            showChildNode(content);
        timeline->runSequenceNamed("Task13201");
        GuideScripts::light(*this, overlay, "Task132Btn");
    }
    return true;
}

void UIGuideLogic::setTask524(int step, int /*key*/) {
    if (guideOff() || collectGuideDone)
        return;
    // The overlay of this task goes by key 130, which getAnimationManager below must be given as
    // well.
    engine::Node* overlay = addGray(step, 130);
    if (!GuideScripts::ofClass(overlay, "UIGuideTask524"))
        return;
    if (UIMainLogic* logic = hud())
        logic->setDialogTo2000();
    GuideScripts::setHeight(*this, overlay, Height::MinusTop);
    if (engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(130))
        timeline->runSequenceNamed("Task52401");
    // Set when the hint is shown, not when it is finished, so a second call returns at the top
    // even if the player never pressed the button.
    collectGuideDone = true;
    GuideScripts::light(*this, overlay, "Task524Btn");
}

void UIGuideLogic::setTask900(int step, int /*key*/) {
    if (guideOff())
        return;
    // Runs before addGray, so the dialog is changed even when no overlay can be added.
    if (UIMainLogic* logic = hud())
        logic->setDialogTo2000();
    // Shares key 900 with setTask901. The class check that follows stops this method when the
    // overlay under the key is the one for 901.
    engine::Node* overlay = addGray(step, 900);
    if (!GuideScripts::ofClass(overlay, "UIGuideTask900"))
        return;
    GuideScripts::setHeight(*this, overlay, Height::MinusTop);
    GuideScripts::light(*this, overlay, "Task900Btn");
}

// Shows the mount advance hint inside task 901's overlay while 900 is the current task. It borrows
// layer Task901B with a fixed step of 4, and setTask901's step 4 later picks its advanced layer
// because of the flag set here.
void UIGuideLogic::callback_shengjie() {
    if (guideOff() || mountAdvanceShown || TaskAI::getInstance()->getCurrentTaskID() != 900)
        return;
    engine::Node* overlay = addGray(4, 900);
    if (!overlay)
        return;
    GuideScripts::raise(kStopTaskAI);
    UIGuideTaskLayer* layer = GuideScripts::ofClass(overlay, "UIGuideTask901");
    engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(900);
    if (!layer || !timeline)
        return;
    // Set only after the layer and the timeline were found, so an attempt that failed earlier can
    // be repeated, while a hint that was shown is not shown twice.
    mountAdvanceShown = true;
    showChildNode(layer->getMember("Task901B"));
    timeline->runSequenceNamed("Task901B01");
    GuideScripts::setHeight(*this, overlay, Height::Zero);
    // Forces the overlay to be visible whatever an earlier step did to it, before the button is
    // lit.
    overlay->setVisible(true);
    GuideScripts::light(*this, overlay, "Task901BBtn");
}

// Second half of task 908's step 3, waiting on arenaStepPending. False means that the overlay
// could not be added and the step is still pending, so the call can be repeated; true covers the
// shown step as well as the cases in which this method does nothing.
bool UIGuideLogic::setTask908WithNetCallBack() {
    if (guideOff() || !arenaStepPending)
        return true;
    engine::Node* overlay = addGray(3, 177);
    if (!overlay)
        return false;
    UIGuideTaskLayer* layer = GuideScripts::ofClass(overlay, "UIGuideTask908");
    if (!layer)
        return true;
    // Cleared before the layer is shown, so a further call returns at the top and does not restart
    // Task908C01.
    arenaStepPending = false;
    showChildNode(layer->getMember("Task908C"));
    if (engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(177))
        timeline->runSequenceNamed("Task908C01");
    GuideScripts::setHeight(*this, overlay, Height::Zero);
    GuideScripts::light(*this, overlay, "Task908CBtn");
    return true;
}

// ---- Task 913: three layers switched by hand ----

void UIGuideLogic::setTask_wing(int step) {
    if (guideOff())
        return;
    // A step outside 1 to 3 closes the guide, so 0 and 4 both end it; this check also keeps step -
    // 1 within the three arrays below.
    if (step < 1 || step > 3) {
        GuideScripts::runEnding(*this, "useTask913", 686);
        return;
    }
    engine::Node* overlay = addGray(step, 686);
    if (!overlay)
        return;
    // The walking is paused and the action bar call made on entry alone; steps 2 and 3 build on
    // that.
    if (step == 1) {
        GuideScripts::raise(kStopTaskAI);
        if (UIMainLogic* logic = hud())
            logic->openAction(true);
    }
    // The three arrays are read with step - 1 and must stay in the same order and length. Step 2
    // gives Task913B, Task913BBtn and Zero.
    static const char* const layers[] = {"Task913A", "Task913B", "Task913C"};
    static const char* const lit[] = {"Task913ABtn", "Task913BBtn", "Task913CBtn"};
    static const Height heights[] = {Height::MinusTop, Height::Zero, Height::Keep};
    UIGuideTaskLayer* layer = GuideScripts::ofClass(overlay, "UIGuideTask913");
    engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(686);
    if (layer && timeline) {
        // Makes one layer visible and hides the other two by hand, where runStep leaves the switch
        // to showChildNode. For step 2 that is i = 1, Task913B.
        for (int i = 0; i < 3; ++i)
            if (engine::Node* node = layer->getMember(layers[i]))
                node->setVisible(i == step - 1);
        if (UIMainLogic* logic = hud())
            logic->setDialogTo2000();
        timeline->runSequenceNamed(std::string(layers[step - 1]) + "01");
        GuideScripts::setHeight(*this, overlay, heights[step - 1]);
    }
    // Lighting needs the layer but no timeline, so the button is marked even if no sequence could
    // run.
    if (layer)
        GuideScripts::light(*this, overlay, lit[step - 1]);
    // The action comes after the layer and the light here, the reverse of the before lists in
    // runStep: the game's window opens once the hint is in place. Step 1 has no action of this
    // kind.
    if (step == 2)
        GuideScripts::act(*this, overlay, {"quickbutton1"});
    else if (step == 3)
        GuideScripts::act(*this, overlay, {"raise469"});
}

// ---- Task 914: steps 2 to 15 ----

void UIGuideLogic::hideTask914(engine::Node* overlay, int step) {
    // Despite its name it also shows one layer. The 13 letters A to M stand for steps 2 to 14, so
    // step 5 shows Task914D, as 'D' - 'A' is 3 and 5 - 2 is 3, and hides the other twelve.
    auto* layer = dynamic_cast<UIGuideTaskLayer*>(overlay);
    if (!layer)
        return;
    for (char letter = 'A'; letter <= 'M'; ++letter)
        if (engine::Node* node = layer->getMember(std::string("Task914") + letter))
            node->setVisible(letter - 'A' == step - 2);
}

void UIGuideLogic::setTask140(int step, int /*key*/) {
    // Steps outside 2 to 15 are ignored and do not end the guide, unlike in setTask_wing. The
    // range also keeps the index step - 2 inside the table of actions.
    if (guideOff() || step < 2 || step > 15)
        return;
    // The last step has no layer or action of its own; it runs the useTask914 ending, which
    // removes key 140, raises 169 and presses the close button of the strengthening window.
    if (step == 15) {
        GuideScripts::runEnding(*this, "useTask914", 140);
        return;
    }
    // The action of each step 2 to 14; step 2's runs before addGray.
    static const char* const stepActions[] = {"openAction(false)",
                                              "quickbutton8",
                                              "showShuXing",
                                              nullptr,
                                              "showShuZhi",
                                              nullptr,
                                              "showShenJie",
                                              nullptr,
                                              "showBaoShiXiangQian",
                                              nullptr,
                                              "showBaoShiHeCheng",
                                              nullptr,
                                              nullptr};
    // Null means that the step only moves the hint on. Step 6 reads index 4, showShuZhi, while
    // steps 5, 7, 9, 11, 13 and 14 have no action.
    const char* action = stepActions[step - 2];
    // No overlay exists for this action yet, so null is passed; openAction(false) does not use it.
    // An action that needs the overlay cannot be put in this place.
    if (step == 2)
        GuideScripts::act(*this, nullptr, {action});
    engine::Node* overlay = addGray(step, 140);
    if (!overlay)
        return;
    // The later actions wait for a valid overlay, so no window is switched when the hint for it
    // cannot be shown.
    if (step > 2 && action)
        GuideScripts::act(*this, overlay, {action});
    if (step == 2)
        GuideScripts::raise(kStopTaskAI);
    UIGuideTaskLayer* layer = GuideScripts::ofClass(overlay, "UIGuideTask914");
    engine::LayoutAnimationManager* timeline = reviseLogic->getAnimationManager(140);
    // Step 2 gives A and step 14 gives M, the same mapping as in hideTask914; the two must change
    // together.
    const std::string letter(1, static_cast<char>('A' + step - 2));
    if (layer && timeline) {
        hideTask914(overlay, step);
        if (UIMainLogic* logic = hud())
            logic->setDialogTo2000();
        // For step 6 the letter is E, so Task914E01 runs. Layers were switched just before, so the
        // sequence plays on the visible one.
        timeline->runSequenceNamed("Task914" + letter + "01");
        GuideScripts::setHeight(*this, overlay, step == 2 ? Height::MinusTop : Height::Zero);
    }
    // Step 2 lights Task914Btn, which has no letter in its name; step 6 lights Task914EBtn. The
    // temporary string lives until the call to light returns, so its c_str() may be passed on but
    // not stored.
    if (layer)
        GuideScripts::light(*this, overlay, step == 2 ? "Task914Btn" : ("Task914" + letter + "Btn").c_str());
}
