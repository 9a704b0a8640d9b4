// Taps in the game scene of the stand-in meadow while windows are open, as a
// new player makes them: behind a covering window (its gray cover beneath it)
// neither the HUD nor the map answers, the window's own controls and its
// popups do, and the quit box keeps the map's walks away.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HudWhole.h"
#include "Packets/Activity/SevenDayMessages.h"
#include "Packets/Activity/sign/CGSignList.h"
#include "Packets/Player/CGPlayerTraining.h"
#include "RoadFixture.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/GLView.h"
#include "game_layouts/LayoutGeometry.h"
#include "manager/CoverManager.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"
#include "manager/ui/uimain/Infomation/UIInformationMail.h"
#include "manager/ui/uimain/Infomation/UIInformationMailBar.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionLogic.h"
#include "manager/ui/uimain/NPCfunction/UIScrollNPCFunctionItem.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"
#include "manager/ui/uimain/Reward/UIMainButtonTipsLogic.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallBar.h"
#include "manager/ui/uimain/mall/UIRecharge.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/rank/UIRanking.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"
#include "manager/ui/uimain/task/UITaskLog.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uimap0415/UICurrentlyMap.h"
#include "tools/standin/StandInWeb.h"

extern "C" jboolean Java_com_vkrm_engine_GameRenderer_key(JNIEnv* env, jclass cls, jint keyCode);
extern "C" void Java_com_vkrm_engine_GameRenderer_touchesMoved(JNIEnv* env, jclass cls, jintArray ids,
                                                               jfloatArray xs, jfloatArray ys);

namespace {

constexpr jint kBackKey = 4;
// The reward tips' entry that opens the seven-day window.
constexpr int kSevenDayEntry = 104;

// Counts the touches that get as far as the HUD's own controls and the map:
// registered last at the HUD controls' priority, it is asked before them, the
// map's figures and the game scene, and claims nothing.
struct BehindProbe : engine::Ref, engine::TargetedTouchDelegate {
    static constexpr int kPriority = 1;
    int reached = 0;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++reached;
        return false;
    }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
};

// Counts the presses of a control it is a target of.
struct Presses : engine::Ref {
    int count = 0;
    void pressed(engine::Ref*, engine::ControlEvent) { ++count; }
};

class TouchIsolation : public RoadBase {
protected:
    // The world goes before the game, as at the end of a run.
    void TearDown() override {
        if (m_probe)
            engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(m_probe.get());
        m_world = nullptr;
        m_web.reset();
        m_standIn.reset();
        RoadBase::TearDown();
    }

    // A new role in the meadow, past the first-login cover.
    void enterTheMeadow() {
        m_standIn = std::make_unique<standin::StandInWorld>(standin::StandInWorld::Options{});
        m_web = std::make_unique<standin::StandInWeb>(m_standIn->address());
        useWebService(m_web->address());
        m_world = m_standIn.get();
        ROAD_TO_THE_WORLD();
        REACH("role creation", m_world->peer().frames().size() >= 3);
        REACH("random name",
              loginWindow()->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox") &&
                  !loginWindow()->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox")->getText().empty());
        ASSERT_TRUE(tap("LoginCreateRoleBtn6"));
        REACH("game scene", GameScene::getRunningGameScene() != nullptr);
        float at[2] = {0, 0};
        REACH("first-login welcome", locate("guide", at));
        tapAt(at[0], at[1]);
        REACH("first-login start", UIGuideLogic::getInstance()->getFirstLoginCover() && locate("guide", at));
        tapAt(at[0], at[1]);
        REACH("first-login cover gone",
              UIGuideLogic::hasInstance() && !UIGuideLogic::getInstance()->getFirstLoginCover());
        REACH("the meadow's answers", received("CGServerSaveNames"));
        settle();
        m_probe = engine::RefPtr<BehindProbe>::adopt(new BehindProbe);
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
            m_probe.get(), BehindProbe::kPriority, false);
    }

    static UIMain_0316* layer() { return UIMain_0316::getExistingInstance(); }
    static UIMainLogic* hud() { return layer()->getUIMainLogic(); }
    static UIBaseLayer* hosted(const char* name) { return hud()->getHostedWindow(name); }
    static bool open(const char* name) {
        UIBaseLayer* window = hosted(name);
        return window && window->isVisible();
    }
    static bool shown(const engine::Node* node) {
        if (!node)
            return false;
        for (; node; node = node->getParent())
            if (!node->isVisible() || node->getScale() == 0.0f)
                return false;
        return true;
    }
    template <class T> static T* firstShown(engine::Node* node) {
        if (!node)
            return nullptr;
        if (auto* found = dynamic_cast<T*>(node); found && shown(found))
            return found;
        for (engine::Ref* child : node->getChildren()->data())
            if (T* found = firstShown<T>(static_cast<engine::Node*>(child)))
                return found;
        return nullptr;
    }

    // A finger down and up on the middle of a node that shows.
    void tapNode(engine::Node* node, const char* what) {
        ASSERT_TRUE(node && shown(node)) << what << " does not show";
        const engine::Size size = node->getContentSize();
        float at[2];
        ASSERT_TRUE(road::framePoint(node, engine::Point(size.width / 2, size.height / 2), at)) << what;
        tapAt(at[0], at[1]);
    }
    // The meadow beside the own player, where the launcher's script taps it, or beside that when a figure
    // stands there (a tap on a figure picks it); while a window hides the map, where it was last seen.
    void tapTheMap() {
        float at[2];
        if (locate("map point", at))
            for (const float dx : {0.0f, 120.0f, -440.0f, -560.0f})
                if (clearOfFigures(at[0] + dx, at[1])) {
                    m_mapAt[0] = at[0] + dx, m_mapAt[1] = at[1];
                    break;
                }
        tapAt(m_mapAt[0], m_mapAt[1]);
    }
    // A finger down at one point of the frame, moved in steps of a frame each to another, and up there.
    // `held` runs while the finger is still down at the end.
    void dragAt(float x1, float y1, float x2, float y2, const std::function<void()>& held, int steps = 6) {
        JNIEnv* env = testsupport::Jvm::env();
        const int id = ++m_touch;
        Java_com_vkrm_engine_GameRenderer_touchBegan(env, nullptr, id, x1, y1);
        frame();
        jintArray ids = env->NewIntArray(1);
        jfloatArray xs = env->NewFloatArray(1), ys = env->NewFloatArray(1);
        env->SetIntArrayRegion(ids, 0, 1, &id);
        for (int step = 1; step <= steps; ++step) {
            const float x = x1 + (x2 - x1) * step / steps, y = y1 + (y2 - y1) * step / steps;
            env->SetFloatArrayRegion(xs, 0, 1, &x);
            env->SetFloatArrayRegion(ys, 0, 1, &y);
            Java_com_vkrm_engine_GameRenderer_touchesMoved(env, nullptr, ids, xs, ys);
            frame();
        }
        held();
        Java_com_vkrm_engine_GameRenderer_touchEnded(env, nullptr, id, x2, y2);
        frame();
        env->DeleteLocalRef(ids);
        env->DeleteLocalRef(xs);
        env->DeleteLocalRef(ys);
    }
    // On the first row of `rows` whose button shows whole inside the list's view: a drag up from it moves
    // the list while the finger is down and presses nothing, and a tap on it presses it once. `hosted`, when
    // given, is the HUD's window that must stay open.
    // Button: the rows' button class (a control button, or a sprite button).
    template <class Button = engine::ControlButton>
    void dragAndTapARow(engine::ScrollView* list, engine::Node* rows, const char* hosted) {
        ASSERT_TRUE(list && rows && shown(list));
        Button* row = nullptr;
        const engine::Point viewLow = list->convertToWorldSpace(engine::Point());
        const engine::Rect view(viewLow, list->getViewSize());
        for (engine::Ref* child : rows->getChildren()->data()) {
            auto* button = firstShown<Button>(static_cast<engine::Node*>(child));
            if (!button)
                continue;
            const engine::Rect box = layoutcheck::drawnBoxInWorld(button);
            if (view.containsPoint(box.origin) &&
                view.containsPoint(engine::Point(box.getMaxX(), box.getMaxY()))) {
                row = button;
                break;
            }
        }
        ASSERT_TRUE(row) << "no row shows whole in the list";
        float at[2];
        ASSERT_TRUE(middleOf(row, at));
        engine::RefPtr<Presses> presses = engine::RefPtr<Presses>::adopt(new Presses);
        row->addTargetWithActionForControlEvents(presses.get(), engine::controlSelector(&Presses::pressed),
                                                 engine::kControlEventTouchUpInside);

        // The list follows the finger while it is down, whether its rows run past its view, it springs back
        // or it snaps to a page.
        const float before = list->getContentOffset().y;
        float moved = 0;
        dragAt(at[0], at[1], at[0], at[1] - 60, [&] { moved = list->getContentOffset().y - before; });
        EXPECT_GT(moved, 5) << "the drag from the row did not move the list";
        EXPECT_EQ(presses->count, 0) << "the drag pressed the row";
        if (hosted) {
            EXPECT_TRUE(open(hosted));
        }

        settle(60);
        list->setContentOffset(engine::Point(list->getContentOffset().x, before));
        tapAt(at[0], at[1]);
        EXPECT_EQ(presses->count, 1) << "the tap on the row";
    }
    void pressBack() {
        Java_com_vkrm_engine_GameRenderer_key(testsupport::Jvm::env(), nullptr, kBackKey);
        frame();
    }
    // Frames enough for deferred stacking, the world's answers and the client's sends.
    void settle(int frames = 40) {
        for (int i = 0; i < frames; ++i)
            frame();
    }

    bool received(const std::string& name) const {
        const std::vector<std::string> names = idsOf(m_world->peer().frames());
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // What the world received since a count of its frames, by name.
    std::vector<std::string> sentSince(std::size_t from) {
        settle();
        return idsOf(m_world->peer().frames(), from);
    }
    std::size_t sentSoFar() const { return m_world->peer().frames().size(); }
    int behind() const { return m_probe->reached; }
    static std::string signList() {
        return standin::StandInWorld::messageName(Packets::CGSignList::PACKET_ID);
    }
    // The meditation button's message, by the name the world gives it.
    static std::string meditation() {
        return standin::StandInWorld::messageName(Packets::CGPlayerTraining::PACKET_ID);
    }

    // The HUD's meditation button (a message to the world) and mail button
    // (a window), and the map beside the player: none answers.
    void nothingBehindAnswers(const char* window) {
        const std::size_t sent = sentSoFar();
        const int touched = behind();
        const bool mailOpen = open("UIMail");
        SCOPED_TRACE(window);
        tapNode(layer()->m_pdazuobutton.get(), "the meditation button");
        tapNode(layer()->m_pInterfaceMailBtn.get(), "the mail button");
        tapTheMap();
        const std::vector<std::string> names = sentSince(sent);
        for (const std::string& name : {meditation(), std::string("CGWalk")})
            EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name << " behind " << window;
        EXPECT_EQ(open("UIMail"), mailOpen) << "behind " << window;
        EXPECT_EQ(behind(), touched) << "the map behind " << window;
        EXPECT_TRUE(open(window));
    }

    // The times the game scene took a touch for the map.
    int mapTouches() const { return static_cast<int>(m_log->count("gameScene click dowm")); }
    // A tap on a node of a window that does not cover the game: the node's
    // press runs (what `ran` counts goes up) and neither the map nor the
    // world's walk hears of it.
    void tapStaysWithTheWindow(engine::Node* node, const char* what, const std::function<int()>& ran) {
        SCOPED_TRACE(what);
        const std::size_t sent = sentSoFar();
        const int map = mapTouches(), before = ran();
        tapNode(node, what);
        const std::vector<std::string> names = sentSince(sent);
        EXPECT_EQ(std::count(names.begin(), names.end(), "CGWalk"), 0);
        EXPECT_EQ(mapTouches(), map) << "the map took the tap";
        EXPECT_GT(ran(), before) << "the press did not run";
    }
    // Every control of the window that claims its touches without swallowing
    // them, touched and let go without a press: the map is asked for none.
    void noControlTouchReachesTheMap(engine::Node* window, const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(window && shown(window)) << "it does not show";
        std::vector<engine::RefPtr<engine::Node>> controls;
        for (engine::Ref* object :
             engine::Director::getInstance()->getTouchDispatcher()->getTargetedHandlers()->data()) {
            auto* handler = static_cast<engine::TargetedTouchHandler*>(object);
            auto* control = dynamic_cast<engine::Control*>(handler->getDelegate());
            if (handler->isSwallowsTouches() || !control || !shown(control))
                continue;
            for (engine::Node* up = control; up; up = up->getParent())
                if (up == window) {
                    controls.emplace_back(control);
                    break;
                }
        }
        const int map = mapTouches();
        for (const auto& control : controls) {
            const engine::Size size = control->getContentSize();
            float at[2];
            if (!road::framePoint(control.get(), engine::Point(size.width / 2, size.height / 2), at))
                continue;
            const int id = ++m_touch;
            engine::GLView::sharedOpenGLView()->handleTouchesBegin(1, &id, &at[0], &at[1]);
            engine::GLView::sharedOpenGLView()->handleTouchesCancel(1, &id, &at[0], &at[1]);
            frame();
        }
        EXPECT_FALSE(controls.empty());
        EXPECT_EQ(mapTouches(), map) << "the map took a touch of one of its " << controls.size()
                                     << " controls";
    }

    // Where a figure's body is drawn on this frame (frame pixels, top left 0 0): the box of its picture's
    // visible pixels, through the map's camera.
    static bool drawnBox(BaseSprite* figure, float box[4]) {
        engine::Sprite* body = figure ? figure->getAction() : nullptr;
        if (!body || !shown(body))
            return false;
        const engine::Quad& quad = body->getQuad();
        float a[2], b[2];
        road::framePoint(body, quad.bl.position, a, true);
        road::framePoint(body, quad.tr.position, b, true);
        box[0] = std::min(a[0], b[0]), box[1] = std::min(a[1], b[1]);
        box[2] = std::max(a[0], b[0]), box[3] = std::max(a[1], b[1]);
        return box[2] > box[0] && box[3] > box[1];
    }
    static std::vector<BaseSprite*> otherFigures(BaseSprite* figure) {
        std::vector<BaseSprite*> others;
        FightManager* fights = FightManager::getInstance();
        for (int id : fights->getCurrentPlayers()->allKeys())
            others.push_back(fights->getCurrentPlayer(id));
        for (int id : fights->getCurrentMonsters()->allKeys())
            others.push_back(fights->getCurrentMonster(id));
        GameMap* map = GameMap::getExistingInstance();
        for (int id : map->getNPCAllKeys())
            others.push_back(map->getNPC(id));
        others.push_back(map->getMyPlayer());
        others.erase(std::remove(others.begin(), others.end(), figure), others.end());
        return others;
    }
    // A point of the figure's drawn body that no other figure's picture and no HUD panel covers, as a player
    // picks it, or false when none shows.
    static bool visiblePartOf(BaseSprite* figure, float at[2]) {
        float box[4];
        if (!drawnBox(figure, box))
            return false;
        const std::vector<BaseSprite*> others = otherFigures(figure);
        for (int row = 1; row < 8; ++row)
            for (int column = 1; column < 6; ++column) {
                const float x = box[0] + (box[2] - box[0]) * column / 6;
                const float y = box[1] + (box[3] - box[1]) * (row < 4 ? 4 - row : row) / 8;
                // The middle of the frame, which the HUD's panels and buttons leave to the map.
                bool covered = x < 280 || y < 170 || x >= 1000 || y >= 620;
                for (BaseSprite* other : others) {
                    float over[4];
                    covered = covered || (drawnBox(other, over) && x >= over[0] - 4 && x < over[2] + 4 &&
                                          y >= over[1] - 4 && y < over[3] + 4);
                }
                if (!covered) {
                    at[0] = x, at[1] = y;
                    return true;
                }
            }
        return false;
    }
    // No figure's touch area or drawn body lies within a few pixels of the point.
    static bool clearOfFigures(float x, float y) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
            return false;
        for (BaseSprite* figure : otherFigures(nullptr)) {
            float box[4];
            const bool drawn = drawnBox(figure, box);
            if (drawn && x >= box[0] - 8 && x < box[2] + 8 && y >= box[1] - 8 && y < box[3] + 8)
                return false;
            if (!figure || !shown(figure))
                continue;
            float a[2], b[2];
            const engine::Size size = figure->getContentSize();
            road::framePoint(figure, engine::Point(0, 0), a, true);
            road::framePoint(figure, engine::Point(size.width, size.height), b, true);
            if (x >= std::min(a[0], b[0]) - 8 && x < std::max(a[0], b[0]) + 8 &&
                y >= std::min(a[1], b[1]) - 8 && y < std::max(a[1], b[1]) + 8)
                return false;
        }
        return true;
    }
    // The frame pixel of a node's middle, read now (a window above may hide it later).
    static bool middleOf(engine::Node* node, float at[2]) {
        if (!node || !shown(node))
            return false;
        const engine::Size size = node->getContentSize();
        return road::framePoint(node, engine::Point(size.width / 2, size.height / 2), at);
    }
    // The gray cover shows and spans the whole frame.
    static testing::AssertionResult coverSpansTheFrame() {
        engine::Node* cover = hud()->getUILayerGray();
        if (!shown(cover))
            return testing::AssertionFailure() << "the cover does not show";
        const engine::Point low = cover->convertToWorldSpace(engine::Point());
        const engine::Point high = cover->convertToWorldSpace(
            engine::Point(cover->getContentSize().width, cover->getContentSize().height));
        if (low.x <= 0 && low.y <= 0 && high.x >= kWidth && high.y >= kHeight)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the cover spans " << low.x << " " << low.y << " to " << high.x << " " << high.y;
    }
    // The windows on the UI stack, oldest first.
    static std::vector<engine::Node*> stackNow() {
        std::vector<engine::Node*> nodes;
        for (engine::Ref* each : UIManager::getInstance()->getUIArray()->data())
            nodes.push_back(static_cast<engine::Node*>(each));
        return nodes;
    }
    int sentCount(std::size_t from, const std::string& name) {
        const std::vector<std::string> names = sentSince(from);
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    engine::RefPtr<BehindProbe> m_probe;
    float m_mapAt[2] = {kWidth / 2 + 220, kHeight / 2};
    std::unique_ptr<standin::StandInWorld> m_standIn;
    std::unique_ptr<standin::StandInWeb> m_web;
};

} // namespace

// One road: a process enters the world once.
TEST_F(TouchIsolation, ATapReachesOnlyTheWindowOnTopAndWhatItLetsThrough) {
    enterTheMeadow();
    int touched = behind();
    tapTheMap();
    EXPECT_EQ(behind(), touched + 1) << "uncovered, a tap reaches the map";

    // The bag.
    hud()->onClickButtonCallBack_quickbutton2(nullptr, 0);
    settle();
    ASSERT_TRUE(open("UIPackage"));
    nothingBehindAnswers("UIPackage");
    hud()->closeAllUI();
    settle();

    // The mall, then the quick-buy popup over it from a row's buy button: the
    // popup takes its touches first and the mall stays as it was.
    hud()->onClickButtonCallBack_MainIconShopBtn(nullptr, 0);
    settle();
    ASSERT_TRUE(open("UIMall"));
    nothingBehindAnswers("UIMall");
    auto* row = firstShown<UIMallBar>(hosted("UIMall"));
    ASSERT_TRUE(row);
    tapNode(firstShown<CustomSpriteButton>(row), "the row's buy button");
    settle();
    ASSERT_TRUE(open("UIBuying"));
    nothingBehindAnswers("UIBuying");
    auto* buying = dynamic_cast<UIBuying*>(hosted("UIBuying"));
    ASSERT_TRUE(buying && buying->getCountBox());
    tapNode(buying->getCountUpBtn(), "the popup's count button");
    EXPECT_EQ(buying->getCountBox()->getText(), "2");
    tapNode(buying->getCloseBtn(), "the popup's close button");
    settle();
    EXPECT_FALSE(open("UIBuying"));
    EXPECT_TRUE(open("UIMall")) << "the popup's taps stay with the popup";
    hud()->closeAllUI();
    settle();

    // The mail box from the HUD's button: a tap on a row opens the mail and
    // reaches nothing behind the box; each window's close button answers.
    tapNode(layer()->m_pInterfaceMailBtn.get(), "the mail button");
    settle();
    ASSERT_TRUE(open("UIMail")) << "uncovered, the HUD's buttons answer";
    auto* mailBox = dynamic_cast<UIMail*>(hosted("UIMail"));
    auto* mailRow = firstShown<UIInformationMailBar>(mailBox);
    ASSERT_TRUE(mailRow);
    std::size_t sent = sentSoFar();
    touched = behind();
    tapNode(mailRow->getOpenButton(), "the mail row");
    std::vector<std::string> names = sentSince(sent);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CGWalk"), 0);
    EXPECT_EQ(behind(), touched) << "the row's tap stays with the mail box";
    ASSERT_TRUE(hud()->getUINPCFunction()) << "the HUD holds its NPC dialog";
    EXPECT_FALSE(shown(hud()->getUINPCFunction())) << "the NPC dialog stays closed";
    auto* mail = firstShown<UIInformationMail>(mailBox);
    ASSERT_TRUE(mail) << "the row opens its mail";
    nothingBehindAnswers("UIMail");
    tapNode(mail->getCloseButton(), "the mail's close button");
    settle();
    EXPECT_FALSE(firstShown<UIInformationMail>(mailBox)) << "the mail closes";
    tapNode(mailBox->getCloseButton(), "the mail box's close button");
    settle();
    ASSERT_FALSE(open("UIMail"));

    // The quit box, which the back key toggles, keeps the map from walking.
    pressBack();
    settle();
    ASSERT_TRUE(hud()->getUIQuitTips() && hud()->getUIQuitTips()->isVisible());
    sent = sentSoFar();
    touched = behind();
    tapTheMap();
    names = sentSince(sent);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CGWalk"), 0);
    EXPECT_EQ(behind(), touched);
    pressBack();
    settle();
    ASSERT_FALSE(hud()->getUIQuitTips()->isVisible());
    tapTheMap();
    EXPECT_EQ(behind(), touched + 1) << "the box gone, a tap reaches the map";

    // Nothing covers the HUD now: its meditation button answers.
    sent = sentSoFar();
    tapNode(layer()->m_pdazuobutton.get(), "the meditation button");
    names = sentSince(sent);
    EXPECT_EQ(std::count(names.begin(), names.end(), meditation()), 1);
}

// Windows that show over the game without a gray cover keep the taps on their
// own controls: the recharge window's buy buttons, the reward tips' entries.
TEST_F(TouchIsolation, ATapOnAnUncoveredWindowsControlGoesToTheControlAlone) {
    enterTheMeadow();
    float at[2];

    // A tier's buy button hands the tier on and closes the window.
    for (int tier : {1, 2}) {
        ASSERT_TRUE(locate("hud FirstPayTips", at));
        tapAt(at[0], at[1]);
        settle(60);
        auto* recharge = dynamic_cast<UIRecharge*>(hosted("UIRecharge"));
        ASSERT_TRUE(recharge && shown(recharge));
        if (tier == 1)
            noControlTouchReachesTheMap(recharge, "the recharge window");
        const std::string what = "the buy button of tier " + std::to_string(tier);
        tapStaysWithTheWindow(recharge->slot(tier - 1).first, what.c_str(),
                              [recharge] { return shown(recharge) ? 0 : 1; });
    }

    // The map closes the reward tips on a touch of its own: an entry's press comes first.
    ASSERT_TRUE(locate("hud RewardTips", at));
    tapAt(at[0], at[1]);
    settle(60);
    auto* tips = dynamic_cast<UIMainButtonTips*>(hosted("UIMainButtonTips"));
    ASSERT_TRUE(tips && shown(tips) && tips->getLogic());
    noControlTouchReachesTheMap(tips, "the reward tips");
    ASSERT_EQ(hosted("UIMainButtonTips"), tips) << "the touches closed the panel";
    engine::Node* week = nullptr;
    for (const auto& cell : tips->getLogic()->getCells())
        if (cell->getButton() && cell->getButton()->getTag() == kSevenDayEntry)
            week = cell->getButton();
    tapStaysWithTheWindow(week, "the seven-day entry", [] { return open("UIActivity7Day") ? 1 : 0; });
    EXPECT_TRUE(received(standin::StandInWorld::messageName(Packets::CGActivitySevenDay::PACKET_ID)))
        << "the window asks for its days";
    // The window reads whole as the world's days fill it, and again once its Claim is tapped.
    settle(60);
    auto* sevenDay = dynamic_cast<UIActivity7Day*>(hosted("UIActivity7Day"));
    ASSERT_TRUE(sevenDay && sevenDay->getClaimBtn() && sevenDay->getClaimedMark());
    std::vector<std::string> faults = layoutcheck::shownGeometryFaults(sevenDay, {});
    EXPECT_TRUE(faults.empty()) << faults.size()
                                << " faults, the first: " << (faults.empty() ? "" : faults.front());
    ASSERT_TRUE(sevenDay->getProgressBar() && sevenDay->getPoint(0) && sevenDay->getPoint(6));
    const engine::Rect bar = sevenDay->getProgressBar()->boundingBox();
    EXPECT_TRUE(bar.getMinX() <= sevenDay->getPoint(0)->getPosition().x &&
                bar.getMaxX() >= sevenDay->getPoint(6)->getPosition().x)
        << "the bar does not run under the first to the last day's point";
    tapNode(sevenDay->getClaimBtn(), "the seven-day Claim");
    settle();
    EXPECT_TRUE(shown(sevenDay->getClaimedMark()) && !shown(sevenDay->getClaimBtn()));
    ASSERT_TRUE(sevenDay->getPoint(2) && sevenDay->getArrow());
    EXPECT_TRUE(shown(sevenDay->getPoint(2))) << "the claimed day's point";
    EXPECT_EQ(sevenDay->getArrow()->getPosition().x, sevenDay->getPoint(2)->getPosition().x);
    faults = layoutcheck::shownGeometryFaults(sevenDay, {});
    EXPECT_TRUE(faults.empty()) << faults.size()
                                << " faults, the first: " << (faults.empty() ? "" : faults.front());
    hud()->closeAllUI();
    settle();

    hud()->showHostedWindow("UIActivityReward");
    settle();
    UIBaseLayer* rewards = hosted("UIActivityReward");
    ASSERT_TRUE(rewards);
    noControlTouchReachesTheMap(rewards, "the activity rewards");
    rewards->setIsClickAndVisible(false, true);
    settle();

    const std::size_t sent = sentSoFar();
    tapTheMap();
    const std::vector<std::string> names = sentSince(sent);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CGWalk"), 1) << "a tap on the open map walks";
}

// The meadow after the road's fight, as a new player meets it: a tap on the part of a figure that shows picks
// that figure: another player is selected, a monster attacked, and an NPC becomes the target, the role walks
// to it and its dialog opens there; a tap on the cover beside the dialog closes it and walks the role away.
TEST_F(TouchIsolation, ATapOnAnNpcsFigureOpensItsDialogAndATapBesideTheDialogWalksAway) {
    enterTheMeadow();
    // The road's fight first, as the launcher plays it: monster 2001 tapped once, then the attack button once
    // a second until the monster is gone.
    float at[2];
    REACH("monster 2001 on the screen", locate("monster 2001", at));
    tapAt(at[0], at[1]);
    for (int press = 0; press < 30 && locate("monster 2001", at); ++press) {
        settle(60);
        REACH("the attack button", locate("attack button", at));
        tapAt(at[0], at[1]);
    }
    settle(120);

    // Another player's figure selects that player; a monster's figure selects the monster and the role
    // goes for it.
    GameScene* scene = GameScene::getRunningGameScene();
    ASSERT_TRUE(scene);
    FightManager* fights = FightManager::getInstance();
    // The target as the touch leaves it, before a frame's automatic choice may show the nearest monster.
    const auto targetOfATapAt = [this, scene](const float point[2]) {
        JNIEnv* env = testsupport::Jvm::env();
        Java_com_vkrm_engine_GameRenderer_touchBegan(env, nullptr, ++m_touch, point[0], point[1]);
        const std::pair<int, int> target(scene->getTargetCacheKind(), scene->getTargetCacheId());
        frame();
        Java_com_vkrm_engine_GameRenderer_touchEnded(env, nullptr, m_touch, point[0], point[1]);
        frame();
        return target;
    };
    for (int id : fights->getCurrentPlayers()->allKeys()) {
        if (!visiblePartOf(fights->getCurrentPlayer(id), at))
            continue;
        EXPECT_EQ(targetOfATapAt(at), std::make_pair(1, id)) << "a tap on player " << id;
        break;
    }
    settle();
    for (int id : fights->getCurrentMonsters()->allKeys()) {
        GeneralMonster* monster = fights->getCurrentMonster(id);
        if (!monster || monster->getState() == SPRITE_STATE_DEATH || monster->getDeath() ||
            monster->getIsFree() || monster->getHp() < 1 || !visiblePartOf(monster, at))
            continue;
        EXPECT_EQ(targetOfATapAt(at), std::make_pair(2, id)) << "a tap on monster " << id;
        break;
    }
    settle(120);

    GameMap* map = GameMap::getExistingInstance();
    ASSERT_TRUE(map && map->getNPCCount() >= 2);
    auto* dialog = dynamic_cast<UINPCFunction*>(hud()->getUINPCFunction());
    ASSERT_TRUE(dialog && dialog->getNameLabel());
    for (int id : map->getNPCAllKeys()) {
        NPC* npc = map->getNPC(id);
        ASSERT_TRUE(npc);
        SCOPED_TRACE(npc->getName());
        REACH("a part of the figure in view", visiblePartOf(npc, at));
        tapAt(at[0], at[1]);
        REACH("the NPC's dialog", shown(dialog));
        EXPECT_NE(dialog->getNameLabel()->getString().find(npc->getName()), std::string::npos)
            << "the dialog names " << dialog->getNameLabel()->getString();
        settle();

        // The dialog reads whole as the NPC's rows fill it; a quest row names its quest's kind.
        const std::vector<std::string> faults = shownFaults(dialog);
        EXPECT_TRUE(faults.empty()) << "the NPC dialog as filled does not read whole, " << faults.size()
                                    << " faults, the first: " << (faults.empty() ? "" : faults.front());
        int questRows = 0;
        for (engine::Ref* child : dialog->getScrollView()->getContainer()->getChildren()->data()) {
            auto* row = dynamic_cast<UIScrollNPCFunctionItem*>(child);
            if (!row || !shown(row) || row->getTag() < UINPCFunctionLogic::kTaskTemplateTag)
                continue;
            ++questRows;
            EXPECT_EQ(row->getNameLabel()->getString().find("[]"), std::string::npos)
                << "the quest row \"" << row->getNameLabel()->getString() << "\" names no kind";
        }
        if (npc->getNpcItem() && !npc->getNpcItem()->getTaskFunction().empty()) {
            EXPECT_GE(questRows, 1) << "the NPC's quest has no row";
        }

        // Beside the dialog, on its cover: left of its panel, halfway down.
        const engine::Rect panel = layoutcheck::drawnBoxInWorld(dialog);
        const float beside[2] = {std::max(40.0f, panel.getMinX() / 2), kHeight / 2.0f};
        ASSERT_GT(panel.getMinX(), 80.0f) << "the dialog leaves no cover beside it";
        const std::size_t sent = sentSoFar();
        const int touched = behind();
        tapAt(beside[0], beside[1]);
        settle();
        EXPECT_FALSE(shown(dialog)) << "the tap beside the dialog did not close it";
        EXPECT_EQ(sentCount(sent, "CGWalk"), 1) << "the tap beside the dialog did not walk";
        EXPECT_EQ(behind(), touched) << "the HUD and the figures heard the tap on the cover";
        settle(120);
    }
}

// Windows stacked under a covering window, and a covering window under the quick-buy box, hear nothing
// while the cover lies above them; once the window above closes they answer again.
TEST_F(TouchIsolation, NoWindowBeneathACoverAnswersATap) {
    enterTheMeadow();

    // The rankings, then the mail over them: where the rankings' X lies under the cover nothing happens.
    hud()->onClickButtonCallBack_PaiHangBangBtn(nullptr, 0);
    settle(60);
    const auto rankingsShown = [] {
        return firstShown<UIRanking>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    };
    UIRanking* rankings = firstShown<UIRanking>(engine::Director::getInstance()->getRunningScene());
    ASSERT_TRUE(rankings);
    float rankingsX[2];
    ASSERT_TRUE(middleOf(rankings->m_pUIRkclose.get(), rankingsX));
    // The rankings' cover keeps the HUD's button from a finger: the mail opens as the button would open it.
    hud()->onClickButtonCallBack_InterfaceMailBtn(nullptr, 0);
    settle();
    ASSERT_TRUE(open("UIMail"));
    tapAt(rankingsX[0], rankingsX[1]);
    settle();
    EXPECT_TRUE(rankingsShown()) << "the rankings closed under the mail";
    EXPECT_TRUE(open("UIMail"));
    // The mail gone, the rankings are on top again and their X answers.
    tapNode(dynamic_cast<UIMail*>(hosted("UIMail"))->getCloseButton(), "the mail box's close button");
    settle();
    ASSERT_FALSE(open("UIMail"));
    ASSERT_TRUE(rankingsShown());
    tapAt(rankingsX[0], rankingsX[1]);
    settle();
    EXPECT_FALSE(rankingsShown()) << "the rankings' X, on top again, does not answer";
    hud()->closeAllUI();
    settle();

    // The mall under the quick-buy box: its X does nothing until the box closes.
    hud()->onClickButtonCallBack_MainIconShopBtn(nullptr, 0);
    settle();
    UIBaseLayer* mall = hosted("UIMall");
    ASSERT_TRUE(mall && open("UIMall"));
    engine::Control* mallClose =
        controlCalling(mall, engine::controlSelector(&UIMall::onClickButtonCallBack_MallCloseBtn));
    float mallX[2];
    ASSERT_TRUE(middleOf(mallClose, mallX));
    tapNode(firstShown<CustomSpriteButton>(firstShown<UIMallBar>(mall)), "the row's buy button");
    settle();
    ASSERT_TRUE(open("UIBuying"));
    tapAt(mallX[0], mallX[1]);
    settle();
    EXPECT_TRUE(open("UIMall")) << "the mall closed under the quick-buy box";
    EXPECT_TRUE(open("UIBuying"));
    tapNode(dynamic_cast<UIBuying*>(hosted("UIBuying"))->getCloseBtn(), "the box's close button");
    settle();
    ASSERT_FALSE(open("UIBuying"));
    tapAt(mallX[0], mallX[1]);
    settle();
    EXPECT_FALSE(open("UIMall")) << "the mall's X, on top again, does not answer";
}

// The chat strip is the chat's button: a tap on its text opens the chat and walks nowhere.
TEST_F(TouchIsolation, ATapOnTheChatStripsTextOpensTheChat) {
    enterTheMeadow();
    REACH("the greeting on the strip",
          shown(layer()->m_psmallmessagefram.get()) && shown(layer()->m_pmessagefram4.get()));
    const engine::Rect strip = layoutcheck::drawnBoxInWorld(layer()->m_pmessagefram4.get());
    const std::size_t sent = sentSoFar();
    // Where the greeting's first words stand, at the strip's left.
    tapAt(strip.getMinX() + strip.size.width / 4, kHeight - strip.getMidY());
    settle();
    EXPECT_TRUE(open("UIChat")) << "the chat did not open";
    EXPECT_EQ(sentCount(sent, "CGWalk"), 0) << "the tap on the strip walked";
}

// A new line holds the strip open over more lines than the closed strip shows: a tap on its top line opens
// the chat and walks nowhere; closed again, the strip leaves the map above it to the map.
TEST_F(TouchIsolation, ATapOnTheOpenChatStripsUpperLinesOpensTheChat) {
    enterTheMeadow();
    REACH("the greeting on the strip",
          shown(layer()->m_psmallmessagefram.get()) && shown(layer()->m_pmessagefram4.get()));
    const engine::Rect closed = layoutcheck::drawnBoxInWorld(layer()->m_pmessagefram4.get());
    // The strip's button keeps the box its layout gives it, open strip or closed.
    CCSpriteButton* button = layer()->m_pmessagefram3Btn.get();
    const engine::Rect buttonBox = button->boundingBox();

    // A line of the role's own, sent from the chat: the world relays it and the strip opens over it.
    tapNode(layer()->m_pmessagefram3Btn.get(), "the chat strip");
    settle();
    auto* chat = dynamic_cast<UIChat*>(hosted("UIChat"));
    ASSERT_TRUE(chat && open("UIChat") && chat->getTextBox());
    chat->getTextBox()->setText("Hello, meadow!");
    tapNode(chat->getSendButton(), "the chat's send button");
    tapNode(chat->getCloseButton(), "the chat's close button");
    chat = nullptr; // a closed chat is dropped
    REACH("the strip open over the new line", !open("UIChat") && shown(layer()->m_pmessagefram3.get()));
    settle();
    ASSERT_TRUE(shown(layer()->m_pmessagefram3.get())) << "the strip closed before the tap";
    EXPECT_TRUE(button->boundingBox() == buttonBox) << "the open strip changed its button's box";

    // The top line the open strip shows, where its clipping lets it show.
    engine::Node* clip = layer()->m_psmallmessagefram->getChildByTag(UIMainLogic::kChatClipTag);
    ASSERT_TRUE(clip && shown(clip));
    const engine::Point corner = clip->convertToWorldSpace(engine::Point());
    const engine::Point far =
        clip->convertToWorldSpace(engine::Point(clip->getContentSize().width, clip->getContentSize().height));
    const engine::Rect seen(corner, engine::Size(far.x - corner.x, far.y - corner.y));
    float top[2] = {0, 0};
    float highest = -1;
    for (engine::Ref* child : clip->getChildren()->data()) {
        auto* line = dynamic_cast<engine::Node*>(child);
        if (!line || !shown(line))
            continue;
        const engine::Rect box = layoutcheck::drawnBoxInWorld(line);
        const float y0 = std::max(box.getMinY(), seen.getMinY()),
                    y1 = std::min(box.getMaxY(), seen.getMaxY());
        if (y1 - y0 > 4 && (y0 + y1) / 2 > highest) {
            highest = (y0 + y1) / 2;
            // Clear of the line's head, whose sender's name is a link to the sender.
            top[0] = box.getMinX() + std::min(box.size.width, seen.size.width) * 3 / 4;
            top[1] = kHeight - highest;
        }
    }
    ASSERT_GT(highest, closed.getMaxY()) << "the open strip shows no line above the closed strip";
    std::size_t sent = sentSoFar();
    int map = mapTouches();
    tapAt(top[0], top[1]);
    settle();
    EXPECT_TRUE(open("UIChat")) << "the tap on the strip's top line did not open the chat";
    EXPECT_EQ(sentCount(sent, "CGWalk"), 0) << "the tap on the strip's top line walked";
    EXPECT_EQ(mapTouches(), map) << "the map took the tap on the strip's top line";
    // The chat the tap opened, closed by its X.
    chat = dynamic_cast<UIChat*>(hosted("UIChat"));
    ASSERT_TRUE(chat && open("UIChat"));
    tapNode(chat->getCloseButton(), "the chat's close button");
    settle();
    ASSERT_FALSE(open("UIChat"));

    // Closed again, the strip leaves the height of that line to the map: a tap there, where no figure of the
    // meadow stands, is the map's.
    REACH("the strip closed",
          shown(layer()->m_pmessagefram4.get()) && !shown(layer()->m_pmessagefram3.get()));
    settle();
    float above[2] = {-1, top[1]};
    for (int k = 0; k < 8 && above[0] < 0; ++k) {
        const float x = closed.getMinX() + closed.size.width * (k + 0.5f) / 8;
        if (clearOfFigures(x, top[1]))
            above[0] = x;
    }
    ASSERT_GE(above[0], 0) << "figures stand all along the strip's top";
    map = mapTouches();
    tapAt(above[0], above[1]);
    settle();
    EXPECT_FALSE(open("UIChat")) << "the closed strip opened the chat from above it";
    EXPECT_GT(mapTouches(), map) << "above the closed strip, the map did not take the tap";
}

// The mail box's letter, opened from a row: its cover spans the whole frame and holds every tap outside the
// letter, corners and edges too; closed, it leaves the mail box as it stood.
TEST_F(TouchIsolation, TheLettersCoverHoldsEveryTapOutsideTheLetter) {
    enterTheMeadow();
    tapNode(layer()->m_pInterfaceMailBtn.get(), "the mail button");
    settle();
    auto* mailBox = dynamic_cast<UIMail*>(hosted("UIMail"));
    ASSERT_TRUE(mailBox && open("UIMail"));
    const std::vector<engine::Node*> stackBefore = stackNow();
    auto* mailRow = firstShown<UIInformationMailBar>(mailBox);
    ASSERT_TRUE(mailRow);
    tapNode(mailRow->getOpenButton(), "the mail row");
    settle();
    UIInformationMail* letter = firstShown<UIInformationMail>(mailBox);
    ASSERT_TRUE(letter) << "the row opens its letter";
    EXPECT_TRUE(coverSpansTheFrame());
    const std::size_t sent = sentSoFar();
    const int touched = behind();
    const float probes[][2] = {{200, 350},
                               {1, 1},
                               {kWidth - 2, 1},
                               {1, kHeight - 2},
                               {kWidth - 2, kHeight - 2},
                               {kWidth / 2.0f, 1},
                               {kWidth / 2.0f, kHeight - 2},
                               {1, kHeight / 2.0f},
                               {kWidth - 2, kHeight / 2.0f}};
    for (const auto& at : probes) {
        tapAt(at[0], at[1]);
        settle(5);
        EXPECT_TRUE(shown(letter)) << "a tap at " << at[0] << " " << at[1] << " closed the letter";
    }
    EXPECT_EQ(sentCount(sent, "CGWalk"), 0) << "a tap beside the letter walked";
    EXPECT_EQ(behind(), touched) << "the HUD or the map heard a tap beside the letter";
    EXPECT_TRUE(open("UIMail"));

    tapNode(letter->getCloseButton(), "the letter's close button");
    settle();
    EXPECT_FALSE(firstShown<UIInformationMail>(mailBox));
    EXPECT_TRUE(open("UIMail"));
    EXPECT_EQ(stackNow(), stackBefore) << "the letter left the UI stack changed";
}

// The rankings show over their own cover from the first frame, so the HUD beneath them does not answer. The
// mail shown over them and closed by its X leaves them as they were, their cover beneath them; closed in
// turn, the rankings leave no cover behind and the UI stack as before them, and the HUD's Sign opens.
TEST_F(TouchIsolation, ACoverLeavesWithItsWindow) {
    enterTheMeadow();
    engine::Node* cover = hud()->getUILayerGray();
    const std::vector<engine::Node*> beforeRankings = stackNow();
    tapNode(layer()->m_pPaiHangBangBtn.get(), "the rankings button");
    settle(60);
    UIRanking* rankings = firstShown<UIRanking>(layer());
    ASSERT_TRUE(rankings);
    EXPECT_TRUE(coverSpansTheFrame()) << "the rankings show without their cover";
    EXPECT_EQ(CoverManager::getLastCoveredLayer(), rankings);
    std::vector<engine::Node*> withRankings = stackNow();
    ASSERT_GE(withRankings.size(), 2u);
    EXPECT_EQ(withRankings.back(), rankings);
    EXPECT_EQ(withRankings[withRankings.size() - 2], cover) << "the cover does not lie beneath the rankings";
    std::size_t sent = sentSoFar();
    tapNode(layer()->m_pSignBtn.get(), "the sign-in button");
    EXPECT_EQ(sentCount(sent, signList()), 0) << "the HUD answered beside the rankings";

    // The mail over the rankings, opened as its button would, and closed by its X.
    hud()->onClickButtonCallBack_InterfaceMailBtn(nullptr, 0);
    settle();
    ASSERT_TRUE(open("UIMail"));
    tapNode(dynamic_cast<UIMail*>(hosted("UIMail"))->getCloseButton(), "the mail box's close button");
    settle();
    ASSERT_FALSE(open("UIMail"));
    EXPECT_EQ(stackNow(), withRankings) << "the mail left the UI stack changed";
    EXPECT_EQ(CoverManager::getLastCoveredLayer(), rankings);
    EXPECT_TRUE(coverSpansTheFrame());

    tapNode(rankings->m_pUIRkclose.get(), "the rankings' close button");
    settle();
    EXPECT_FALSE(firstShown<UIRanking>(layer()));
    EXPECT_FALSE(shown(cover)) << "the cover stayed after the rankings closed";
    EXPECT_EQ(stackNow(), beforeRankings) << "the rankings left the UI stack changed";
    sent = sentSoFar();
    tapNode(layer()->m_pSignBtn.get(), "the sign-in button");
    settle(60);
    EXPECT_EQ(sentCount(sent, signList()), 1);
    EXPECT_TRUE(open("UISign")) << "the sign-in did not open";
}

// The map window's NPC list, whose rows are stacked inside it: a drag that begins on a row moves the list,
// and a tap on a row presses it once.
TEST_F(TouchIsolation, ADragFromARowMovesTheMapsNpcList) {
    enterTheMeadow();
    tapNode(layer()->m_ponclickmapbtn.get(), "the small map");
    settle(60);
    ASSERT_TRUE(open("UIMap"));
    UIMapLogic* logic = hud()->getUIMapLogic();
    ASSERT_TRUE(logic && logic->getCurrentlyMap() && logic->getNpcContainer());
    dragAndTapARow(logic->getCurrentlyMap()->getScroll(), logic->getNpcContainer(), "UIMap");
}

// The rankings' rows, a paged list over the window's cover: the list follows a finger that begins on a row
// (and a short drag springs back to its page on release), and a tap on a row presses it once.
TEST_F(TouchIsolation, ADragFromARowMovesTheRankings) {
    enterTheMeadow();
    tapNode(layer()->m_pPaiHangBangBtn.get(), "the rankings button");
    settle(60);
    UIRanking* rankings = firstShown<UIRanking>(layer());
    ASSERT_TRUE(rankings && rankings->m_pUIScrollViewRankingValue);
    CustomScrollView* list = rankings->m_pUIScrollViewRankingValue.get();
    dragAndTapARow(list, list->getContainer(), nullptr);
    EXPECT_TRUE(firstShown<UIRanking>(layer())) << "the drag closed the rankings";
}

// The quest book's task bars: a drag that begins on a bar moves the list and does not open the task's
// detail; a tap on the bar opens it once.
TEST_F(TouchIsolation, ADragFromABarMovesTheQuestBook) {
    enterTheMeadow();
    hud()->onClickButtonCallBack_quickbutton5(nullptr, 0);
    settle(60);
    UITaskLog* book = firstShown<UITaskLog>(layer());
    ASSERT_TRUE(book && book->getScrollTaskList());
    CustomScrollView* list = book->getScrollTaskList();
    dragAndTapARow<CCSpriteButton>(list, list->getContainer(), nullptr);
}

// The busy spinner over the rise order covers the frame while it shows: a tap at its corners and edges
// reaches neither the map, the HUD nor a window beneath it. (It hides itself once the chapter it waits for
// arrives, and its cover then goes back beneath the rise order.)
TEST_F(TouchIsolation, TheRiseOrdersBusySpinnerHoldsEveryTap) {
    enterTheMeadow();
    hud()->onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);
    settle(60);
    ASSERT_TRUE(firstShown<UIRiseOrderMain>(engine::Director::getInstance()->getRunningScene()));
    const auto stackNow = [] {
        std::string all;
        for (engine::Ref* window : UIManager::getInstance()->getUIArray()->data())
            all += std::string(" ") + typeid(*window).name();
        return all;
    };
    const float probes[][2] = {{3, 3},      {640, 3}, {1277, 3},  {3, 360},
                               {1277, 360}, {3, 717}, {640, 717}, {1277, 717}};
    for (const auto& probe : probes) {
        SCOPED_TRACE("a tap at " + std::to_string(probe[0]) + " " + std::to_string(probe[1]));
        hud()->initWait();
        hud()->showWait();
        settle(2);
        ASSERT_TRUE(open("Wait"));
        const std::string before = stackNow();
        const int touched = m_probe->reached;
        tapAt(probe[0], probe[1]);
        settle(10);
        EXPECT_EQ(stackNow(), before);
        EXPECT_EQ(m_probe->reached, touched);
        hud()->hideWait();
        settle(10);
    }
}
