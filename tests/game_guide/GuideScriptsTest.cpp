// The per-task guide scripts over a fixture HUD with every overlay of the
// registry: one walk per table script from its start through the presses of
// its lit buttons to its ending, then the scripts' own branches and guards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "Packets/instance/CGInstanceNPC.h"
#include "data/Helper/HelperData.h"
#include "data/horse/NetHorseData.h"
#include "data/npc/NPCFuncDate.h"
#include "data/npc/NpcData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "game_charwin/CharWinFixture.h"
#include "game_garden/GardenFixture.h"
#include "game_horse/HorseFixture.h"
#include "manager/UIManager.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/Guide/UIGuideTask.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"
#include "manager/ui/uimain/Buff/UISupply.h"
#include "manager/ui/uimain/Buff/UISupplyLogic.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenAlchemyfurnace.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenFriend.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenRefiningpharmacists.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/GuideLayouts.h"
#include "support/RaisedEvents.h"
#include "support/ScreenMessages.h"

using namespace guide_test;

namespace {

// The stand-in layouts of the windows of other subsystems the scripts press into.
constexpr const char* kForeignLayouts[] = {
    "buff/UISupply",
    "Action/UIItemActionClick",
    "Gameplay/UIGameplay",
    "Gameplay/UIGameplayPart01",
    "Gameplay/UIGameplayPart02",
    "Gameplay/UIGameplayPart03",
    "Gameplay/UIGameplayBossTips",
    "Duel/UIDuel",
    "Duel/UIDuelPlayer",
    "Duel/UIDuelProfile",
    "Duel/UIDuelRankingLIst",
    "Duel/UIDuelReward",
    "Assistant/UIRiseOrderMain",
    "Assistant/UIRiseOrder",
    "Assistant/UIRiseOrderTips",
    "EquipStrength/UIEquipStrengthNew",
    "EquipStrength/UIEquipStrengthScroll",
    "EquipStrength/UIEquipStrengthLayer1New",
    "EquipStrength/UIEquipStrengthLayer2New",
    "EquipStrength/UIEquipStrengthLayer3New",
    "EquipStrength/UIEquipStrengthLayer4New",
    "EquipStrength/UIEquipStrengthLayer5New",
    "EquipStrength/UIEquipStrengthLayer6New",
    "EquipStrength/UIEquipStrengthLayer5NewScroll",
    "EquipStrength/UIEquipStrengthList",
    "EquipStrength/UIEquipStrengthLayer5NewList",
    "Action/UIItemAction1",
    "shop/UIShop",
    "shop/UIScrollNPCShop01",
    "shop/UIScrollNPCShop01Item",
    "shop/UINPCShopBuying",
    "shop/UINPCShopSelling",
    "Package/UIScrollItemInfo01",
    "HerbalGarden/UIHerbalGarden",
    "HerbalGarden/UIHerbalGardenShop",
    "HerbalGarden/UIHerbalGardenBuy",
    "HerbalGarden/UIHerbalGardenSowing",
    "HerbalGarden/UIHerbalGardenFriend",
    "HerbalGarden/UIHerbalGardenAlchemyfurnace",
    "HerbalGarden/UIScrollHerbalGardenLeft",
    "HerbalGarden/UIHerbalGardenRefiningpharmacists",
    "HerbalGarden/UIScrollHerbalGardenLeft1",
    "HerbalGarden/UIHerbalGardenLevelUp",
};

// A height the steps that leave the height alone keep.
constexpr float kMarkedHeight = 55;

// Runs the scripts on a real HUD with generated layouts, so a press on an overlay button reaches
// the actual windows behind it. The helpers look windows up afresh on each call, because presses
// open, hide and destroy them.
class GuideScriptsTest : public GuideTest {
protected:
    // Layout files and database rows are written before the HUD runs, so that they are there when
    // it and its overlays are built. The feature logics and events follow, since they need the
    // HUD.
    void SetUp() override {
        GuideTest::SetUp();
        for (const GuideOverlayRow& row : GuideReviseLogic::overlayRows()) {
            const std::string layout = row.layout;
            // Keeps what follows the last slash, the bare layout name by which the overlay
            // registry is searched. A path without a slash stays whole, as npos + 1 wraps to 0.
            const std::string name = layout.substr(layout.rfind('/') + 1);
            const GuideOverlayClass* overlay = findGuideOverlay(name);
            // A layout with a registry entry gets a source built from that entry, so its buttons
            // and step layers can be found by name. The others get a plain overlay source.
            testsupport::writeLayoutSource(temp, "package/" + layout + ".ccbi",
                                           overlay ? testsupport::guideOverlaySource(*overlay)
                                                   : overlaySource(0));
        }
        // A mount model whose advance and level items are 8101 and 8103, with their texts.
        packageDb("INSERT INTO t_horse_model (f_id, f_avatar_id, f_jinjie, f_name, f_c6, f_c7, f_c10, f_c11) "
                  "VALUES (11, 1, 0, 'Colt', 8101, 8102, 8103, 8104);"
                  "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_big_ico) VALUES "
                  "(8101, 'Oats', 1, 0, 41), (8103, 'Hay', 1, 0, 43);"
                  "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
                  "(5429, 'k', 'Oats short', 0, 0), (5426, 'k', 'Hay short', 0, 0);");
        // The windows of other subsystems the scripts press into, as the game loads them.
        for (const char* name : kForeignLayouts)
            testsupport::writeStandinLayout(temp, name);
        charwin_test::writeCharacterLayouts(temp);
        hud = runGuideHud();
        // A fatal failure here makes the framework skip the test body, so tests may use hud
        // without checking it.
        ASSERT_NE(hud, nullptr);
        // The HUD's feature logics and events, which the windows of other subsystems run on.
        hud->getUIMainLogic()->initUILogic();
        hud->getUIMainLogic()->registerEvent();
        guide = UIGuideLogic::getInstance();
        guide->init(5);
        // With no current task, the branches that ask for a certain task stay quiet until a test
        // sets its id.
        TaskAI::getInstance()->setCurrentTaskID(-1);
    }
    // The task id lives in a singleton and would carry over into the next test.
    void TearDown() override {
        TaskAI::getInstance()->setCurrentTaskID(-1);
        GuideTest::TearDown();
    }

    // Gives null both when no overlay is kept under the key and when it is of another class, so
    // callers assert before using it.
    UIGuideTaskLayer* overlay(int key) const {
        return dynamic_cast<UIGuideTaskLayer*>(guide->getReviseLogic()->getGrayGuide(key));
    }
    // Presses an overlay button the way its layout's selector does.
    void press(int key, const std::string& node) {
        UIGuideTaskLayer* layer = overlay(key);
        ASSERT_NE(layer, nullptr);
        // Only buttons in the overlay's own registry row can be pressed, so a misspelled or
        // removed button fails the test instead of passing silently.
        for (const GuideOverlayButton& button : layer->overlayRow().buttons)
            if (button.node == node) {
                // Goes through the same click entry as a real press but with a null sender and
                // event 0, so an action must not depend on either.
                guide->getReviseLogic()->onClickOverlayButton(button, nullptr, 0);
                return;
            }
        FAIL() << "no button " << node;
    }
    // The one visible step layer of the overlay ("" for none, "+" for several).
    static std::string visibleLayer(UIGuideTaskLayer* layer) {
        // The first visible step layer gives its name and any further one turns the result into
        // "+", so comparing with one name also proves that no second layer is showing.
        std::string shown;
        for (const GuideOverlayNode& node : layer->overlayRow().nodes)
            if (node.kind == GuideNodeKind::Step && layer->getMember(node.name)->isVisible())
                shown = shown.empty() ? node.name : "+";
        return shown;
    }
    // The gray layer must hang under the button's own parent, since only then are the strip's and
    // the button's positions in the same coordinates. The strip's x plus its width must meet the
    // button's x, which leaves the button uncovered.
    void expectLit(UIGuideTaskLayer* layer, const char* button) {
        engine::Node* node = layer->getMember(button);
        ASSERT_NE(node, nullptr) << button;
        UIGuideGrayLayer* gray = guide->getGrayLayer();
        EXPECT_EQ(gray->getParent(), node->getParent()) << button;
        // The left strip ends where the button starts; the bottom one where it starts upwards.
        EXPECT_FLOAT_EQ(gray->getLeftStrip()->getPositionX() + gray->getLeftStrip()->getContentSize().width,
                        node->getPositionX())
            << button;
    }

    static engine::Node* top() { return UIManager::getInstance()->getTopUI(); }
    UIMainLogic* hudLogic() const { return hud->getUIMainLogic(); }
    // The logic stays in its slot while its window comes and goes, so a closed supply window shows
    // as a null getUISupply, not as a null result here.
    UISupplyLogic* supply() const {
        return dynamic_cast<UISupplyLogic*>(hudLogic()->getUILogic(UISupplyLogic::UILOGIC_SLOT));
    }
    // Null once the window is no longer hosted; the check for a closed gameplay window relies on
    // that.
    UIGameplay* gameplay() const {
        return dynamic_cast<UIGameplay*>(hudLogic()->getHostedWindow("UIGameplay"));
    }
    // Goes through the hosted window, so there is no garden logic to be had after the window
    // closed.
    HerbalGardenLogic* garden() const {
        auto* window = dynamic_cast<UIHerbalGarden*>(hudLogic()->getHostedWindow("UIHerbalGarden"));
        return window ? window->getLogic() : nullptr;
    }
    UIEquipStrengthNew* forge() const {
        return dynamic_cast<UIEquipStrengthNew*>(hudLogic()->getHostedWindow("UIEquipStrengthNew"));
    }
    UIPlayerAttribute* character() const {
        return dynamic_cast<UIPlayerAttribute*>(hudLogic()->getHostedWindow("UIPlayerAttribute"));
    }

    // Both pointers are borrowed, and nothing here deletes them. A test that destroyed the
    // controller would have to fetch guide again.
    UIMain_0316* hud = nullptr;
    UIGuideLogic* guide = nullptr;
};

// What the windows of other subsystems received in a step, checked over the step's log.
using Received = std::function<void(const engine::LogCapture&)>;

// The press a window or logic of another subsystem logs when it receives it.
Received logged(const std::string& button) {
    // The name is captured by value because the returned check runs long after this call has
    // ended. Exactly one log line is asked for, so a press passed on twice fails as well.
    return [button](const engine::LogCapture& log) {
        EXPECT_EQ(log.count("onClickButtonCallBack_onClickButtonCallBack_" + button), 1u) << button;
    };
}

// One row of a walk: what to press and what the overlay must look like afterwards. Rows build on
// each other, so their order is the order of the script.
struct Step {
    // The lit button pressed to reach the step; null for the start, and after it
    // for the walk's resume call.
    const char* press;
    const char* layer; // the visible step layer after it ("" for none)
    // The overlay is moved to height 55 before each step. True expects it still there, false
    // expects the step to have put it back to 0.
    bool keepsHeight;
    const char* lit; // null when nothing new is lit
    // When true, the running timeline must be the layer's name followed by "01", such as
    // "Task138A01" for "Task138A". It is false where another sequence, or none for a layer, is
    // expected.
    bool sequence = true;
    Received received = {};
};

// A whole script as data: start it, run its steps, press the last button. The stages of all walks
// are checked by the one loop below, so a new script needs only a new row.
struct Walk {
    const char* name;
    // The key the overlay is kept under, which is not always the script's number: 908 uses 177,
    // 913 uses 686 and 2011 uses 131.
    int key;
    std::function<void(UIGuideLogic&)> start;
    // 170 raised by every step, by the first only, or by none; the resume call raises none.
    enum Stops { None, First, Every } stops;
    std::vector<Step> steps;
    // Kept apart from the steps because different rules hold after it: the overlay must be off the
    // top and the gray layer detached.
    const char* endPress;
    bool runs; // the ending raises 169
    Received closed = {};
    // A step reached from outside the overlay (the arena's information message).
    std::function<void(UIGuideLogic&)> resume = {};
};

// All walks share one HUD and run in table order, so windows and state left by one script are
// present when the next starts.
TEST_F(GuideScriptsTest, EveryTableScriptWalksFromItsStartToItsEnding) {
    // The daily gameplay window open on its dungeon page, and closed.
    const Received dungeonPage = [this](const engine::LogCapture&) {
        // An ASSERT inside a lambda leaves only the lambda. It guards the lines below it, while
        // the walk itself goes on.
        ASSERT_NE(gameplay(), nullptr);
        EXPECT_TRUE(gameplay()->isVisible());
        // The chosen tab is the disabled one. Tabs count from 0 and the gameplay types from 1,
        // hence the minus one.
        EXPECT_FALSE(gameplay()->getTab(GameplayType_FB - 1)->isEnabled()) << "the chosen tab";
    };
    const Received gameplayClosed = [this](const engine::LogCapture& log) {
        EXPECT_EQ(log.count("onClickButtonCallBack_UIGameplayCloseBtn"), 1u);
        EXPECT_EQ(gameplay(), nullptr);
    };
    // The forge window showing the page of a kind.
    const auto forgePage = [this](int kind) -> Received {
        // The inner check copies kind, since it is stored in the table and called after forgePage
        // has returned.
        return [this, kind](const engine::LogCapture&) {
            ASSERT_NE(forge(), nullptr);
            EXPECT_TRUE(forge()->isVisible());
            ASSERT_NE(forge()->getPageLayer(kind), nullptr);
            EXPECT_TRUE(forge()->getPageLayer(kind)->isVisible()) << kind;
        };
    };
    // A side window of the garden, opened by the furnace or explanation press and hidden by its close press.
    using Side = engine::Node* (*)(HerbalGardenLogic&);
    // Both lambdas name engine::Node* as their result so that they convert to the one function
    // pointer type, whatever window class the getter returns.
    const Side furnace = [](HerbalGardenLogic& g) -> engine::Node* { return g.getFurnace(); };
    const Side pharmacist = [](HerbalGardenLogic& g) -> engine::Node* { return g.getPharmacist(); };
    const auto gardenSide = [this](Side side, bool shown) -> Received {
        return [this, side, shown](const engine::LogCapture&) {
            ASSERT_NE(garden(), nullptr);
            // The side windows are hidden and not destroyed, so the window must exist even when it
            // is expected not to be shown.
            engine::Node* window = side(*garden());
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->isVisible(), shown);
        };
    };
    const std::vector<Walk> walks = {
        {"138",
         139,
         [](UIGuideLogic& g) {
             // The NPC's shop open as its function row opens it.
             NpcItem* npc = NpcItem::createNPCItem();
             // The buying window is later asked for this same NPC id, so 1893 here and in that
             // check must change together.
             npc->m_nNpcID = 1893;
             Events::EVENTPARAM param;
             param.pParam[1] = NpcShop::createNpcShop(npc);
             // The shop has to be open before the script starts, because the press on Task138BBtn
             // goes to one of its goods entries.
             Events::EventInterface::ExecuteCallbackEvent(419, &param);
             g.setTask138(1, 139);
         },
         Walk::Every,
         {{nullptr, "Task138A", true, "Task138ABtn"},
          {"Task138ABtn", "Task138B", true, "Task138BBtn"},
          {"Task138BBtn", "Task138C", true, "Task138CBtn", true,
           [this](const engine::LogCapture&) {
               auto* buying = dynamic_cast<UINPCShopBuying*>(hudLogic()->getHostedWindow("UINPCShopBuying"));
               ASSERT_NE(buying, nullptr) << "the shop's entry of goods 20018 is pressed";
               EXPECT_EQ(buying->getGoodsID(), 20018);
               EXPECT_EQ(buying->getNpcID(), 1893);
           }}},
         "Task138CBtn",
         true},
        {"2011",
         131,
         [](UIGuideLogic& g) { g.setTask2011(1, 131); },
         Walk::Every,
         {{nullptr, "Task2011A", false, "Task2011ABtn"},
          {"Task2011ABtn", "Task2011B", false, "Task2011BBtn", true, dungeonPage}},
         "Task2011BBtn",
         true,
         gameplayClosed},
        {"901",
         900,
         [](UIGuideLogic& g) { g.setTask901(1, 900); },
         Walk::Every,
         {{nullptr, "Task901A", false, "Task901ABtn"},
          {"Task901ABtn", "Task901B", false, "Task901BBtn"},
          {"Task901BBtn", "Task901D", false, "Task901DBtn"},
          {"Task901DBtn", "Task901F", false, "Task901FBtn"},
          {"Task901FBtn", "Task901G", false, "Task901GBtn"}},
         "Task901GBtn",
         true},
        {"902",
         902,
         [](UIGuideLogic& g) {
             // Set before the start because this walk goes on to the realm page of the character
             // window and checks that it is the current view.
             state().realmOpened = true;
             g.setTask902(1, 902);
         },
         Walk::Every,
         {{nullptr, "Task902A", false, "Task902ABtn"},
          {"Task902ABtn", "Task902B", false, "Task902BBtn", true,
           [this](const engine::LogCapture&) {
               ASSERT_NE(character(), nullptr) << "quick button 1 opens the character window";
               EXPECT_TRUE(character()->isVisible());
           }},
          {"Task902BBtn", "Task902E", false, "Task902EBtn", true,
           [this](const engine::LogCapture&) {
               auto* logic = dynamic_cast<UIPlayerAttributeLogic*>(
                   hudLogic()->getUILogic(charwin_test::kCharacterSlot));
               ASSERT_NE(logic, nullptr);
               EXPECT_EQ(logic->getCurrentView(), UIPlayerAttributeLogic::VIEW_REALM) << "the realm tab";
           }}},
         "Task902EBtn",
         true,
         [this](const engine::LogCapture&) {
             // Either outcome counts as closed here: the window may be gone or merely hidden.
             EXPECT_TRUE(!character() || !character()->isVisible())
                 << "the ending closes the character window";
         }},
        {"904",
         904,
         [](UIGuideLogic& g) { g.setTask904(1, 904); },
         Walk::Every,
         {{nullptr, "Task904A", false, "Task904ABtn"},
          {"Task904ABtn", "Task904B", false, "Task904BBtn"},
          {"Task904BBtn", "Task904F", false, "Task904FBtn"},
          {"Task904FBtn1", "Task904F", true, nullptr, true, logged("UIFactionRecommendList01")},
          {"Task904FBtn2", "Task904F", true, nullptr, true, logged("UIFactionRecommendList02")},
          {"Task904FBtn3", "Task904F", true, nullptr, true, logged("UIFactionRecommendList03")}},
         "Task904FBtn",
         true,
         logged("UIFRMainBtn02")},
        {"907",
         907,
         [](UIGuideLogic& g) {
             // The player's own garden open.
             playerId = garden_test::kMe;
             // The player id is set first so that the opened garden belongs to the player. The
             // later steps press into this window, so without it there would be nothing to receive
             // them.
             receive(60502, garden_test::openFarm(garden_test::kMe, "Me", {}));
             g.setTask907(1, 907);
         },
         Walk::None,
         {{nullptr, "Task907A", false, "Task907ABtn"},
          {"Task907ABtn", "Task907B", false, "Task907BBtn"},
          {"Task907BBtn", "Task907C", false, "Task907CBtn"},
          {"Task907CBtn", "Task907D", false, "Task907NextBtn", false},
          {"Task907NextBtn", "Task907E", false, "Task907EBtn"},
          {"Task907EBtn", "Task907F", false, "Task907FBtn", true, gardenSide(furnace, true)},
          {"Task907FBtn", "Task907G", false, "Task907GBtn"},
          {"Task907GBtn", "Task907H", false, "Task907HBtn"},
          {"Task907HBtn", "Task907I", false, "Task907IBtn", true, gardenSide(furnace, false)},
          {"Task907IBtn", "Task907J", false, "Task907JBtn", true, gardenSide(pharmacist, true)},
          {"Task907JBtn", "Task907K", false, "Task907KBtn", true, gardenSide(pharmacist, false)},
          {"Task907KBtn", "Task907L", false, "Task907LBtn", true,
           [this](const engine::LogCapture&) {
               EXPECT_NE(garden()->getFriendWindow(), nullptr) << "the garden window's friend button";
           }},
          {"Task907LBtn", "Task907M", false, "Task907MBtn"},
          {"Task907MBtn", "Task907N", false, "Task907NBtn"},
          {"Task907NBtn", "Task907O", false, "Task907OBtn"},
          {"Task907OBtn", "Task907P", false, "Task907PBtn"},
          {"Task907PBtn", "Task907Q", false, "Task907QBtn"}},
         "Task907QBtn",
         true,
         [this](const engine::LogCapture&) {
             EXPECT_EQ(hudLogic()->getHostedWindow("UIHerbalGarden"), nullptr) << "the garden's close button";
         }},
        {"909",
         909,
         [](UIGuideLogic& g) { g.setTask909(1, 909); },
         Walk::Every,
         {{nullptr, "Task909A", false, "Task909ABtn"},
          {"Task909ABtn", "Task909B", false, "Task909BBtn", true,
           [this](const engine::LogCapture&) {
               ASSERT_NE(supply()->getUISupply(), nullptr) << "the supply window opens";
               EXPECT_TRUE(supply()->getUISupply()->isVisible());
           }},
          {"Task909BBtn", "Task909D", false, "Task909DBtn", true, logged("UISupplyLayer01Btn01")}},
         "Task909DBtn",
         true,
         [this](const engine::LogCapture&) { EXPECT_EQ(supply()->getUISupply(), nullptr); }},
        {"908",
         177,
         [](UIGuideLogic& g) { g.setTask908(1, 177); },
         Walk::Every,
         {{nullptr, "Task908A", false, "Task908ABtn"},
          {"Task908ABtn", "Task908B", false, "Task908BBtn", true, dungeonPage},
          {"Task908BBtn", "", true, nullptr, false, gameplayClosed},
          {nullptr, "Task908C", false, "Task908CBtn"}},
         "Task908CBtn",
         true,
         [this](const engine::LogCapture&) {
             EXPECT_NE(hudLogic()->getHostedWindow("UIDuel"), nullptr) << "the arena window is made";
         },
         [](UIGuideLogic& g) { EXPECT_TRUE(g.setTask908WithNetCallBack()); }},
        {"911",
         911,
         [](UIGuideLogic& g) { g.setTask911(1, 0); },
         Walk::Every,
         {{nullptr, "Task911A", false, "Task911ABtn"},
          {"Task911ABtn", "Task911B", false, "Task911BBtn"},
          {"Task911BBtn", "Task911C", true, "Task911CBtn"},
          {"Task911CBtn", "Task911D", true, "Task911DBtn"},
          {"Task911DBtn", "Task911F", true, "Task911FBtn"},
          {"Task911FBtn", "Task911E", true, "Task911EBtn"}},
         "Task911EBtn",
         true},
        {"912",
         950,
         [](UIGuideLogic& g) { g.setTask912(1, 950); },
         Walk::Every,
         {{nullptr, "Task912A", true, "Task912ABtn"},
          {"Task912ABtn", "Task912B", false, "Task912BBtn"},
          {"Task912BBtn", "Task912C", true, "Task912CBtn"}},
         "Task912CBtn",
         true},
        {"913",
         686,
         [](UIGuideLogic& g) { g.setTask_wing(1); },
         Walk::First,
         {{nullptr, "Task913A", false, "Task913ABtn"},
          {"Task913ABtn", "Task913B", false, "Task913BBtn"},
          {"Task913BBtn", "Task913C", true, "Task913CBtn"}},
         "Task913CBtn",
         true},
        {"914",
         140,
         [](UIGuideLogic& g) { g.setTask140(2, 140); },
         Walk::First,
         {{nullptr, "Task914A", false, "Task914Btn"},
          {"Task914Btn", "Task914B", false, "Task914BBtn", true,
           [this](const engine::LogCapture&) {
               ASSERT_NE(forge(), nullptr) << "quick button 8 opens the forge";
               EXPECT_TRUE(forge()->isVisible());
           }},
          {"Task914BBtn", "Task914C", false, "Task914CBtn", true, forgePage(UIEQUIPSTRENGTHNEW_TYPE_SHUXING)},
          {"Task914CBtn", "Task914D", false, "Task914DBtn"},
          {"Task914DBtn", "Task914E", false, "Task914EBtn", true, forgePage(UIEQUIPSTRENGTHNEW_TYPE_SHUZHI)},
          {"Task914EBtn", "Task914F", false, "Task914FBtn"},
          {"Task914FBtn", "Task914G", false, "Task914GBtn", true, forgePage(UIEQUIPSTRENGTHNEW_TYPE_SHENJIE)},
          {"Task914GBtn", "Task914H", false, "Task914HBtn"},
          {"Task914HBtn", "Task914I", false, "Task914IBtn", true,
           forgePage(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN)},
          {"Task914IBtn", "Task914J", false, "Task914JBtn"},
          {"Task914JBtn", "Task914K", false, "Task914KBtn", true, forgePage(UIEQUIPSTRENGTHNEW_TYPE_HECHENG)},
          {"Task914KBtn", "Task914L", false, "Task914LBtn"},
          {"Task914LBtn", "Task914M", false, "Task914MBtn"}},
         "Task914MBtn",
         true,
         [this](const engine::LogCapture&) {
             // The forge outlives its closing as a hidden window, unlike the gameplay and garden
             // windows, which are no longer hosted.
             ASSERT_NE(forge(), nullptr);
             EXPECT_FALSE(forge()->isVisible()) << "the ending closes the forge";
         }},
    };
    // One capture serves all walks and is cleared before each step, so counts such as "logged
    // exactly once" cover that step alone.
    engine::LogCapture capture;
    // Fails on any captured line that reports a button without a guide action, which would
    // otherwise look like a press that simply did nothing.
    const auto noMissingAction = [&capture] {
        for (const engine::LogLine& line : capture.lines())
            EXPECT_EQ(line.text.find("no guide action"), std::string::npos) << line.text;
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        UIGuideTaskLayer* layer = overlay(walk.key);
        ASSERT_NE(layer, nullptr);
        engine::LayoutAnimationManager* timeline = guide->getReviseLogic()->getAnimationManager(walk.key);
        ASSERT_NE(timeline, nullptr);
        // Start and resume rows both have a null press; this flag tells them apart. In walk 908
        // the first row calls start and the fourth, also null, calls resume.
        bool first = true;
        for (const Step& step : walk.steps) {
            SCOPED_TRACE(step.press ? step.press : first ? "start" : "resume");
            // Made anew for each step so that the counts start at zero. A script that raised 169
            // before its ending would be caught at the very step.
            Raised events({169, 170});
            // Uses a height no step sets by itself, so keeping the height and resetting it to 0
            // cannot be confused.
            layer->setPositionY(kMarkedHeight);
            capture.clear();
            const bool resumed = !step.press && !first;
            if (step.press)
                press(walk.key, step.press);
            else if (resumed)
                walk.resume(*guide);
            else
                walk.start(*guide);
            EXPECT_EQ(UIManager::getInstance()->getTopUI(), layer) << "the overlay is on top";
            // A resumed step never stops. Otherwise Every expects 170 each time and First only on
            // the start: walk 913 raises it for layer A and not for B or C.
            const bool stops =
                !resumed && (walk.stops == Walk::Every || (walk.stops == Walk::First && first));
            first = false;
            EXPECT_EQ(events.counts[170], stops ? 1 : 0);
            EXPECT_EQ(events.counts[169], 0);
            EXPECT_EQ(visibleLayer(layer), step.layer);
            if (step.sequence) {
                EXPECT_EQ(timeline->getRunningSequenceName(), std::string(step.layer) + "01");
            }
            EXPECT_FLOAT_EQ(layer->getPositionY(), step.keepsHeight ? kMarkedHeight : 0);
            if (step.lit)
                expectLit(layer, step.lit);
            // Runs after the overlay's own checks, with the log holding only what this step wrote.
            if (step.received)
                step.received(capture);
            noMissingAction();
        }
        // A fresh counter for the ending press, which is the one press allowed to raise 169.
        Raised events({169});
        capture.clear();
        press(walk.key, walk.endPress);
        EXPECT_NE(UIManager::getInstance()->getTopUI(), layer) << "the ending takes the overlay off";
        // A gray layer left attached would keep the screen dimmed after the guide is over.
        EXPECT_EQ(guide->getGrayLayer()->getParent(), nullptr);
        EXPECT_EQ(events.counts[169], walk.runs ? 1 : 0);
        if (walk.closed)
            walk.closed(capture);
        noMissingAction();
    }
}

// Layer B's button leads to D before a mount advancement and to E after it. The path walked here
// is B, D, back to B through the callback, then E and F.
TEST_F(GuideScriptsTest, MountStrengtheningShowsLayerEOnlyAfterAnAdvancement) {
    UIGuideTaskLayer* layer = overlay(900);
    guide->setTask901(2, 900);
    // First press without an advancement, as the reference for the second press of the same button
    // below.
    press(900, "Task901BBtn");
    EXPECT_EQ(visibleLayer(layer), "Task901D");
    expectLit(layer, "Task901DBtn");

    // The upgrade reply only counts for the current task 900, once.
    TaskAI::getInstance()->setCurrentTaskID(900);
    Raised events({170});
    guide->callback_shengjie();
    // The callback remembers that it ran. This is what sends the next press on B to layer E and
    // turns the second callback at the end into a no-op.
    EXPECT_TRUE(guide->getMountAdvanceShown());
    EXPECT_EQ(events.counts[170], 1);
    EXPECT_EQ(visibleLayer(layer), "Task901B");
    press(900, "Task901BBtn");
    EXPECT_EQ(visibleLayer(layer), "Task901E");
    expectLit(layer, "Task901EBtn");
    press(900, "Task901EBtn");
    EXPECT_EQ(visibleLayer(layer), "Task901F");
    guide->callback_shengjie();
    EXPECT_EQ(visibleLayer(layer), "Task901F") << "a second advancement starts nothing";
}

// While the guide runs, showing the character window again brings back layer E. After the ending
// press, none of the ways into the guide may show the overlay.
TEST_F(GuideScriptsTest, RealmGuideReturnsToLayerEUntilItsEndingRan) {
    UIGuideTaskLayer* layer = overlay(902);
    guide->setTask902(1, 902);
    press(902, "Task902ABtn");
    press(902, "Task902BBtn");
    EXPECT_EQ(visibleLayer(layer), "Task902E");

    // The character window's show operation, which quick button 1 opened.
    auto* character =
        dynamic_cast<UIPlayerAttributeLogic*>(hudLogic()->getUILogic(charwin_test::kCharacterSlot));
    ASSERT_NE(character, nullptr);
    ASSERT_NE(character->getView(), nullptr);
    // Layer E is hidden by hand, so if it is visible later, only the show operation can have done
    // it.
    layer->getMember("Task902E")->setVisible(false);
    character->showUIPlayerAttribute();
    EXPECT_EQ(visibleLayer(layer), "") << "only for the current task 902";
    TaskAI::getInstance()->setCurrentTaskID(902);
    character->showUIPlayerAttribute();
    EXPECT_EQ(visibleLayer(layer), "Task902E");

    press(902, "Task902EBtn");
    EXPECT_NE(top(), layer);
    character->showUIPlayerAttribute();
    // Entry by step, by start and by the window's show operation are all tried while 902 is still
    // the current task, so the finished state alone can be what holds them back.
    guide->setTask902_5();
    guide->setTask902(1, 902);
    EXPECT_NE(top(), layer) << "a finished realm guide does nothing";
}

// Each block tries a start with its condition unmet, then met, and for the one-shot guides once
// more after they finished.
TEST_F(GuideScriptsTest, GuardedStartsShowNothing) {
    // The accept guide only for task 132.
    EXPECT_FALSE(guide->setTask132(1, 131));
    EXPECT_NE(top(), overlay(132));
    EXPECT_TRUE(guide->setTask132(1, 132));
    EXPECT_EQ(top(), overlay(132));
    expectLit(overlay(132), "Task132Btn");
    // Starts listening only after the overlay is up, so the single event counted comes from the
    // button press. Its first number must be the task id 132.
    Raised teleport({168});
    press(132, "Task132Btn");
    ASSERT_EQ(teleport.counts[168], 1);
    EXPECT_EQ(teleport.payloads[0].nParam1[0], 132);

    // The arena network step waits for step 3.
    EXPECT_TRUE(guide->setTask908WithNetCallBack());
    // The return value alone says nothing about a step being shown: it is true here, before the
    // script has started, as well as after the real resume below.
    EXPECT_NE(top(), overlay(177));
    guide->setTask908(1, 177);
    press(177, "Task908ABtn");
    press(177, "Task908BBtn");
    // Pressing layer B leaves the script waiting with no layer and no gray. The network callback
    // then shows layer C and clears the pending mark, so a later call does not find it waiting.
    EXPECT_TRUE(guide->getArenaStepPending());
    EXPECT_EQ(visibleLayer(overlay(177)), "") << "layer B hidden, nothing lit";
    EXPECT_EQ(guide->getGrayLayer()->getParent(), nullptr);
    EXPECT_TRUE(guide->setTask908WithNetCallBack());
    EXPECT_FALSE(guide->getArenaStepPending());
    EXPECT_EQ(visibleLayer(overlay(177)), "Task908C");
    expectLit(overlay(177), "Task908CBtn");

    // The demon pot exactly full, at task 120, once.
    DataManager::getInstance()->demonPotOpened = true;
    // The feature switch and the task already fit, so the fill is the only condition that can stop
    // the start.
    TaskAI::getInstance()->setCurrentTaskID(120);
    // One below and one above 100: the pot must be exactly full, and an overfilled one does not
    // count.
    for (int fill : {99, 101}) {
        DataManager::getInstance()->getPlayerBaseAttribute()->m_nDemonPotProgress = fill;
        guide->setLianYaohu120(1, 120);
        EXPECT_NE(top(), overlay(120)) << fill;
    }
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nDemonPotProgress = 100;
    guide->setLianYaohu120(1, 120);
    EXPECT_EQ(top(), overlay(120));
    expectLit(overlay(120), "Task120Btn");
    press(120, "Task120Btn");
    // Fill, switch and task still fit, so only the memory of the finished guide can stop this
    // start.
    guide->setLianYaohu120(1, 120);
    EXPECT_NE(top(), overlay(120)) << "a finished pot guide does nothing";

    // The one-shot single steps.
    guide->setGray115(1);
    press(115, "Task115Btn");
    guide->setGray115(1);
    EXPECT_NE(top(), overlay(115));
    guide->setTask524(1, 130);
    // The finish mark is already set when the step is shown, before its button is pressed.
    EXPECT_TRUE(guide->getColletFinish());
    press(130, "Task524Btn");
    guide->setTask524(1, 130);
    EXPECT_NE(top(), overlay(130));
}

// Step numbers a script has no layer for must not light anything, though some scripts still put
// their overlay on top or raise the stop event.
TEST_F(GuideScriptsTest, StepsOutsideAScriptDoOnlyTheirFrame) {
    struct Case {
        const char* name;
        int key;
        std::function<void(UIGuideLogic&)> call;
        bool onTop;
        int stops;
    };
    // The numbers sit just outside the scripts' ranges. 907 has 17 layers, A to Q, so 0 and 18
    // miss on either side. 914 starts at 2 and ends at 15, so 1 and 16 miss. Step 3 of 901 lies
    // inside its script but shows no layer.
    const std::vector<Case> cases = {
        {"901 step 3", 900, [](UIGuideLogic& g) { g.setTask901(3, 900); }, true, 1},
        {"907 step 0", 907, [](UIGuideLogic& g) { g.setTask907(0, 907); }, true, 0},
        {"907 step 18", 907, [](UIGuideLogic& g) { g.setTask907(18, 907); }, true, 0},
        {"914 step 1", 140, [](UIGuideLogic& g) { g.setTask140(1, 140); }, false, 0},
        {"914 step 16", 140, [](UIGuideLogic& g) { g.setTask140(16, 140); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIGuideTaskLayer* layer = overlay(c.key);
        // A layer left visible by the layout or by the case before would make the empty-layer
        // check fail for the wrong reason.
        for (const GuideOverlayNode& node : layer->overlayRow().nodes)
            if (node.kind == GuideNodeKind::Step)
                layer->getMember(node.name)->setVisible(false);
        Raised events({170});
        c.call(*guide);
        EXPECT_EQ(top() == layer, c.onTop);
        EXPECT_EQ(events.counts[170], c.stops);
        EXPECT_EQ(visibleLayer(layer), "");
        // Takes the overlay off again, otherwise the next case would find it on top without its
        // own call having put it there.
        guide->removeGray(c.key);
    }
    // Any wing step but 1 to 3 is the ending.
    guide->setTask_wing(1);
    // Counting starts after the wing guide was started, so both events can come only from step 7.
    Raised events({169, 268});
    guide->setTask_wing(7);
    EXPECT_NE(top(), overlay(686));
    EXPECT_EQ(events.counts[169], 1);
    EXPECT_EQ(events.counts[268], 1);
}

// The endings of 912, 913 and 914 are called directly, first with no rise-order logic in the HUD
// and then with its window open.
TEST_F(GuideScriptsTest, RiseOrderEndingsCloseTheRiseOrderWindowOnlyWhenItExists) {
    const std::vector<std::pair<const char*, std::function<void(UIGuideLogic&)>>> endings = {
        {"912", [](UIGuideLogic& g) { g.useTask912(); }},
        {"913", [](UIGuideLogic& g) { g.setTask_wing(4); }},
        {"914", [](UIGuideLogic& g) { g.setTask140(15, 140); }},
    };
    // This loop has to come before getUIRiseOrderLogic is called, because that getter makes the
    // logic. getExistingUIRiseOrderLogic only looks.
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        ending(*guide);
        EXPECT_EQ(hudLogic()->getExistingUIRiseOrderLogic(), nullptr)
            << "an ending makes no rise-order logic";
    }
    UIRiseOrderLogic* rise = hudLogic()->getUIRiseOrderLogic();
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(hudLogic()->getExistingUIRiseOrderLogic(), rise);
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        // Opens the main page again for every ending, since the ending before has closed it.
        rise->init();
        ASSERT_NE(rise->getMainPage(), nullptr);
        ending(*guide);
        EXPECT_EQ(rise->getMainPage(), nullptr) << "the ending closes the open rise-order window";
    }
}

// Adds a game server peer that records the frames the client sends, so a press can be checked by
// the bytes that leave.
class GuideScriptsServerTest : public GuideScriptsTest {
protected:
    // The network is reset while the peer member still exists, as members are destroyed only after
    // TearDown, and before the HUD goes down.
    void TearDown() override {
        testsupport::resetGameNetwork();
        GuideScriptsTest::TearDown();
    }
    // Waits for the client's first frame, then returns how many frames have arrived. Used as a
    // start index, the number skips what the connection itself sent.
    std::size_t connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    // The condition is never true, so the poll runs for its full time. Frames still on their way
    // are counted in and cannot be mistaken for the result of the next press.
    std::size_t mark() {
        testsupport::pollSocketUntil([] { return false; }, 150);
        return peer.frames().size();
    }
    // Returns the bodies of the frames with this id, in sending order, beginning at index from.
    // The first four bytes hold the id and are cut off.
    std::vector<std::string> sent(int id, std::size_t from) {
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<std::string> all = peer.frames();
        // A frame shorter than four bytes cannot compare equal to the id, so substr(4) is reached
        // only by frames long enough for it.
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, testsupport::GameServerPeer::int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }
    testsupport::GameServerPeer peer;
};

// Checks two requests made from overlay buttons: the rise-order chapter of script 912 and the
// dungeon entry of script 2011.
TEST_F(GuideScriptsServerTest, RiseOrderChapterAndDungeonEntryGoToTheServer) {
    const std::size_t from = connect();
    struct Case {
        bool record;
        int chapter;
        int count;
        int asked;
    };
    // A chapter is asked for only when its record has a count above 0 and it is not past the known
    // ones: 5 with count 3 and 11 with count 1 are sent as they are. No record, chapter 12 or
    // count 0 fall back to chapter 1.
    for (const Case& c : {Case{false, 0, 0, 1}, Case{true, 12, 3, 1}, Case{true, 5, 0, 1},
                          Case{true, 5, 3, 5}, Case{true, 11, 1, 11}}) {
        // Without this the records would pile up, and a case would be decided by the record of an
        // earlier one.
        DataManager::getInstance()->removeAllReachData();
        if (c.record) {
            auto* reach = new Reach_DB;
            reach->m_nKind = 0;
            reach->m_nChapter = static_cast<uint8_t>(c.chapter);
            reach->m_nCount = c.count;
            DataManager::getInstance()->AddReachData(reach);
            // The test gives up its own reference only after the record was handed over; released
            // earlier, it could already be gone.
            reach->release();
        }
        guide->setTask912(1, 950);
        press(950, "Task912ABtn");
        // The script is left after its first press, so its overlay is taken off by hand before the
        // next case starts it again.
        guide->removeGray(950);
    }
    // The requests of all five cases are collected in one go, so the list also checks their order
    // and that each press sent exactly one.
    const std::vector<std::string> chapters = sent(Packets::CGHelperRiseOrderReq::PACKET_ID, from);
    EXPECT_EQ(chapters, (std::vector<std::string>{testsupport::bytes({1}), testsupport::bytes({1}),
                                                  testsupport::bytes({1}), testsupport::bytes({5}),
                                                  testsupport::bytes({11})}));

    guide->setTask2011(1, 131);
    press(131, "Task2011ABtn");
    press(131, "Task2011BBtn");
    const std::vector<std::string> entries = sent(Packets::CGInstanceNPC::PACKET_ID, from);
    ASSERT_EQ(entries.size(), 1u);
    // Two 32-bit numbers and one byte, nine bytes after the id.
    EXPECT_EQ(entries[0], testsupport::GameServerPeer::int32(1060) +
                              testsupport::GameServerPeer::int32(20225) + testsupport::bytes({1}));
}

} // namespace

namespace {

// A carried mount of model 11, whose advance and level items are 8101 and 8103.
constexpr int kMount = 21;
// Has to match f_c6 of the mount model row the fixture inserts, and the goods row "Oats" with the
// same id.
constexpr int kAdvanceItem = 8101;
// Has to match f_c10 of that row and the goods row "Hay".
constexpr int kLevelItem = 8103;

// Copies the texts of all messages now on screen, in their order. Nothing clears them between
// presses, so later checks see the earlier texts too.
std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (MsgData* data : testsupport::screenMessages())
        texts.push_back(data->m_strText);
    return texts;
}

} // namespace

// Follows script 901 through the real mount windows. For each press both sides are checked: the
// overlay's layer, and what the window did with it, either a request to the server or a message on
// screen.
TEST_F(GuideScriptsServerTest, MountScriptPressesIntoTheMountWindowAndItsStrengtheningPage) {
    using horse_test::int32;
    using horse_test::int8;
    // The mount layouts are needed by this test alone and are written before the window is first
    // opened.
    for (const char* name :
         {"Horse/UIHorse", "Horse/UIHorsePopup1", "Horse/UIHorsePopup2", "Horse/UIHorseHint1",
          "Horse/UIHorseHint2", "Horse/UIHorseHint3", "Horse/UIHorseHint4", "Horse/UIHorseHint5",
          "Horse/UIHorseHint6", "Horse/UIHorseStrength", "Tips/UITips2", "Skill/UIInfoSkill",
          "Skill/UIScrollInfoSkill"})
        testsupport::writeStandinLayout(temp, name);
    // Loads the model row inserted by the fixture. It comes before the mount list, whose only
    // mount refers to model 11.
    db().initHorseModelTable();
    state().m_pNetPlayerData->m_nPlayerID = horse_test::kOwn;
    connect();
    receive(50030, horse_test::listBody(2, 2, {horse_test::listRow(kMount, 11, "first", 0)}));
    UIMainLogic* logic = hudLogic();
    UIGuideTaskLayer* layer = overlay(900);

    guide->setTask901(1, 900);
    press(900, "Task901ABtn");
    auto* horse = dynamic_cast<UIHorse*>(logic->getHostedWindow("UIHorse"));
    ASSERT_NE(horse, nullptr) << "quick button 4 opens the mount window";
    EXPECT_TRUE(horse->isVisible());
    receive(50032, horse_test::detailBody(kMount, {}, {}));

    // Taken right before the press, so the comparison below sees only requests caused by it.
    std::size_t at = mark();
    press(900, "Task901BBtn");
    EXPECT_EQ(visibleLayer(layer), "Task901D");
    // The body is the mount id 21, the operation 7 as one byte and the advance item 8101.
    EXPECT_EQ(sent(50011, at), (std::vector<std::string>{int32(kMount) + int8(7) + int32(kAdvanceItem)}))
        << "info button 2 asks for the advance page";

    // The advance page needs three items the bag does not hold.
    engine::RefPtr<NetHorseJJData> advance(NetHorseJJData::create());
    advance->m_nHorseID = kMount;
    advance->m_nModelID = 11;
    advance->m_nLuckMax = 10;
    advance->m_nItemCount = 3;
    // The page data is handed to the window directly instead of as a server reply. Only with it
    // does the confirm press know that three items are needed and give the shortage text.
    logic->refreshHorseStrengthJJ(advance.get());
    at = mark();
    press(900, "Task901DBtn");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Oats short"})) << "the strengthening confirm press";
    // The one press on Task901DBtn does two things in a row: it confirms the advance, which ends
    // in the message, and then asks for the level page with operation 1 and item 8103.
    EXPECT_EQ(sent(50011, at), (std::vector<std::string>{int32(kMount) + int8(1) + int32(kLevelItem)}))
        << "then step 6: button 2 asks for the level page";
    EXPECT_EQ(visibleLayer(layer), "Task901F");
    expectLit(layer, "Task901FBtn");

    engine::RefPtr<NetHorseTSData> level(NetHorseTSData::create());
    level->m_nHorseID = kMount;
    level->m_nLuckMax = 10;
    // One item is enough to fail, since the bag holds none.
    level->m_nItemCount = 1;
    logic->refreshHorseStrengthTS(level.get());
    press(900, "Task901FBtn");
    // The first text is still on screen, so the second press adds one entry to the list and does
    // not replace it.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Oats short", "Hay short"}))
        << "the level confirm press";
    EXPECT_EQ(visibleLayer(layer), "Task901G");

    press(900, "Task901GBtn");
    // Looked up again because the ending may have destroyed the window, and the pointer from above
    // would then be invalid.
    horse = dynamic_cast<UIHorse*>(logic->getHostedWindow("UIHorse"));
    EXPECT_TRUE(!horse || !horse->isVisible()) << "the ending closes the mount window";
}
