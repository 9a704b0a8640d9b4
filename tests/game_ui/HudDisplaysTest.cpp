// The HUD's timed displays and lists: the tip icons and their presses, the
// two paced drains, the drop message and the drop notices, the team rows and
// the dungeon count panel with its timer and count-down.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Packets/Goods/GCDropGood.h"
#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "UiFixture.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/StaticVariable.h"
#include "data/cimelia/CimeliaData.h"
#include "data/map/DropData.h"
#include "data/task/TaskData.h"
#include "data/team/TeamInformationData.h"
#include "data/tip/BaseTipItem.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/jni/Jni.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "game_events/LoopbackNet.h"
#include "manager/map/GameMap.h"
#include "manager/ui/UIInstanceCount.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainTaskTrack.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/drop/UIDropLogic.h"
#include "manager/ui/uimain/drop/UIItemDrop.h"
#include "manager/ui/uimain/duel/UIDuelTips.h"
#include "support/HudLayout.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"
#include "support/jvm/JvmHarness.h"

namespace {

using testsupport::GameServerPeer;
using testsupport::HostStandIn;
using Param = Events::EVENTPARAM;

// Builds the bytes the loopback server is expected to have received: the id and body as a payload,
// wrapped in the frame. With the default empty body this is a message made of its id alone.
std::string message(int id, const std::string& body = "") {
    return GameServerPeer::frame(GameServerPeer::payload(id, body));
}

// Borrows the payload encoder: with an empty body what is left is the number itself, in the same
// encoding as a message id. The result is joined to a body and not framed, since message() does
// the framing.
std::string int32(int value) {
    return GameServerPeer::payload(value, "");
}

// The NPC dialog the drains look at: a plain window under its layout name.
class DialogWindow : public TestWindow {
public:
    UI_LAYOUT_CREATOR(DialogWindow)
};
UI_LAYOUT_LOADER(DialogWindow, engine::LayerLoader)
UI_LAYOUT_CREATE(DialogWindow)

// Records the events it hears with their payloads.
class Heard : public engine::Ref {
public:
    struct Event {
        int id;
        Param param;
    };
    // Stores a copy of the payload, so a test can read it after the raising call has returned. An
    // event raised without a payload is recorded with a default one, so the number of events still
    // comes out right.
    int hear(Events::EventInfo& info) {
        events.push_back({static_cast<int>(info.eventID), info.executeParam ? *info.executeParam : Param()});
        return 1;
    }
    // Registers this object for the given event ids. The registrations last until
    // DelCallbackEventByObject, which TearDown calls while the object is still alive.
    void listen(std::initializer_list<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(&Heard::hear));
    }
    std::vector<Event> events;
};

// The HUD's own nodes, named as the HUD's members ask for them. The CCBFile node at the end pulls
// in the dungeon count panel from the file SetUp writes from kInstanceCount. The expected tip
// positions rest on 1280 by 720: 640 is half the width and 216 is 0.3 of the height.
const char kHudWithPanels[] = R"(
node UIMain_0316
  size contentSize 1280 720
  node CCLayer root teamlayer
    node CCLabelTTF root theteam1
    node CCLabelTTF root theteam2
    node CCLabelTTF root theteam3
    node CCSprite root theteam_hp1_back
    node CCSprite root theteam_hp2_back
    node CCSprite root theteam_hp3_back
    node CCSprite root theteam_hp1
    node CCSprite root theteam_hp2
    node CCSprite root theteam_hp3
    node CCSprite root FarawayIcon01
    node CCSprite root FarawayIcon02
    node CCSprite root FarawayIcon03
  node CCScrollView root tasklayer
    size contentSize 300 200
  node CCLayer root autofindwabaolayer
    node CCSpriteButton root autofindwabaobtn
    node CCSpriteButton root autofindwabaoclosebtn
  node CCSpriteButton root InstanceSpreadBtn
  node CCBFile root InstanceCount
    file ccbFile "20130603/Files/Main/UIInstanceCount.ccbi"
)";

// The count panel keeps one node for each of its modes. setIsInstanceUI(1) shows InstanceNode and
// setIsInstanceUI(12) shows DDDXNode, each with its own labels, so the tests read a different pair
// of texts in each mode.
const char kInstanceCount[] = R"(
node UIInstanceCount
  node CCLabelTTF root UIInstanceCountTxt03
  node CCLabelTTF root UIInstanceCountTxt05
  node CCNode root InstanceNode
  node CCNode root FactionWarNode
  node CCNode root DDDXNode
  node CCLabelTTF root DDDXTxt03
  node CCLabelTTF root DDDXTxt05
)";

// The width of 100 is the distance between two tip icons in the row, so changing it moves the x
// positions the tip tests expect.
const char kTipLayout[] = "node CCLayer\n  size contentSize 100 50\n";

class HudDisplaysTest : public UiTest {
protected:
    // Layout files are written before runGameScene, because the scene loads the HUD and the panel
    // nested in it from them. The ASSERTs on hud and logic stop a test at once where the helpers
    // below would follow a null pointer.
    void SetUp() override {
        UiTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        testsupport::writeHudLayout(temp, kHudWithPanels);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Main/UIInstanceCount.ccbi",
                                       kInstanceCount);
        // The tips share one plain layout, so the icons have equal widths and a place in the row
        // can be worked out from its number alone.
        for (const char* tip :
             {"SpecialTips/SendFlowerTips", "SpecialTips/TreasureHuntTips", "Main/UIFactionWarStart",
              "SpecialTips/BPMJTips", "SpecialTips/ZMTTips", "Main/SkillLvupTipicon", "Main/MailTipicon",
              "SpecialTips/BOSSTips", "SpecialTips/DDDXTips", "SpecialTips/TGCFTips", "SpecialTips/YWBQTips",
              "SpecialTips/GRHSTips"})
            testsupport::writeLayoutSource(temp, std::string("package/20130603/Files/") + tip + ".ccbi",
                                           kTipLayout);
        hud = runGameScene();
        ASSERT_NE(hud, nullptr);
        logic = hud->getUIMainLogic();
        ASSERT_NE(logic, nullptr);
        // The fixture holds the reference that new gives, and TearDown releases it.
        heard = new Heard;
    }
    // Listeners are unregistered before the release, so an event raised during the rest of the
    // teardown cannot reach a freed object. The server goes next, and the base fixture is torn
    // down last.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(heard);
        heard->release();
        net.reset();
        UiTest::TearDown();
    }

    // Starts the server on the first call and hands back the same one afterwards. A test that
    // checks sent messages calls this before the action, so that the server is there when the
    // message goes out.
    LoopbackGameServer& server() {
        if (!net)
            net = std::make_unique<LoopbackGameServer>();
        return *net;
    }
    // Frames with the event system's pass of each (windows join the UI stack there).
    void step(float seconds) {
        // Half a frame is added before the cast cuts off the fraction, so a product just under a
        // whole number does not lose a frame: 0.2 s gives 12.5, cut to 12 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            frames.step(1.0f / 60);
            tick();
        }
    }

    // A pending tip of the kind, then the icons drawn anew.
    void addTip(int kind) {
        // Kind 20040 needs its own item class. The cast gives both branches of the conditional a
        // common pointer type.
        engine::RefPtr<BaseTipItem> tip(kind == 20040 ? static_cast<BaseTipItem*>(new FlowerTipItem)
                                                      : new CommonTipItem);
        // Drops the reference that new gave. The RefPtr keeps its own until the end of this
        // helper, and after that the item lives through the tip list.
        tip->release();
        tip->setTipType(kind);
        state().addTipIconItem(tip.get());
        logic->updateTipIcon();
    }
    engine::Node* icons() { return hud->getTipIconNode(); }
    // An icon is found under kind plus index and its pressable child under the index alone: the
    // second flower tip is icon 20041 with a child tagged 1. The result is null when the icon is
    // not on screen.
    engine::Node* button(int kind, int index) {
        engine::Node* icon = logic->getTipIcon(kind + index);
        return icon ? icon->getChildByTag(index) : nullptr;
    }
    // Calls the press handler directly, without a touch passing through the scene. The ASSERT
    // leaves only this helper, so after a missing button the calling test goes on with its own
    // checks.
    void press(int kind, int index) {
        engine::Node* pressed = button(kind, index);
        ASSERT_NE(pressed, nullptr) << kind << " " << index;
        logic->onClickTipIcon(pressed, engine::kControlEventTouchDown);
    }

    // The NPC dialog and the guide layer, hidden, as the drains need them.
    void makeDialogs() {
        // The loader and both layout files have to be in place before initInterfaceState and
        // initOthers, after which the two windows are expected to exist.
        CCBLoader::GetMe()->getNodeLoaderLibrary()->registerNodeLoader("UINPCFunction",
                                                                       DialogWindowLoader::loader());
        testsupport::writeLayoutSource(temp, "package/20130603/Files/NPCFunction/UINPCFunction.ccbi",
                                       "node UINPCFunction\n");
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Guide/UIGuide.ccbi", "node CCLayer\n");
        logic->initInterfaceState();
        logic->initOthers();
        ASSERT_NE(logic->getUINPCFunction(), nullptr);
        ASSERT_NE(logic->getUIGuideLayer(), nullptr);
        // The guide layer is hidden by hand, because a visible one would hold the drains back and
        // the calls counted by the test would do nothing.
        logic->getUIGuideLayer()->setVisible(false);
    }

    // A borrowed pointer: the HUD owns the panel. It is null if the nested layout did not load,
    // which the dungeon timer test checks first.
    UIInstanceCount* panel() const { return hud->m_pInstanceCount.get(); }
    // A missing node, or one that is not a label, gives a text no panel shows, so the comparison
    // fails with a readable value. The panel itself must exist.
    std::string panelText(const char* name) const {
        auto* label = dynamic_cast<engine::LabelTTF*>(panel()->getMember(name));
        return label ? label->getString() : "<none>";
    }

    // Members are listed in the order of these calls, which is also the order of the rows the team
    // test expects. A maxHp of 0 stands for a member whose maximum is not known yet.
    static void addMember(int roleId, const std::string& name, int hp, int maxHp, bool near) {
        engine::RefPtr<TeamItem> member(TeamItem::create());
        member->m_nRoleID = roleId;
        member->m_strName = name;
        member->m_nHp = hp;
        member->m_nMaxHp = maxHp;
        member->m_bNear = near;
        state().getTeamData()->addTeamItem(member.get());
    }

    // The HUD and its logic are borrowed from the running scene. Of the raw pointers here, the
    // fixture releases only heard.
    UIMain_0316* hud = nullptr;
    UIMainLogic* logic = nullptr;
    Heard* heard = nullptr;
    // Null until a test calls server(), so a test without network traffic starts no server.
    std::unique_ptr<LoopbackGameServer> net;
};

} // namespace

TEST_F(HudDisplaysTest, DrawsAtMostFiveTipIconsAndSlidesTheRestInWhenOneCloses) {
    // Six kinds, one more than the row has room for, so 20130 as the last has to wait.
    const int kinds[] = {20070, 20080, 20090, 20100, 20110, 20130};
    for (int kind : kinds)
        addTip(kind);
    EXPECT_EQ(icons()->getChildrenCount(), 5u);
    // The sixth tip has no icon yet, though its item is in the list, as the count of six further
    // down shows.
    EXPECT_EQ(logic->getTipIcon(20130), nullptr);
    // One second is enough for the sliding icons to come to rest, so the positions read next are
    // final.
    step(1.0f);
    // Icon i sits one icon width left of the screen's centre per place, at 0.3 of the height.
    for (int i = 0; i < 5; ++i) {
        engine::Node* icon = logic->getTipIcon(kinds[i]);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_FLOAT_EQ(icon->getPosition().x, 640.0f - 100.0f * i) << i;
        EXPECT_FLOAT_EQ(icon->getPosition().y, 216.0f) << i;
    }
    // A second guild-war start updates its icon instead of adding one.
    addTip(20070);
    EXPECT_EQ(icons()->getChildrenCount(), 5u);
    // Six and not seven: the repeated 20070 did not get a second item, and 20130 counts although
    // it has no icon.
    EXPECT_EQ(state().getTipIconItemList()->count(), 6u);

    logic->closeTipIcon(button(20080, 0));
    EXPECT_EQ(icons()->getChildrenCount(), 5u);
    ASSERT_NE(logic->getTipIcon(20130), nullptr);
    step(1.0f);
    // With 20080 closed, 20090 moves from place 2 to place 1, 640 - 100 = 540. 20130 comes in at
    // place 4, 640 - 400 = 240.
    EXPECT_FLOAT_EQ(logic->getTipIcon(20090)->getPosition().x, 540.0f);
    EXPECT_FLOAT_EQ(logic->getTipIcon(20130)->getPosition().x, 240.0f);
}

TEST_F(HudDisplaysTest, ClosingTheMiddleFlowerTipRenumbersTheOthers) {
    for (int i = 0; i < 3; ++i)
        addTip(20040);
    step(1.0f);
    // Takes out the second of three flower tips. The third then goes from index 2 to 1, and its
    // icon from tag 20042 to 20041.
    logic->closeTipIcon(button(20040, 1));
    engine::Array* list = state().getTipIconItemList();
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(dynamic_cast<BaseTipItem*>(list->objectAtIndex(0))->getIndex(), 0);
    EXPECT_EQ(dynamic_cast<BaseTipItem*>(list->objectAtIndex(1))->getIndex(), 1);
    ASSERT_NE(button(20040, 0), nullptr);
    // This looks up both tags: icon 20041 and in it a child tagged 1. If the renumbering changed
    // only the icon, the child would still carry 2 and the lookup would give null.
    ASSERT_NE(button(20040, 1), nullptr);
    EXPECT_EQ(logic->getTipIcon(20042), nullptr);
    step(1.0f);
    EXPECT_FLOAT_EQ(logic->getTipIcon(20041)->getPosition().x, 540.0f); // slid right into place 1
}

TEST_F(HudDisplaysTest, TipIconsCloseWhenTheirTimeIsUpAndCountDownOncePerTick) {
    addTip(20100);
    // A borrowed pointer into the tip list. It must not be used once the icon has closed, since
    // the item leaves the list then.
    BaseTipItem* item = state().getTipIconItem(20100, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTime(), 30);
    logic->updateTipIconTimer();
    EXPECT_EQ(item->getTime(), 29);
    item->setTime(0);
    // The count-down stops at 0 and does not run on to -1. The tick alone does not close the icon
    // here; the redraw below does.
    logic->updateTipIconTimer();
    EXPECT_EQ(item->getTime(), 0);
    // A redraw while no time is left closes the icon on the next frame.
    logic->updateTipIcon();
    // Two frames, because the closing is put off to the frame after the redraw.
    step(2.0f / 60);
    EXPECT_EQ(icons()->getChildrenCount(), 0u);
    EXPECT_EQ(state().getTipIconItemList()->count(), 0u);
}

TEST_F(HudDisplaysTest, APressActsByKindAndClosesTheIcon) {
    heard->listen({323, 392, 411, 369});
    // One kind of tip with the event its press raises. slot is the index in nParam1 where value is
    // expected; -1 means that the payload is not checked.
    struct Case {
        int kind;
        int event;
        int slot;
        int value;
    };
    const Case cases[] = {
        {20100, 323, -1, 0}, {20110, 392, 1, 3},   {20130, 411, 0, 406},
        {20140, 369, -1, 0}, {20150, 411, 0, 410}, {20160, 411, 0, 410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Empties the record, so the count of one below speaks for this press alone.
        heard->events.clear();
        addTip(c.kind);
        press(c.kind, 0);
        ASSERT_EQ(heard->events.size(), 1u);
        EXPECT_EQ(heard->events[0].id, c.event);
        if (c.slot >= 0) {
            EXPECT_EQ(heard->events[0].param.nParam1[c.slot], c.value);
        }
        // The icon and the list item have to go together. An item left behind would be drawn again
        // by the next addTip, which redraws the whole row.
        EXPECT_EQ(logic->getTipIcon(c.kind), nullptr);
        EXPECT_EQ(state().getTipIconItem(c.kind, 0), nullptr);
    }
    // The escort tip walks to the escort's NPC.
    {
        engine::LogCapture log;
        addTip(20170);
        press(20170, 0);
        // The link starts with x, y and the scene, in the same order as in the treasure walk: 82,
        // 97 in scene 20223.
        EXPECT_TRUE(log.contains("linkHandler****************************,82__97__20223__1080"));
        EXPECT_EQ(logic->getTipIcon(20170), nullptr);
    }
    // An icon whose item has gone does nothing when pressed.
    addTip(20100);
    // Takes the item out of the list without a redraw, so the icon stays on screen with nothing
    // behind it.
    state().removeTipIconItem(20100, 0);
    heard->events.clear();
    press(20100, 0);
    EXPECT_TRUE(heard->events.empty());
    EXPECT_NE(logic->getTipIcon(20100), nullptr);
}

TEST_F(HudDisplaysTest, TheTreasureTipUsesTheTreasureMapInUse) {
    DigTreasureData* dig = state().m_pDigTreasureData.get();
    dig->m_nItemID = 4242;
    dig->m_nBagIndex = 7;
    // The server has to be up before the press, which sends its message straight away.
    server();
    addTip(20060);
    press(20060, 0);
    // The body is the item id followed by the bag index 7 in two bytes, high byte first. The
    // length 2 must be given, because the text begins with a zero byte and would otherwise be read
    // as empty.
    EXPECT_EQ(server().frames(),
              std::vector<std::string>({message(11201, int32(4242) + std::string("\x00\x07", 2))}));
}

TEST_F(HudDisplaysTest, DrainsActOnEveryTwelfthCallAndWaitForTheirWindows) {
    makeDialogs();
    heard->listen({242});
    engine::Array* drops = state().getDropData();
    // Queues a drop at (-2, -2), a point off the map, so no flight on the map comes into play and
    // only the queue's count matters.
    auto queueDrop = [&] {
        engine::RefPtr<DropData> drop(DropData::create());
        drop->m_nDropID = 3;
        drop->m_nGoodsID = 1001;
        drop->m_pos = engine::Point(-2, -2);
        drops->addObject(drop.get());
    };
    queueDrop();
    state().getAchieveData()->addObject(engine::Integer::create(5107));
    // The two drains are called in turn. A counter shared between them would reach twelve in the
    // sixth round, so nothing having happened after eleven rounds shows that each keeps its own.
    for (int call = 1; call <= 11; ++call) {
        logic->updateDrop();
        logic->updateAchieve();
    }
    EXPECT_EQ(drops->count(), 1u);
    EXPECT_TRUE(heard->events.empty());
    logic->updateDrop();
    logic->updateAchieve();
    EXPECT_EQ(drops->count(), 0u);
    ASSERT_EQ(heard->events.size(), 1u);
    EXPECT_EQ(heard->events[0].id, 242);
    // The achievement taken from the queue travels as the first number of the event.
    EXPECT_EQ(heard->events[0].param.nParam1[0], 5107);

    // The guide's cover, or the NPC dialog shown, hold the drops back.
    queueDrop();
    state().guideCoverShown = true;
    // Twenty-four calls hold two full periods of twelve, so acting calls fall among them wherever
    // the counter stood before.
    for (int call = 0; call < 24; ++call)
        logic->updateDrop();
    EXPECT_EQ(drops->count(), 1u);
    // The cover is cleared before the dialog is shown, so in the second half the dialog alone
    // accounts for the waiting.
    state().guideCoverShown = false;
    logic->getUINPCFunction()->setVisible(true);
    for (int call = 0; call < 24; ++call)
        logic->updateDrop();
    EXPECT_EQ(drops->count(), 1u);
}

TEST_F(HudDisplaysTest, TheDropMessageReadsItsCountedEntriesAndLooksUpOnlyGoods) {
    Packets::GCDropGood packet;
    // An entry's fields are the goods id, x, y, the drop id and the value. A negative id marks
    // something other than goods: -1 and -2 are not looked up in the database.
    packet.m_list.m_entries = {{-1, 3, 4, 50, 1}, {1001, 10, 20, 2, 9}, {-2, 0, 0, 7, 0}};
    // One byte for the count and 14 for an entry: 43 bytes for these three.
    EXPECT_EQ(packet.GetPacketSize(), 1 + 14 * 3);
    // The goods row has to exist before the handler runs, because the handler fills in name and
    // icon while it reads the entries.
    packageDb(
        "INSERT INTO t_goodmodel VALUES (1001, 'sword_x', 'desc', 'use', 'Use it', 3, 2, 1, 11, 12, 13, "
        "14, 15, 16, 4, 17, 18, 19, 0, 0, 0, 0, '2030-01-01', 'Sword_blue', 'A sword', 3);");
    EXPECT_EQ(Packets::GCDropGoodHandler::ExecuteHandler(&packet), 0);
    engine::Array* drops = state().getDropData();
    ASSERT_EQ(drops->count(), 3u);
    auto* spirit = dynamic_cast<DropData*>(drops->objectAtIndex(0));
    auto* goods = dynamic_cast<DropData*>(drops->objectAtIndex(1));
    EXPECT_EQ(spirit->m_nGoodsID, -1);
    EXPECT_EQ(spirit->m_nDropID, 50);
    // Without a lookup the name and the icon stay empty, while the drop id and the other numbers
    // are still taken over.
    EXPECT_TRUE(spirit->m_strName.empty());
    EXPECT_TRUE(spirit->m_strIcon.empty());
    EXPECT_EQ(goods->m_nDropID, 2);
    EXPECT_EQ(goods->m_pos.x, 10);
    EXPECT_EQ(goods->m_pos.y, 20);
    EXPECT_EQ(goods->m_nValue, 9);
    int icon = 0;
    std::string name;
    // The expected name and icon come from the same query the game offers, so the check does not
    // depend on which column supplies them. The test for an empty name keeps two empty strings
    // from passing as a match.
    db().queryGood(1001, icon, name);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(goods->m_strName, name);
    EXPECT_EQ(goods->m_strIcon, "images/icon1/" + std::to_string(icon) + "-09_0_00_00_00_0_0_1_0.png");
}

namespace {
// The drop notice window under its layout name, 200 x 240 so that three fit
// the 720-point screen.
const char kItemDrop[] = R"(
node UIItemDrop
  size contentSize 200 240
  node CCSprite root UIItemDropIcon
  node CCLabelTTF root UIItemDropName
  node CCLabelTTF root UIItemDropNum
)";
} // namespace

class DropNoticeTest : public HudDisplaysTest {
protected:
    // The base fixture goes first, because it supplies the temporary directory and logic. The
    // notice layout is written before any drop is added, so it is there when the first notice is
    // built.
    void SetUp() override {
        HudDisplaysTest::SetUp();
        testsupport::writeLayoutSource(temp, std::string("package/") + UIItemDrop::kLayoutFile, kItemDrop);
        drops = logic->getUIDropLogic();
        ASSERT_NE(drops, nullptr);
    }
    // The amount doubles as the mark of a record: shown() reads it back from the notice, so the
    // tests can tell which drop is on screen.
    void drop(int amount, int kind, const engine::Point& at, int order) {
        drops->addDrop(amount, "item" + std::to_string(amount), "", kind, at, 0, order);
    }
    // The amount the notice shows, or -1 without a notice.
    int shown() {
        tick();
        auto* notice = dynamic_cast<UIItemDrop*>(drops->getNotice());
        return notice && notice->getNum() ? std::stoi(notice->getNum()->getString()) : -1;
    }
    UIDropLogic* drops = nullptr;
};

TEST_F(DropNoticeTest, ShowsABatchNewestFirstForTheTimesOfTheirPlaces) {
    const engine::Point offMap(-2, -2);
    for (int order = 0; order < 3; ++order)
        drop(order, 1001, offMap, order);
    // The first drop is shown as soon as it arrives. The other two queue behind it and come newest
    // first, so the order on screen is 0, 2, 1.
    EXPECT_EQ(shown(), 0);
    // 720 / 240 = 3 notices fit the screen's height.
    EXPECT_EQ(drops->getLimit(), 3);
    // Centred across the screen: (1280 - 200) / 2 = 540.
    EXPECT_FLOAT_EQ(drops->getNotice()->getPosition().x, 540.0f);
    EXPECT_FLOAT_EQ(drops->getNotice()->getPosition().y, 20.0f);
    struct Step {
        float seconds;
        int amount;
    };
    // Each pair of steps brackets a change. Record 0 gives way between 1.9 and 2.1 s, so it stays
    // 2 s; record 2 goes between 3.4 and 3.6 s, so it stays 1.5 s. Record 1 has the same 1.5 s and
    // is gone between 4.9 and 5.1 s.
    for (const Step& s : {Step{1.9f, 0}, Step{0.2f, 2}, Step{1.3f, 2}, Step{0.2f, 1}, Step{1.3f, 1}}) {
        step(s.seconds);
        EXPECT_EQ(shown(), s.amount) << s.seconds;
    }
    step(0.2f);
    EXPECT_EQ(shown(), -1);
}

TEST_F(DropNoticeTest, ABatchBeyondTheLimitLosesItsOldestQueuedRecords) {
    for (int order = 0; order < 6; ++order)
        drop(order, 1001, engine::Point(-2, -2), order);
    // Record 0 is on screen at once and 1 to 5 wait. The oldest waiting one, 1, is discarded, and
    // the rest follow newest first: 5, 4, 3, 2.
    std::vector<int> seen = {shown()};
    // Looks every 0.1 s for ten seconds and notes changes only. A notice stays far longer than one
    // look, so none is missed between two of them.
    for (int i = 0; i < 100; ++i) {
        step(0.1f);
        if (shown() != seen.back())
            seen.push_back(shown());
    }
    seen.pop_back(); // the end of the chain
    EXPECT_EQ(seen, std::vector<int>({0, 5, 4, 3, 2}));
}

TEST_F(DropNoticeTest, ACurrencyDropRisesOnTheMapAndGivesNoNotice) {
    GameMap* map = GameMap::getInstance();
    ASSERT_NE(map, nullptr);
    // The map may already have children, so the carrier is found by the difference and as the last
    // child.
    const std::size_t before = map->getChildrenCount();
    drop(0, UIDropLogic::kTrueEssence, engine::Point(5, 5), 0);
    ASSERT_EQ(map->getChildrenCount(), before + 1);
    engine::Node* carrier = dynamic_cast<engine::Node*>(map->getChildren()->lastObject());
    ASSERT_EQ(carrier->getChildrenCount(), 1u);
    engine::Node* row = dynamic_cast<engine::Node*>(carrier->getChildren()->objectAtIndex(0));
    EXPECT_EQ(row->getChildrenCount(), 3u); // one digit 0, the plus, the unit
    EXPECT_FLOAT_EQ(row->getScaleX(), -1.0f);
    const float start = row->getPosition().y;
    // The row climbs about 25 points in the first second, with one point allowed for frame
    // rounding. By 2.1 s the carrier has taken itself off the map.
    step(1.0f);
    EXPECT_NEAR(row->getPosition().y, start + 25, 1.0f);
    step(1.1f);
    EXPECT_EQ(map->getChildrenCount(), before);
    EXPECT_EQ(shown(), -1);
    // The notice queue is checked as well as the screen: the currency drop must not merely wait
    // there for its turn.
    EXPECT_TRUE(drops->getQueue().empty());
    // The map is a shared object that outlives the fixture, so it is purged to give the next test
    // a fresh one.
    GameMap::purgeSharedGameMap();
}

TEST_F(HudDisplaysTest, TeamRowsShowTheOtherMembersAndSelectOnlyNearOnes) {
    // Makes the third member the player, who gets no row: the fourth, Cy, moves up into row 3.
    state().setPlayerID(30);
    addMember(10, "Ann", 50, 100, true);
    addMember(20, "Bo", 10, 0, false);
    addMember(30, "Me", 100, 100, true);
    addMember(40, "Cy", 30, 40, true);
    logic->initSpriteState(); // the rows' sprites become the health bars
    logic->refreshUITeam();
    const std::vector<std::string> names = {hud->m_ptheteam1->getString(), hud->m_ptheteam2->getString(),
                                            hud->m_ptheteam3->getString()};
    EXPECT_EQ(names, std::vector<std::string>({"Ann", "Bo", "Cy"}));
    // 50 of 100 gives 50 and 30 of 40 gives 75. A maximum of 0 has to give 0 and not lead to a
    // division by zero.
    EXPECT_EQ(logic->getTeamBarPercent(1), 50);
    EXPECT_EQ(logic->getTeamBarPercent(2), 0); // no maximum health yet
    EXPECT_EQ(logic->getTeamBarPercent(3), 75);
    // The bars drawn are the progress bars made from the rows' sprites.
    for (int row = 0; row < 3; ++row) {
        // The three team bars have consecutive numbers, so the row is added to the first one.
        engine::ProgressTimer* bar = logic->getCCProgressTimer(UIMainLogic::kBarTeam1 + row);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_FLOAT_EQ(bar->getPercentage(), static_cast<float>(logic->getTeamBarPercent(row + 1)));
    }
    // The far-away icon is the opposite of near: hidden for Ann and shown for Bo, who for the same
    // reason cannot be selected.
    EXPECT_FALSE(hud->m_pFarawayIcon01->isVisible());
    EXPECT_TRUE(hud->m_pFarawayIcon02->isVisible());
    ASSERT_NE(logic->teamRowMember(3), nullptr);
    EXPECT_EQ(logic->teamRowMember(3)->m_nRoleID, 40);
    EXPECT_EQ(logic->teamRowMember(2), nullptr); // far away

    // Fewer members hide the rows left over.
    state().getTeamData()->removeTeamItem(40);
    // Ann and the player are left, so one row stays and rows 2 and 3 have to empty.
    state().getTeamData()->removeTeamItem(20);
    logic->refreshUITeam();
    EXPECT_TRUE(hud->m_ptheteam1->isVisible());
    // Row 2 is checked node by node, because a row is made of separate nodes with no common parent
    // of its own that could be hidden at once.
    const std::vector<engine::Node*> hidden = {hud->m_ptheteam2.get(), hud->m_ptheteam_hp2.get(),
                                               hud->m_ptheteam_hp2_back.get(), hud->m_pFarawayIcon02.get(),
                                               hud->m_ptheteam3.get()};
    for (engine::Node* node : hidden)
        EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(logic->getCCProgressTimer(UIMainLogic::kBarTeam1)->isVisible());
    EXPECT_FALSE(logic->getCCProgressTimer(UIMainLogic::kBarTeam2)->isVisible());
    EXPECT_FALSE(logic->getCCProgressTimer(UIMainLogic::kBarTeam3)->isVisible());
    // Null again, but now because the row has no member and not because the member is far away.
    EXPECT_EQ(logic->teamRowMember(2), nullptr);
}

TEST_F(HudDisplaysTest, StoppingTheTreasureWalkActsOnlyWhileAWalkIsActive) {
    DigTreasureData* dig = state().m_pDigTreasureData.get();
    // The walk goes to the stored spot with no target, the arrival not yet reached.
    dig->m_nSceneID = 20223;
    dig->m_nPosX = 31;
    dig->m_nPosY = 42;
    // The flag is 1 before the walk, and the check after it shows that starting the walk sets it
    // back to 0.
    dig->m_nFlag = 1;
    {
        engine::LogCapture log;
        logic->onClickButtonCallBack_autofindwabaobtn(nullptr, 0);
        // The fields are x, y, scene and target. With no target the last one is 2147483647, the
        // largest int.
        EXPECT_TRUE(log.contains("linkHandler****************************,31__42__20223__2147483647"));
    }
    EXPECT_EQ(dig->m_nFlag, 0);
    // Scene 0 is how the data says that no walk is active. The layer is shown by hand next, so
    // that a close press hiding it would be noticed.
    dig->m_nSceneID = 0;
    hud->m_pautofindwabaolayer->setVisible(true);
    // No target: nothing to stop.
    logic->onClickButtonCallBack_autofindwabaoclosebtn(nullptr, 0);
    EXPECT_TRUE(hud->m_pautofindwabaolayer->isVisible());
    EXPECT_TRUE(hud->m_pautofindwabaobtn->isEnabled());
    // With a scene set, the same press now clears the walk, hides the layer and disables both
    // buttons.
    dig->m_nSceneID = 20223;
    logic->onClickButtonCallBack_autofindwabaoclosebtn(nullptr, 0);
    EXPECT_EQ(dig->m_nSceneID, 0);
    EXPECT_FALSE(hud->m_pautofindwabaolayer->isVisible());
    EXPECT_FALSE(hud->m_pautofindwabaobtn->isEnabled());
    EXPECT_FALSE(hud->m_pautofindwabaoclosebtn->isEnabled());
}

TEST_F(HudDisplaysTest, TheRewardIconFliesDownAndShrinks) {
    engine::Sprite* icon = engine::Sprite::create();
    ASSERT_NE(icon, nullptr);
    icon->setContentSize(engine::Size(40, 30));
    logic->npcTaskRewardAnimation(icon);
    // The call itself puts the icon into the HUD, so the sprite is passed in without a parent. As
    // a child it stays alive for the checks after the flight.
    EXPECT_EQ(icon->getParent(), hud);
    step(0.4f);
    // Its x goes to half the logical height, as the flight was laid out.
    EXPECT_FLOAT_EQ(icon->getPosition().x, 360.0f);
    EXPECT_FLOAT_EQ(icon->getPosition().y, -30.0f);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
}

TEST_F(HudDisplaysTest, TheDungeonTimerCountsFromTheHeldValueAndStopsAfterTheReward) {
    ASSERT_NE(panel(), nullptr);
    logic->setIsInstanceUI(1);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(panel()->getMember("InstanceNode")->isVisible());
    EXPECT_FALSE(panel()->getMember("DDDXNode")->isVisible());
    logic->refreshInstancTime(100, 4);
    logic->refreshInstancTime(1790, 5);
    // A refresh first draws a tick from the value it held and then takes the new one. The second
    // call therefore still counts from 100: 1800 - (100 + 1) = 1699 s, which is 28:19.
    EXPECT_EQ(panelText("UIInstanceCountTxt05"), "28:19"); // the tick still counts the value held
    EXPECT_EQ(panelText("UIInstanceCountTxt03"), "5");
    step(1.0f);
    // The next tick uses the 1790 now held: 1800 - (1790 + 1) = 9 s.
    EXPECT_EQ(panelText("UIInstanceCountTxt05"), "00:09");
    // Twelve seconds is more than the nine left. The clock stops at 00:00 and does not go
    // negative, while its repeating action keeps running.
    step(12.0f);
    EXPECT_EQ(panelText("UIInstanceCountTxt05"), "00:00");
    EXPECT_TRUE(panel()->numberOfRunningActions() > 0);

    // The reward does not halt the action in the call itself; it is looked for one second later,
    // after a further tick.
    logic->showInstanceReward(1, 2);
    step(1.0f);
    EXPECT_EQ(panel()->numberOfRunningActions(), 0u);
    // After the reward a refresh still writes the first text, but it neither moves the clock nor
    // starts the action again.
    logic->refreshInstancTime(10, 6);
    EXPECT_EQ(panelText("UIInstanceCountTxt03"), "6");
    EXPECT_EQ(panelText("UIInstanceCountTxt05"), "00:00");
    EXPECT_EQ(panel()->numberOfRunningActions(), 0u);

    // The second number is shown as what is left of 100: 100 - 40 = 60.
    logic->refreshInstancBoshu(3, 40);
    EXPECT_EQ(panelText("UIInstanceCountTxt03"), "3");
    EXPECT_EQ(panelText("UIInstanceCountTxt05"), "60/100");
}

TEST_F(HudDisplaysTest, TheSingleRoadDuelCountsDownFromItsRemainingTime) {
    logic->setIsInstanceUI(12);
    // The second argument is the time left. 1700 of 1800 means 100 s gone, and that is the value
    // held for the next tick.
    logic->refreshDDDX(2, 1700);
    EXPECT_EQ(panelText("DDDXTxt03"), "2");
    // Nothing was held before this call, so the first text is 1800 - 1 = 1799 s, or 29:59.
    EXPECT_EQ(panelText("DDDXTxt05"), "29:59"); // the tick still counts the value held
    step(1.0f);
    EXPECT_EQ(panelText("DDDXTxt05"), "28:19"); // 1800 - (100 elapsed + 1)
}

TEST_F(HudDisplaysTest, TheDuelPanelMessageRunsTheClockForTheRestOfItsPeriod) {
    logic->setIsInstanceUI(12);
    Packets::GCDaDaoDuXing message;
    message.m_nValue = 3;
    // The message carries the time gone, unlike refreshDDDX, which is given the time left: 1800 -
    // 1790 = 10 s.
    message.m_nElapsed = 1790;
    EXPECT_EQ(Packets::GCDaDaoDuXingHandler::ExecuteHandler(&message), 0);
    EXPECT_EQ(panelText("DDDXTxt03"), "3");
    step(1.0f);
    EXPECT_EQ(panelText("DDDXTxt05"), "00:09"); // 10 s left, one of them gone
}

TEST_F(HudDisplaysTest, FoldingThePanelTwiceRestoresIt) {
    logic->setIsInstanceUI(12);
    EXPECT_TRUE(panel()->getMember("DDDXNode")->isVisible());
    // The scale is read from the button, so the check holds for any size the layout gives it.
    // Folding turns its sign and unfolding turns it back.
    const float arrow = hud->m_pInstanceSpreadBtn->getScale();
    logic->onClickButtonCallBack_InstanceSpreadBtn(nullptr, 0);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FLOAT_EQ(hud->m_pInstanceSpreadBtn->getScale(), -arrow);
    logic->onClickButtonCallBack_InstanceSpreadBtn(nullptr, 0);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FLOAT_EQ(hud->m_pInstanceSpreadBtn->getScale(), arrow);
    // Mode 0 hides the panel and the fold button together, so no arrow is left without a panel to
    // unfold.
    logic->setIsInstanceUI(0);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(hud->m_pInstanceSpreadBtn->isVisible());
}

TEST_F(HudDisplaysTest, TheSoloCountDownSendsTheTreasureOfTypeOneAfterThreeSeconds) {
    server();
    // Without a treasure of type 1 the run starts with 0.
    logic->showInstanceCutDown();
    step(3.1f);
    // The server keeps all the frames it has received, so the later comparison lists this message
    // again before the new one.
    EXPECT_EQ(server().frames(), std::vector<std::string>({message(10737, int32(0))}));
    engine::RefPtr<CimeliaItem> treasure(CimeliaItem::create());
    treasure->set_id(77);
    // The type is what the count-down searches by; the id, 77, is what it then sends.
    treasure->set_type(1);
    state().m_pCimeliaData->addCimeliaToDict(treasure.get());
    state().setInstanceGuide(true);
    logic->showInstanceCutDown();
    // Together with the next step this places the sending between 2.9 and 3.1 s after the start.
    // The single frame counted here is the one from the first run.
    step(2.9f);
    EXPECT_EQ(server().frames().size(), 1u);
    step(0.2f);
    EXPECT_EQ(server().frames(),
              std::vector<std::string>({message(10737, int32(0)), message(10737, int32(77))}));
    // The guide flag set above is cleared by the time the run has begun.
    EXPECT_FALSE(state().getInstanceGuide());
}

TEST_F(HudDisplaysTest, TheGameplayGuidesOpenTheGameplayWindowAndCloseIt) {
    testsupport::writeStandinLayout(temp, "Gameplay/UIGameplay");
    // Without this the logic does not listen for event 411 and the events raised below would open
    // nothing.
    logic->registerEvent();
    // 406 and 410 are also the values that pressing tips 20130, 20150 and 20160 sends with the
    // same event.
    for (int guide : {405, 406, 409, 410}) {
        SCOPED_TRACE(guide);
        Param param;
        param.nParam1[0] = guide;
        Events::EventInterface::ExecuteCallbackEvent(411, &param);
        UIBaseLayer* window = logic->getHostedWindow("UIGameplay");
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        logic->guideCloseGamePlay();
        EXPECT_EQ(logic->getHostedWindow("UIGameplay"), nullptr);
        // Empties the pool, which a running frame loop would otherwise do, so nothing of the
        // closed window is left waiting in it when the next guide opens the window again.
        engine::AutoreleasePool::instance().drain();
    }
}

TEST_F(HudDisplaysTest, AFailedRunIsGivenUpFromEitherButtonAndTheArenaIsLeft) {
    // The box is built from these layouts, so they are written before the first showInstanceFail.
    testsupport::writeTipsLayouts(temp);
    server();
    logic->showInstanceFail();
    UITips1* box = UITips1::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    box->onClickButtonCallBack_Tips1Btn1(nullptr, engine::kControlEventTouchUpInside);
    logic->showInstanceFail();
    // The box is asked for again and not taken from the pointer above, which belongs to the first
    // showing.
    UITips1::getShared()->onClickButtonCallBack_Tips1CloseBtn(nullptr, engine::kControlEventTouchUpInside);
    logic->sendBackMainCity();
    // The confirm button and the close button send the same message, which is why it appears
    // twice. The last one comes from leaving for the main city. All three have an empty body.
    EXPECT_EQ(server().frames(), std::vector<std::string>({message(10739), message(10739), message(85719)}));
}

TEST_F(HudDisplaysTest, TheArenaCountDownEndsTheGuideAndTellsTheServer) {
    server();
    state().setDuelGuide(true);
    logic->showJingJiChangCutDown();
    // Nothing may be sent early: 2.9 s passes in silence, and the message has arrived by 3.1 s.
    step(2.9f);
    EXPECT_TRUE(server().frames().empty());
    step(0.2f);
    EXPECT_EQ(server().frames(), std::vector<std::string>({message(85721)}));
    EXPECT_FALSE(state().getDuelGuide());
}

namespace {

const char kDuelTips[] = R"(
node UIDuelTips
  size contentSize 300 200
  node CCLabelTTF root UIDuelPMTxt
  node CCLabelTTF root UIDuelPMTxt1
  node CCLabelTTF root UIDuelHDTxt1
  node CCLabelTTF root UIDuelHDTxt2
  node CCLabelTTF root UIDuelHDTxt4
  node CCLabelTTF root UIDuelHDTxt5
  node CCLabelTTF root UIDuelHDTxt7
  node CCLabelTTF root UIDuelHDTxt8
  node CCNode root UIDuelPMLabel6
  node CCNode root UIDuelPMLabel8
  node CCNode root UIDuelTipsNode01
  node CCNode root UIDuelTipsNode02
  node CCSprite root UIDuelBXic
)";

} // namespace

TEST_F(HudDisplaysTest, TheArenaResultFillsItsBoxAndShowsItTwoSecondsLater) {
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Duel/UIDuelTips.ccbi", kDuelTips);
    // The configuration is opened again with the two ranking texts.
    DBManager::purgeSharedDBManager();
    // The old database file is removed only after the manager has been purged, so the next query
    // opens the newly written one.
    std::remove(workingDb().c_str());
    // The $1 in the winner's text is replaced by the last argument of showJJCResult: 3 gives Rank
    // 3.
    packageDb("INSERT INTO t_language_flash (id, f_text) VALUES (100049, 'Rank $1'), (100050, 'Lost');");
    // During a team duel only the effect plays: no box is made.
    state().setTeamServerDuelInto(1);
    logic->showJJCResult(true, 5, 6, 7, 0, 0, "", 3);
    EXPECT_EQ(logic->getHostedWindow("UIDuelTips"), nullptr);
    state().setTeamServerDuelInto(0);

    // second is the text expected in amount 2. It is compared only after a win, so the losing case
    // leaves it empty.
    struct Case {
        bool win;
        const char* ranking;
        const char* second;
    };
    for (const Case& c : {Case{false, "Lost", ""}, Case{true, "Rank 3", "7"}}) {
        SCOPED_TRACE(c.win);
        // Of the three amounts, 5 goes to fields 1 and 4, 7 to field 2 and 6 to field 8. The two
        // zeros and the empty string leave the box without a reward item, so the no-item node is
        // shown.
        logic->showJJCResult(c.win, 5, 6, 7, 0, 0, "", 3);
        auto* box = dynamic_cast<UIDuelTips*>(logic->getHostedWindow("UIDuelTips"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getRankText()->getString(), c.ranking);
        EXPECT_EQ(box->getRankText1()->getString(), c.ranking);
        EXPECT_EQ(box->getAmount(1)->getString(), "5") << "the first amount shows either way";
        EXPECT_EQ(box->getAmount(4)->getString(), "5");
        EXPECT_EQ(box->getAmount(5)->isVisible(), c.win);
        EXPECT_EQ(box->getAmount(7)->isVisible(), c.win);
        EXPECT_EQ(box->getLabel6()->isVisible(), c.win);
        EXPECT_EQ(box->getNoItemNode()->isVisible(), true) << "no reward item";
        EXPECT_FALSE(box->getItemNode()->isVisible());
        if (c.win) {
            EXPECT_EQ(box->getAmount(2)->getString(), c.second);
            EXPECT_EQ(box->getAmount(8)->getString(), "6");
        }
        // Hidden by hand, so that if it is visible later, the delayed action has shown it.
        box->setVisible(false);
        step(1.9f);
        EXPECT_FALSE(box->isVisible());
        step(0.2f);
        EXPECT_TRUE(box->isVisible()) << "the box appears 2 s after the result";
        // Closes the box before the next round, which needs one filled anew.
        logic->hideUIDuelTips();
    }
}

namespace {

const char kTaskRow[] = R"(
node UIMainTaskTrack
  size contentSize 300 50
  node CCLabelTTF root MainTaskTrackName
  node CCLabelTTF root MainTaskTrackTarget
  node CCControlButton root MainTaskTrackbtn01
    size contentSize 280 40
    blockControl ccControl "onClickMainTaskTrackbtn01:" root 32
  node CCControlButton root MainTaskTrackbtn02
    blockControl ccControl "onClickMainTaskTrackbtn02:" root 32
  node CCLayer root TaskTrackEffect
)";

// The quest engine's answers to the track's three questions.
class QuestEngine : public engine::Ref {
public:
    // Answers through the pointer the asker passes along: the ids are added to the asker's own
    // vector and nothing already in it is removed.
    int tracked(Events::EventInfo& info) {
        auto* ids = static_cast<std::vector<int>*>(info.executeParam->pParam[0]);
        ids->insert(ids->end(), trackedIds.begin(), trackedIds.end());
        return 1;
    }
    // The map comes in the second pointer and is replaced as a whole. Its keys are quest types and
    // its values the number running: {5, 1} is one ring quest.
    int counts(Events::EventInfo& info) {
        auto* byType = static_cast<std::map<int, int>*>(info.executeParam->pParam[1]);
        *byType = typeCounts;
        return 1;
    }
    // This answer goes back as a plain number in the asker's payload, so the asker has to read it
    // after the event has run.
    int first(Events::EventInfo& info) {
        info.executeParam->nParam1[0] = firstTask;
        return 1;
    }
    void listen() {
        using Events::EventInterface;
        EventInterface::PushCallbackEvent(167, this, static_cast<Events::EVENT_EXE>(&QuestEngine::tracked));
        EventInterface::PushCallbackEvent(166, this, static_cast<Events::EVENT_EXE>(&QuestEngine::counts));
        EventInterface::PushCallbackEvent(163, this, static_cast<Events::EVENT_EXE>(&QuestEngine::first));
    }
    std::vector<int> trackedIds;
    std::map<int, int> typeCounts;
    // -1 means that there is no first quest to offer.
    int firstTask = -1;
};

} // namespace

class TaskTrackTest : public HudDisplaysTest {
protected:
    void SetUp() override {
        HudDisplaysTest::SetUp();
        testsupport::writeLayoutSource(temp, std::string("package/") + UIMain_0316::kTaskTrackPath, kTaskRow);
        // The quests differ in type, function type and level so that each sorting rule and each
        // title state has a case. 199 has the lowest id of the side quests but the highest level,
        // 6, which sets level against id.
        packageDb(
            "INSERT INTO t_task (f_id, f_task_id, f_type, f_functionType, f_receptionLevel, f_name_i18n, "
            "f_taskTargetDes_i18n) VALUES (1, 100, 1, 0, 10, 'Main', 'Go north'), "
            "(2, 200, 2, 0, 5, 'Side A', 'a'), (3, 201, 2, 2, 5, 'Side B', 'b'), "
            "(4, 150, 3, 0, 1, 'Daily', 'c'), (5, 3001, 5, 0, 1, 'Ring', 'd'), (6, 199, 2, 0, 6, 'Side C', "
            "'e'), (7, 160, 1, 0, 0, 'Open', 'f');"
            // Side C waits for a talk to NPC 500.
            "UPDATE t_task SET f_targetNpc = '500' WHERE f_task_id = 199;"
            // The short name of the main line.
            "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (100186, 'k100186', 'M');");
        // Registered once the game scene is up, so the answers are ready before a test first asks
        // for the track.
        quests = new QuestEngine;
        quests->listen();
    }
    // The answering object is unregistered and released before the base fixture takes the scene
    // down.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(quests);
        quests->release();
        HudDisplaysTest::TearDown();
    }
    UIMainTaskTrack* row(int index) const {
        return dynamic_cast<UIMainTaskTrack*>(hud->getTaskTrackRow(index));
    }
    // Reads the quest ids of the rows from first to last. -2 marks a place without a row, so a gap
    // shows up in the comparison and does not crash it.
    std::vector<int> trackIds() const {
        std::vector<int> ids;
        for (int i = 0; i < hud->getTaskTrackMax(); ++i)
            ids.push_back(row(i) ? row(i)->getTaskId() : -2);
        return ids;
    }
    QuestEngine* quests = nullptr;
};

TEST_F(TaskTrackTest, KeepsTheMainQuestBeforeATrackedSideQuestAndOrdersByTypeLevelAndId) {
    quests->trackedIds = {201, 150, 199};
    quests->typeCounts = {{5, 1}};
    quests->firstTask = 100;
    logic->updateTaskTrack(200);
    // 100 comes from the first-quest answer, 200 is the selected one, and 3001 is there because a
    // ring quest is running. Type comes first, then level, then id: 201 at level 5 stands before
    // 199 at level 6, and 150 of type 3 follows the side quests.
    EXPECT_EQ(trackIds(), std::vector<int>({100, 200, 201, 199, 150, 3001}));
    EXPECT_EQ(row(0)->getTitle()->getString(), "[M]Main");
    // A main quest selected needs no first-target quest; no running ring adds nothing.
    quests->typeCounts.clear();
    logic->updateTaskTrack(100);
    // The selected main quest appears once, although the first-quest answer still names it as
    // well.
    EXPECT_EQ(trackIds(), std::vector<int>({100, 201, 199, 150}));
    // No quest selected clears the whole track, even though tracked quests remain.
    logic->updateTaskTrack(-1);
    EXPECT_EQ(hud->getTaskTrackMax(), 0);
}

TEST_F(TaskTrackTest, TheFirstTargetKeepsTheIconOfItsKind) {
    packageDb(
        "INSERT INTO t_monster_model (f_id, f_type, f_head_icon_id, f_avatar_id, f_name_i18n, f_shadow) "
        "VALUES (7, 1, 70, 700, 'Wolf', 1);"
        "INSERT INTO t_npc (f_id, f_name, f_icon_id) VALUES (8, 'Elder', 80);"
        "INSERT INTO t_horse_model (f_id, f_icon_id, f_name) VALUES (9, 90, 'Pony');"
        "INSERT INTO t_goodmodel (f_id, f_ico, f_big_ico) VALUES (10, 11, 100);");
    // Kinds 1, 2, 3 and 8 look in the monster, NPC, goods and horse tables; goods give the big
    // icon, 100 and not 11. Kinds 7 and 5 have no icon even for an id that exists, and neither has
    // the unknown monster 99. These come last, so a 0 also shows that the icon found before was
    // not kept.
    const struct {
        int kind;
        int target;
        int icon;
    } cases[] = {{1, 7, 70}, {2, 8, 80}, {3, 10, 100}, {8, 9, 90}, {7, 7, 0}, {5, 7, 0}, {1, 99, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        logic->updateAutoFindTaskTarget(100, c.kind, c.target);
        EXPECT_EQ(logic->getAutoFindTaskIcon(), c.icon);
    }
}

TEST_F(TaskTrackTest, RowsColourTheirTitleByStateAndRaiseTheirButtons) {
    heard->listen({154, 168, 225});
    // Accepted without targets, the side quests can be handed in; Side C still
    // needs its NPC. Of the quests not accepted, Open can be taken at any
    // level and Main not below level 10 (there is no player, so level 0).
    for (int accepted : {200, 201, 199})
        ASSERT_TRUE(state().getTaskData()->addAccept(accepted, 0));
    struct Case {
        int task;
        engine::Colour3B colour;
        bool glow;
    };
    // Green is ready to hand in, grey can be taken, and white is either still in progress or not
    // yet open to the player's level. The glow needs a green quest whose function type is not 2.
    const Case cases[] = {
        {200, engine::Colour3B(0, 255, 0), true},
        {201, engine::Colour3B(0, 255, 0), false}, // function type 2
        {199, engine::Colour3B(255, 255, 255), false},
        {160, engine::Colour3B(166, 166, 166), false},
        {100, engine::Colour3B(255, 255, 255), false},
    };
    // Makes a single row directly, so the quests can be put into it without the track's own choice
    // and sorting.
    hud->setTaskTrackNumber(1);
    UIMainTaskTrack* track = row(0);
    ASSERT_NE(track, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // The same row is used for all the cases, so each call has to overwrite the colour and the
        // glow of the quest before.
        track->setTask(c.task, "t", "x");
        EXPECT_EQ(track->getTitle()->getColor(), c.colour);
        EXPECT_EQ(track->getGlow()->isVisible(), c.glow);
    }
    // The record is emptied so that the two entries counted below come from the two presses.
    heard->events.clear();
    track->onClickButtonCallBack_MainTaskTrackbtn01(nullptr, 0);
    track->onClickButtonCallBack_MainTaskTrackbtn02(nullptr, 0);
    ASSERT_EQ(heard->events.size(), 2u);
    EXPECT_EQ(heard->events[0].id, 154);
    // 100 is the quest set last in the loop, so both events carry it.
    EXPECT_EQ(heard->events[0].param.nParam1[0], 100);
    EXPECT_EQ(heard->events[1].id, 168);
    EXPECT_EQ(heard->events[1].param.nParam1[0], 100);
    track->clearTask();
    track->onClickButtonCallBack_MainTaskTrackbtn01(nullptr, 0);
    // A cleared row stays silent: the count is still the two from before.
    EXPECT_EQ(heard->events.size(), 2u);
}

TEST_F(TaskTrackTest, ARowsTeleportButtonShowsOnlyOnceTheGuideIsOverOrInTestMode) {
    hud->setTaskTrackNumber(2);
    UIMainTaskTrack* track = row(1);
    ASSERT_NE(track, nullptr);
    engine::RefPtr<engine::ControlButton> teleport(engine::ControlButton::create());
    // Hands the row a button the way the layout loader does, so the test holds the very one whose
    // visibility the row changes.
    ASSERT_TRUE(track->onAssignCCBMemberVariable(track, "MainTaskTrackbtn02", teleport.get()));
    // The level is a static that outlives the fixture, so it is put back at the end. The checks in
    // between are EXPECTs, which do not leave the test before that.
    const unsigned int testMode = StaticVariable::s_uTestModeLevel;
    StaticVariable::s_uTestModeLevel = 0;
    state().guideOff = false;
    hud->updateTaskTrackTeleportVisible();
    EXPECT_FALSE(teleport->isVisible()) << "the guide still runs";
    state().guideOff = true;
    hud->updateTaskTrackTeleportVisible();
    EXPECT_TRUE(teleport->isVisible());
    state().guideOff = false;
    // Test mode is tried with the guide still running, which shows that either condition alone is
    // enough.
    StaticVariable::s_uTestModeLevel = 1;
    hud->updateTaskTrackTeleportVisible();
    EXPECT_TRUE(teleport->isVisible()) << "test mode";
    StaticVariable::s_uTestModeLevel = 0;
    hud->updateTaskTrackTeleportVisible();
    EXPECT_FALSE(teleport->isVisible());
    StaticVariable::s_uTestModeLevel = testMode;
}

TEST_F(DropNoticeTest, AnItemBouncesOnTheMapThenFliesDownAndIsNoticed) {
    GameMap* map = GameMap::getInstance();
    ASSERT_NE(map, nullptr);
    const std::size_t before = map->getChildrenCount();
    // A point on the map, unlike (-2, -2), sends the item through its bounce first, so the notice
    // has to wait.
    drop(4, 1001, engine::Point(5, 5), 0);
    ASSERT_EQ(map->getChildrenCount(), before + 1);
    EXPECT_EQ(shown(), -1);
    // With the next step this brackets the end of the bounce between 1.7 and 1.9 s.
    step(1.7f);
    EXPECT_EQ(shown(), -1); // still bouncing
    step(0.2f);
    // The parcel left the map for the drop layer, and its notice shows.
    EXPECT_EQ(map->getChildrenCount(), before);
    EXPECT_EQ(shown(), 4);
    step(0.5f);
    EXPECT_EQ(drops->getDropLayer()->getChildrenCount(), 1u); // the notice only: the parcel has flown
    GameMap::purgeSharedGameMap();
}
