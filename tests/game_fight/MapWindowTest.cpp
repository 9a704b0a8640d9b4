// The HUD's map window over a game scene, made from the stand-in layouts: the
// small-map button, the current map's markers and NPC list, the world map's
// regions and partner, and the teleport popups.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "HudReset.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/boss/BossRefreshData.h"
#include "data/map/MapTransportData.h"
#include "data/vip/VipData.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Touch.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/uimap0415/UICurrentMapClick.h"
#include "manager/ui/uimain/uimap0415/UICurrentlyMap.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver1.h"
#include "manager/ui/uimain/uimap0415/UIMapTransport.h"
#include "manager/ui/uimain/uimap0415/UIWorldMap.h"
#include "support/GameServerPeer.h"
#include "support/LayoutSource.h"

namespace {

using testsupport::GameServerPeer;

// The SQL text in SetUp repeats these two scene ids as plain numbers, so a change here needs the
// same change there.
constexpr int kMeadow = 20218;
constexpr int kVale = 20219;

// Reads a whole layout source as text. A file that cannot be opened gives an empty string and no
// failure at this point; it would show up later, when the window is built from the empty layout.
std::string readSource(const std::string& name) {
    std::ifstream in(std::string(GAME_STANDIN_LAYOUT_SOURCES) + "/package/20130603/Files/Map/" + name +
                     ".layout");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The values are positional, so they must match the number and order of the columns of t_npc. Name
// and title are put between single quotes as they are, so pass text without an apostrophe.
std::string npcSql(int id, int scene, const char* name, const char* title) {
    return "(" + std::to_string(id) + ", 5, 5, " + std::to_string(scene) + ", '" + name + "', '" + title +
           "', '', '0', 0, 0, 0, '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";
}

// Each test gets a fresh scene, HUD and map window with the meadow loaded and the window still
// hidden. The HUD and the data manager are shared singletons, which is why the HUD state is reset
// both before and after a test.
class MapWindowTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        resetHudState();
        for (const char* name : {"UIMap", "UIWorldMap", "UICurrentlyMap", "UIScrollCurrentlyMap",
                                 "UIMapTransport", "UIMapDeliver", "UIMapDeliver1"})
            testsupport::writeLayoutSource(temp, std::string("package/20130603/Files/Map/") + name + ".ccbi",
                                           readSource(name));
        // Three NPCs stand in the meadow and one in the vale, which gives the list lengths 3 and 1
        // that the tests count. Two portals leave the meadow; the one at (13, 7) leads to the vale
        // and is the one the line offer uses. The last rows are the words that the labels and
        // buttons are compared with.
        openDb("INSERT INTO t_npc VALUES " + npcSql(1, kMeadow, "Ann", "Smith") + ", " +
               npcSql(2, kMeadow, "Bo", "Guard") + ", " + npcSql(3, kMeadow, "Cy", "Sage") + ", " +
               npcSql(4, kVale, "Di", "Monk") +
               ";INSERT INTO t_map_client (f_id) VALUES (20218), (20219);"
               "INSERT INTO t_transport2 VALUES (1, 20218, 13, 7, 20219, 0, 0), (2, 20218, 40, 20, 20220, "
               "0, 0);"
               "INSERT INTO t_language_flash (id, f_text) VALUES "
               "(100155, 'offline'), (100156, 'far away'), (1364, 'Pay'), (100305, 'Free');");
        addFrame("ui_CommonButton_02.png");
        addFrame("ui_CommonButton_02_h.png");
        game = GameScene::create();
        scene->addChild(game);
        DataManager::getInstance()->loadData(kMeadow);
        hud = UIMain_0316::getInstance()->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
        player = ownPlayer(map, 10, 10);
        registry->setPlayer(player);
        hud->initMap();
        // A fatal assertion in SetUp makes the framework skip the test body, so the tests can use
        // the window, its logic and both tabs without checking them for null again.
        ASSERT_NE(window(), nullptr);
        ASSERT_NE(logic(), nullptr);
        ASSERT_NE(current(), nullptr);
        ASSERT_NE(world(), nullptr);
        // The stand-in picture is not in the test package: give it a size.
        current()->getPicture()->setContentSize(engine::Size(200, 100));
    }
    void TearDown() override {
        resetHudState();
        FightTest::TearDown();
    }

    // The window is looked up by name on each call and nothing is cached, so the result follows
    // what the HUD hosts at that moment. It is null when no window of that name is hosted.
    UIMap* window() const { return dynamic_cast<UIMap*>(hud->getHostedWindow("UIMap")); }
    UIMapLogic* logic() const { return hud->getUIMapLogic(); }
    UICurrentlyMap* current() const { return logic()->getCurrentlyMap(); }
    UIWorldMap* world() const { return logic()->getWorldMap(); }
    std::size_t npcRows() const { return logic()->getNpcContainer()->getChildrenCount(); }
    // The index must be below npcRows(), and the cast is unchecked, so the tests assert the number
    // of rows before they ask for one.
    engine::Node* npcRow(std::size_t i) const {
        return static_cast<engine::Node*>(logic()->getNpcContainer()->getChildren()->objectAtIndex(i));
    }
    // The control button of an NPC row.
    engine::ControlButton* npcButton(std::size_t i) const {
        // This relies on the button being the first child of its row; adding another child before
        // it would make the cast wrong.
        return static_cast<engine::ControlButton*>(npcRow(i)->getChildren()->objectAtIndex(0));
    }
    // A touch at a point of the current-map view.
    void touchAt(engine::Touch& touch, const engine::Point& inView) const {
        // The point passes through two spaces: from the view's own coordinates to world
        // coordinates, then from design to screen coordinates, which are what the touch is filled
        // with. Skipping the second step would miss the target whenever the screen is scaled.
        const engine::Point view =
            engine::GLView::sharedOpenGLView()->convertDesignToView(current()->convertToWorldSpace(inView));
        touch.setTouchInfo(0, view.x, view.y);
    }

    // A press of the button whose layout selector is `selector`.
    template <class View> static void press(View& view, const std::string& selector) {
        // The selector goes through the view's own lookup, so a name that the layout uses but the
        // view does not know fails here. The assertion leaves only this helper; the calling test
        // goes on with its next line.
        engine::SelControlHandler handler = view.onResolveCCBCCControlSelector(&view, selector);
        ASSERT_TRUE(handler) << selector;
        (view.*handler)(nullptr, engine::kControlEventTouchUpInside);
    }

    GameScene* game = nullptr;
    UIMainLogic* hud = nullptr;
    MyPlayer* player = nullptr;
};

} // namespace

TEST_F(MapWindowTest, TheSmallMapButtonTogglesAndTheListIsRebuiltOncePerMap) {
    EXPECT_FALSE(window()->isVisible());
    hud->onClickSamllMap();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(window()->getWorldMapLayer()->isVisible()) << "the current-map tab";
    EXPECT_TRUE(window()->getWorldMapBtn2()->isEnabled());
    EXPECT_FALSE(window()->getWorldMapBtn1()->isEnabled());
    ASSERT_EQ(npcRows(), 3u);
    // The reference keeps the first row alive after the list is rebuilt. Without it a new row
    // could be allocated at the same address, and the later check that the rows differ could fail
    // by chance.
    engine::RefPtr<engine::Node> first(npcRow(0));
    hud->onClickSamllMap();
    EXPECT_FALSE(window()->isVisible());
    hud->onClickSamllMap();
    ASSERT_EQ(npcRows(), 3u);
    EXPECT_EQ(npcRow(0), first.get()) << "the same map keeps its rows";

    // A map change: the next opening shows the new map's NPCs.
    DataManager::getInstance()->loadData(kVale);
    // The jump flag marks the row list as outdated. The window is open at this point, so the first
    // click closes it and the second opens it, rebuilds the list for the vale and clears the flag.
    logic()->setJump(true);
    hud->onClickSamllMap();
    hud->onClickSamllMap();
    ASSERT_EQ(npcRows(), 1u);
    EXPECT_NE(npcRow(0), first.get());
    EXPECT_FALSE(logic()->getJump());
}

TEST_F(MapWindowTest, ThreeRowsStartAtTheTopAndARowWhoseNpcLeftIsLogged) {
    hud->onClickSamllMap();
    ASSERT_EQ(npcRows(), 3u);
    CustomScrollView* scroll = current()->getScroll();
    const float viewHeight = scroll->getViewSize().height;
    const float rowHeight = npcButton(0)->getContentSize().height;
    // The layout checks below hold just while three rows fit into the view. Each row takes the
    // button height plus 5, and rows are placed downwards from the top: in a view 200 high with
    // buttons of 30 they would sit at 165, 130 and 95.
    ASSERT_GT(viewHeight, 3 * (rowHeight + 5));
    EXPECT_FLOAT_EQ(logic()->getNpcContainer()->getContentSize().height, viewHeight);
    EXPECT_FLOAT_EQ(npcRow(0)->getPosition().y, viewHeight - (rowHeight + 5));
    EXPECT_FLOAT_EQ(npcRow(2)->getPosition().y, viewHeight - 3 * (rowHeight + 5));
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, 0.0f);
    // The button's tag carries the NPC id. It is saved before the map changes, to be compared with
    // the id in the log.
    const int gone = npcButton(1)->getTag();

    // Loading other map data does not touch the rows already built, so the button of a meadow NPC
    // can still be pressed while the data holds the vale's NPCs. The press must end in a log line.
    DataManager::getInstance()->loadData(kVale);
    engine::LogCapture log;
    logic()->onClickButtonCallBack_NpcName(npcButton(1), engine::kControlEventTouchUpInside);
    EXPECT_TRUE(log.contains("not find this npc ,id is: " + std::to_string(gone)));
}

TEST_F(MapWindowTest, TypedCellsAreClampedAndTheWalkGoesToTheCellWithABlinkingTarget) {
    // The highest cell is 159: 200 is pulled down to it, while 158 just below stays as typed.
    // Negative numbers and text that is no number both become 0.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"200", "159"}, {"-5", "0"}, {"0", "0"}, {"abc", "0"}, {"42", "42"}, {"158", "158"}};
    CustomEditBox* box = current()->getInputX();
    for (const auto& c : cases) {
        box->setText(c.typed);
        // The end-of-editing callback is called directly. The window has not been opened yet, so
        // the clamping does not depend on its being visible.
        current()->editBoxEditingDidEnd(box);
        EXPECT_EQ(box->getText(), c.shown) << c.typed;
    }
    hud->onClickSamllMap();
    current()->getInputX()->setText("20");
    current()->getInputY()->setText("12");
    // The button takes its target from both edit boxes, so they are filled first. The walk may end
    // up to one kCell away from the converted cell on each axis.
    logic()->onClickButtonCallBack_CurrentlyMapBtn(nullptr, engine::kControlEventTouchUpInside);
    const engine::Point target = map->getTargetPoint();
    const engine::Point cell = map->ChangeMapPoint(engine::Point(20, 12));
    EXPECT_NEAR(target.x, cell.x, kCell) << "the cell counted from the top";
    EXPECT_NEAR(target.y, cell.y, kCell);
    engine::Sprite* marker = current()->getDestination();
    EXPECT_TRUE(marker->isVisible());
    // One running action means that the blink is a single repeating action and not several stacked
    // ones, which would disturb the opacities checked next.
    EXPECT_EQ(marker->numberOfRunningActions(), 1u);
    // Half a second in, the fade-in has ended; another half second fades out.
    frames.advance(0.5, kStep);
    // The limits 250 and 5 stand in for 255 and 0, because the frame steps need not land exactly
    // on the end of a fade.
    EXPECT_GE(marker->getOpacity(), 250);
    frames.advance(0.5, kStep);
    EXPECT_LE(marker->getOpacity(), 5);
}

TEST_F(MapWindowTest, ATapWalksOnlyInsideThePictureAndNothingHappensWhileAMapSizeIsZero) {
    hud->onClickSamllMap();
    // The marker is hidden by hand first, so that finding it hidden after the outside tap says
    // something about the tap.
    logic()->closeMapdDstination();
    engine::Sprite* picture = current()->getPicture();
    const engine::Rect box = picture->boundingBox();
    engine::Touch outside;
    touchAt(outside, engine::Point(box.getMaxX() + 10, box.getMaxY() + 10));
    current()->touch(&outside);
    EXPECT_FALSE(current()->getDestination()->isVisible());

    // The middle of the picture is the middle of the map.
    engine::Touch inside;
    touchAt(inside, engine::Point(box.getMidX(), box.getMidY()));
    current()->touch(&inside);
    EXPECT_TRUE(current()->getDestination()->isVisible());
    const engine::Point walked = map->getTargetPoint();
    // The tap is translated by proportion: the picture is 200 by 100, so its middle lies at half
    // of both sides and must lead to half of the map's width and height. The margin of 15 absorbs
    // rounding to cells.
    EXPECT_NEAR(walked.x, map->getContentSize().width / 2, 15);
    EXPECT_NEAR(walked.y, map->getContentSize().height / 2, 15);

    logic()->closeMapdDstination();
    // One side of 0 is enough to leave no ratio between picture and map. The conversion then
    // returns false, and the same touch that walked a moment ago shows no marker.
    picture->setContentSize(engine::Size(0, 100));
    engine::Point at;
    EXPECT_FALSE(logic()->mapPointToView(engine::Point(10, 10), at));
    current()->touch(&inside);
    EXPECT_FALSE(current()->getDestination()->isVisible());
}

TEST_F(MapWindowTest, BossAndTeamMarkersFollowTheirNotices) {
    hud->onClickSamllMap();
    // A boss marker is shown for a boss whose scene equals this current scene id, so it has to be
    // set before the first refresh.
    DataManager::getInstance()->m_pMapTransportData->m_nCurSceneID = kMeadow;
    BOSSDATA other;
    other.m_nSceneID = kVale;
    other.m_bPresent = true;
    DataManager::getInstance()->getBossRefreshData()->insertBoss(other);
    logic()->refreshBossPosition();
    EXPECT_FALSE(current()->getBoss()->isVisible()) << "a boss of another scene";
    BOSSDATA here;
    here.m_nSceneID = kMeadow;
    here.m_bPresent = true;
    here.m_nPosX = 20;
    here.m_nPosY = 10;
    DataManager::getInstance()->getBossRefreshData()->insertBoss(here);
    logic()->refreshBossPosition();
    EXPECT_TRUE(current()->getBoss()->isVisible());
    // The same scene is inserted again with the present flag off. The newer record must win, or
    // the marker would stay after the boss is gone.
    here.m_bPresent = false;
    DataManager::getInstance()->getBossRefreshData()->insertBoss(here);
    logic()->refreshBossPosition();
    EXPECT_FALSE(current()->getBoss()->isVisible());
    // The HUD's boss event reaches the window only while it shows.
    here.m_bPresent = true;
    DataManager::getInstance()->getBossRefreshData()->insertBoss(here);
    hud->registerEvent();
    Events::EVENTPARAM param;
    // The window has been open since the start of the test, so this click closes it. The marker is
    // then hidden by hand before each event, so that its visibility afterwards shows whether that
    // event reached the window.
    hud->onClickSamllMap();
    current()->getBoss()->setVisible(false);
    Events::EventInterface::ExecuteCallbackEvent(217, &param);
    EXPECT_FALSE(current()->getBoss()->isVisible()) << "hidden window";
    hud->onClickSamllMap();
    current()->getBoss()->setVisible(false);
    Events::EventInterface::ExecuteCallbackEvent(217, &param);
    EXPECT_TRUE(current()->getBoss()->isVisible());

    const std::vector<engine::Point> two = {engine::Point(5, 5), engine::Point(30, 20)};
    // The list fills the markers from index 0, and markers beyond its end are hidden: two points
    // show markers 0 and 1 and leave 2 hidden. A null list hides the first one again.
    logic()->updatePlayerFarawayPosition(&two);
    EXPECT_TRUE(current()->getTeamMarker(0)->isVisible());
    EXPECT_TRUE(current()->getTeamMarker(1)->isVisible());
    EXPECT_FALSE(current()->getTeamMarker(2)->isVisible());
    EXPECT_NE(current()->getTeamMarker(0)->getPosition(), current()->getTeamMarker(1)->getPosition());
    logic()->updatePlayerFarawayPosition(nullptr);
    EXPECT_FALSE(current()->getTeamMarker(0)->isVisible());
}

TEST_F(MapWindowTest, EachRegionAsksForItsSceneAndThePartnerIsShown) {
    // The server has to exist before the buttons are pressed, since it collects the requests they
    // send.
    WalkServer server;
    const auto& regions = UIMapLogic::regions();
    ASSERT_EQ(regions.size(), 15u);
    for (const UIMapLogic::Region& region : regions) {
        engine::SelControlHandler handler = world()->onResolveCCBCCControlSelector(world(), region.selector);
        ASSERT_NE(handler, nullptr) << region.selector;
        (world()->*handler)(nullptr, engine::kControlEventTouchUpInside);
    }
    std::vector<std::string> expected;
    for (const UIMapLogic::Region& region : regions)
        expected.push_back(GameServerPeer::int32(region.sceneId));
    // The bodies are compared as an ordered list, so a missing, doubled or swapped request fails
    // as well as a wrong scene id.
    EXPECT_EQ(server.bodies(10131), expected);

    const struct {
        int state;
        bool online;
        const char* text;
    } cases[] = {{-1, false, "far away"}, {0, false, "offline"}, {3, true, "X: 12  Y: 34"}};
    // All three replies carry the same map name and coordinates, so the state alone decides what
    // is shown: -1 and 0 give different offline texts, and 3 shows the position.
    for (const auto& c : cases) {
        Packets::GCMarriageParPointResp reply;
        reply.m_nState = c.state;
        reply.m_strMapName = "Pine Vale";
        reply.m_nX = 12;
        reply.m_nY = 34;
        logic()->updateMarriagePosition(&reply);
        EXPECT_EQ(world()->getOnLineNode()->isVisible(), c.online) << c.state;
        EXPECT_EQ(world()->getOffLineLabel()->isVisible(), !c.online) << c.state;
        EXPECT_EQ((c.online ? world()->getCoordinate() : world()->getOffLineLabel())->getString(), c.text);
    }
    // The last case was the online one, so the online node must still be visible after a null
    // reply.
    logic()->updateMarriagePosition(nullptr);
    EXPECT_TRUE(world()->getOnLineNode()->isVisible()) << "no reply changes nothing";
}

TEST_F(MapWindowTest, TheWorldPictureIsHeldOnlyWhileTheWindowShows) {
    const std::string picture = "20130603/Resources/UI_Worldmap.png";
    // The local string hides the fixture's method of the same name, hence the explicit this. The
    // file is written before the first opening, because the picture is loaded when the window
    // opens.
    this->picture(picture, 4, 4);
    hud->onClickSamllMap();
    EXPECT_NE(engine::TextureCache::getInstance()->textureForKey(picture), nullptr);
    hud->onClickSamllMap();
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(picture), nullptr);
    hud->onClickSamllMap();
    EXPECT_NE(engine::TextureCache::getInstance()->textureForKey(picture), nullptr);
}

TEST_F(MapWindowTest, TheTransportPopupTogglesChecksVipAndPaysForTheSceneAndLine) {
    // The popup takes its scene and line from this shared record and not from arguments, so the
    // record is filled before the popup opens.
    MapTransportData* record = DataManager::getInstance()->m_pMapTransportData.get();
    record->m_nMapID = kVale;
    record->m_nLine = 2;
    UIMapTransport* popup = logic()->getTransport();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), window());
    EXPECT_FALSE(popup->isVisible());
    VipData* vip = DataManager::getInstance()->getVipData();
    ASSERT_NE(vip, nullptr);
    const struct {
        int code;
        bool vip;
    } cases[] = {{1305, true}, {1313, false}, {0, false}};
    // Code 1313 shows that a nonzero code alone does not make a VIP. Each case calls the toggle
    // twice, so the popup is hidden again when the next case starts and its state is worked out
    // anew.
    for (const auto& c : cases) {
        vip->m_nVipLevelCode = c.code;
        hud->showMapTransport();
        EXPECT_TRUE(popup->isVisible()) << c.code;
        EXPECT_EQ(popup->getLabel("MapTransportCost")->isVisible(), !c.vip) << c.code;
        EXPECT_EQ(popup->getPayButton()->getTitleForState(engine::kControlStateNormal)->getString(),
                  c.vip ? "Free" : "Pay");
        hud->showMapTransport();
        EXPECT_FALSE(popup->isVisible()) << "the same region twice";
    }
    // On foot: the route's first portal leads into the region, whose scene goes to the link router.
    {
        engine::LogCapture log;
        hud->showMapTransport();
        logic()->onClickButtonCallBack_MAPTransportOnfootBtn(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(log.contains("linkHandler****************************," + std::to_string(kVale)));
    }

    WalkServer server;
    hud->showMapTransport();
    logic()->onClickButtonCallBack_MAPTransportPayBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(server.bodies(10133),
              std::vector<std::string>{GameServerPeer::int32(kVale) + std::string(1, '\x02')});
}

TEST_F(MapWindowTest, ThePaidLinePopupOpensOnLineOneChecksVipAndPaysOrWalks) {
    MapTransportData* record = DataManager::getInstance()->m_pMapTransportData.get();
    record->m_nMapID = kVale;
    record->m_nLine = 4;
    VipData* vip = DataManager::getInstance()->getVipData();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(logic()->getDeliver(), nullptr) << "made on its first opening";
    vip->m_nVipLevelCode = 0;
    logic()->JumpFromJiaYuancheng();
    UIMapDeliver* popup = logic()->getDeliver();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), window());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getCost()->isVisible());
    EXPECT_EQ(popup->getPayButton()->getTitleForState(engine::kControlStateNormal)->getString(), "Pay");
    EXPECT_EQ(popup->getSelected(), popup->getLineButton(1));
    EXPECT_EQ(record->m_nLine, 1);

    // A line button selects its line; close hides; a VIP opens it again for free, on line 1.
    press(*popup, "onClickMapDeliverLine5Btn:");
    EXPECT_EQ(popup->getSelected(), popup->getLineButton(5));
    EXPECT_EQ(record->m_nLine, 5);
    press(*popup, "onClickMapDeliverCloseBtn:");
    EXPECT_FALSE(popup->isVisible());
    vip->m_nVipLevelCode = 1305;
    logic()->JumpFromJiaYuancheng();
    // The popup object is reused, but price, button title and line are set on every opening;
    // otherwise the new VIP level would not show.
    EXPECT_EQ(logic()->getDeliver(), popup) << "kept";
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->getCost()->isVisible());
    EXPECT_EQ(popup->getPayButton()->getTitleForState(engine::kControlStateNormal)->getString(), "Free");
    EXPECT_EQ(record->m_nLine, 1);

    {
        engine::LogCapture log;
        press(*popup, "onClickMapDeliverOnfootBtn:");
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(log.contains("linkHandler****************************," + std::to_string(kVale)));
    }
    WalkServer server;
    logic()->JumpFromJiaYuancheng();
    press(*popup, "onClickMapDeliverLine3Btn:");
    press(*popup, "onClickMapDeliverPayBtn:");
    EXPECT_FALSE(popup->isVisible());
    // Opening put the line back to 1 and the third button then changed it, so the byte 3 proves
    // that the payment uses the selected line.
    EXPECT_EQ(server.bodies(10133),
              std::vector<std::string>{GameServerPeer::int32(kVale) + std::string(1, '\x03')});
}

TEST_F(MapWindowTest, ThePaidLinePopupWithoutItsLayoutOpensNothing) {
    // Closing is called while no popup has been made yet and has to cope with that.
    logic()->onClickButtonCallBack_MapDeliverCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    // The copy in the temporary folder is removed before the first opening, the moment when the
    // layout is read. After a failed load the pointer stays null.
    std::remove((temp.path() + "/package/20130603/Files/Map/UIMapDeliver.ccbi").c_str());
    engine::LogCapture log;
    logic()->JumpFromJiaYuancheng();
    EXPECT_EQ(logic()->getDeliver(), nullptr);
    EXPECT_TRUE(log.contains("UIMapDeliver.ccbi did not load"));
}

TEST_F(MapWindowTest, TheLineOfferCountsDownAndChangesTheMapThroughThePortalAroundThePlayer) {
    // The area is a square reaching 3 cells to each side, borders included. (13, 13) is 3 away on
    // both axes and counts as inside, although its straight distance is above 4; (14, 10) is 4
    // away on one axis and is outside.
    const struct {
        int x, y;
        bool inside;
    } squares[] = {{13, 13, true}, {7, 7, true}, {14, 10, false}, {10, 6, false}, {10, 10, true}};
    for (const auto& c : squares)
        EXPECT_EQ(UIMapDeliver1::inPortalSquare(c.x, c.y, engine::Point(10, 10)), c.inside)
            << c.x << "," << c.y;

    player->setPosition(map->convertNetPointToLocalPoint(engine::Point(10, 10)));
    // The portal is chosen by the player's cell, so the test stops here if the conversion to a
    // position and back does not return (10, 10).
    ASSERT_EQ(map->getPlayerNetPoint(), engine::Point(10, 10));
    WalkServer server;
    hud->showUIMapDeliver1(3);
    auto* popup = dynamic_cast<UIMapDeliver1*>(hud->getHostedWindow("UIMapDeliver1"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_NE(popup->getSelected(), nullptr);
    EXPECT_EQ(popup->getSelected(), popup->getLineButton(3));
    // A selected line is recognised by its normal-state background, which is swapped for the
    // highlighted frame added in SetUp.
    EXPECT_TRUE(popup->getLineButton(3)
                    ->getBackgroundSpriteForState(engine::kControlStateNormal)
                    ->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(
                        "ui_CommonButton_02_h.png")));
    EXPECT_EQ(DataManager::getInstance()->m_pMapTransportData->m_nLine, 3);
    EXPECT_EQ(popup->getCountdown()->getString(), "15");
    // After 14.5 seconds fourteen ticks have passed, so the label shows 1 and nothing has been
    // sent. The next second contains the fifteenth tick, which hides the popup and sends the
    // request.
    frames.advance(14.5, kStep);
    EXPECT_TRUE(server.bodies(10051).empty());
    EXPECT_EQ(popup->getCountdown()->getString(), "1");
    frames.advance(1.0, kStep);
    EXPECT_FALSE(popup->isVisible());
    // Portal (13, 7) holds the player at (10, 10); the line is the offered one.
    EXPECT_EQ(server.bodies(10051),
              std::vector<std::string>{GameServerPeer::int16(13) + GameServerPeer::int16(7) +
                                       std::string(1, '\x03')});

    // Closing stops the count; lines outside 1 to 6 highlight nothing and go as they are.
    hud->showUIMapDeliver1(7);
    EXPECT_EQ(popup->getSelected(), nullptr);
    popup->onClickButtonCallBack_MapDeliverCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    // Sixteen seconds are longer than a whole count, so a timer that survived the closing would
    // have sent a second request by now.
    frames.advance(16, kStep);
    EXPECT_EQ(server.bodies(10051).size(), 1u);
    hud->showUIMapDeliver1(0);
    EXPECT_EQ(popup->getSelected(), nullptr);
    // The enter button sends at once, without waiting for the count. The last byte of the new
    // request is the line, here 0.
    popup->onClickButtonCallBack_MapDeliverInBtn(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_EQ(server.bodies(10051).size(), 2u);
    EXPECT_EQ(server.bodies(10051)[1].back(), '\x00');
}
