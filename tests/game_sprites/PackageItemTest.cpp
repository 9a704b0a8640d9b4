// The bag-cell button: moving between bag and warehouse, asking the game
// server for missing equipment details, and opening the item.
#include <string>
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "engine/ui/ScrollView.h"
#include "game_map/WorldFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/items/PackageItem.h"
#include "manager/sprite/player/MyPlayer.h"

namespace {

constexpr int kItemMove = 10075;
constexpr int kEquipLook = 50101;
constexpr int kOwnId = 42;

// Two bytes, high byte first: 1005 is 0x03ED and becomes the bytes 03 and ED. The string is built
// from an initializer list, so zero bytes stay in it and int16(0) is two characters long.
std::string int16(int16_t value) {
    return std::string{static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}
std::string int32(int32_t value) {
    return testsupport::GameServerPeer::int32(value);
}

// Answers the window queries, counts the item openings and the bag clicks.
class Listener : public engine::Ref {
public:
    // The three events share one handler, which tells them apart by eventID. The destructor takes
    // the registrations off by object; as a fixture member the listener does this after TearDown
    // has released the event interface.
    Listener() {
        for (int event :
             {Events::CE_UI_PACKAGE_GETVISIBLE, Events::CE_UI_STORAGE_GETVISIBLE, Events::CE_CLICKPACKITEM})
            Events::EventInterface::PushCallbackEvent(event, this,
                                                      static_cast<Events::EVENT_EXE>(&Listener::onQuery));
    }
    ~Listener() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // The first integer parameter goes both ways: a click brings its cell in it, a window query
    // gets 1 or 0 written back. A closed window is therefore reported by the written value, not by
    // the return value, which is 1 for either window state.
    int onQuery(Events::EventInfo& info) {
        if (info.eventID == Events::CE_CLICKPACKITEM) {
            clickedCell = info.executeParam->nParam1[0];
            // 3: heard, neither handled nor unregistered.
            return takesClick ? 1 : 3;
        }
        const bool shown = info.eventID == Events::CE_UI_PACKAGE_GETVISIBLE ? bagShown : warehouseShown;
        info.executeParam->nParam1[0] = shown ? 1 : 0;
        return 1;
    }
    void opened(engine::Ref* sender, engine::ControlEvent event) {
        EXPECT_NE(sender, nullptr);
        EXPECT_EQ(event, engine::kControlEventTouchUpInside);
        ++opens;
    }
    bool bagShown = false;
    bool warehouseShown = false;
    bool takesClick = false;
    int clickedCell = -1;
    int opens = 0;
};

// The details of the piece at a cell arrive, as the look-up answer raises them.
void detailsArrive(int event, int cell) {
    // The parameter block is a local, so a handler has to read it during the call. This only
    // raises the event and stores no details in a goods record.
    EquipDynamicInfo* info = EquipDynamicInfo::create();
    info->position = static_cast<int16_t>(cell);
    Events::EVENTPARAM param;
    param.pParam[0] = info;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

} // namespace

class PackageItemTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MyPlayer* own = MyPlayer::createPlayer();
        own->setID(kOwnId);
        FightManager::getInstance()->setPlayer(own);
    }
    void TearDown() override {
        Events::EventInterface::Release();
        // A click sends even without a server; the next test connects anew.
        testsupport::resetGameNetwork();
        WorldTest::TearDown();
    }
    // A button for the goods at a cell, opening through the listener.
    PackageItem* button(int kind, int cell, bool detailed, int point = 0) {
        // Kind and equipment point belong to the goods, the cell to the bag record. Without
        // detailed the record gets no EquipDynamicInfo, which is what makes a click on equipment
        // ask the server.
        GoodsItem* goods = GoodsItem::createGoods();
        goods->f_kind = kind;
        goods->f_position = point;
        PackageGoods* record = PackageGoods::createGoods();
        record->setIndex(static_cast<int16_t>(cell));
        if (detailed)
            record->setEquipDynamicInfo(EquipDynamicInfo::create());
        PackageItem* item = PackageItem::createWithGoodsItem(goods, record);
        item->setOnClickItemCallback(&listener, static_cast<engine::SelControlHandler>(&Listener::opened));
        return item;
    }
    // A worn piece at an equipment point.
    static BaseGoods* wear(int point, bool detailed) {
        // The index of a worn piece is its equipment point, while a button gets its point through
        // f_position. The tests pass 15 to both to make the two pieces counterparts.
        BodyGoods* worn = BodyGoods::createGoods();
        worn->setIndex(static_cast<int16_t>(point));
        if (detailed)
            worn->setEquipDynamicInfo(EquipDynamicInfo::create());
        DataManager::getInstance()->getGoodsData()->addGoodsToDict(worn, GOODS_TYPE_BODY);
        return worn;
    }
    static void click(PackageItem* item) {
        item->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
    static std::string look(int cell) { return int32(kOwnId) + int16(static_cast<int16_t>(cell)) + int32(0); }

    Listener listener;
};

TEST_F(PackageItemTest, WithBagAndWarehouseOpenAClickMovesTheItemToTheOtherStore) {
    WalkServer server;
    listener.bagShown = listener.warehouseShown = true;
    click(button(1, 150, false));
    click(button(1, 1005, false));
    // The byte after the first six depends on where the item lies: cell 150 goes with 3, cell 1005
    // with 2. The zero fields are built by int16 and int32 because a plain literal would end at
    // its first zero byte.
    EXPECT_EQ(
        server.bodies(kItemMove),
        (std::vector<std::string>{int16(150) + int32(0) + "\x03" + int16(0) + int32(0),
                                  int16(1005) + int32(0) + std::string(1, '\x02') + int16(0) + int32(0)}));
    EXPECT_EQ(listener.opens, 0);
    // Only the bag open: the item opens.
    listener.warehouseShown = false;
    click(button(1, 150, false));
    EXPECT_EQ(listener.opens, 1);
    EXPECT_EQ(listener.clickedCell, 150);
}

TEST_F(PackageItemTest, EquipmentAsksForTheWornPiecesMissingDetailsAndOpensOnlyOnceItsOwnAreThere) {
    WalkServer server;
    constexpr int kPoint = 15;
    BaseGoods* worn = wear(kPoint, false);
    PackageItem* known = button(2, 120, true, kPoint);
    click(known);
    EXPECT_EQ(listener.opens, 0) << "waiting for the worn piece";
    detailsArrive(Events::CE_UI_EQUIP_LOOKMY, kPoint);
    EXPECT_EQ(listener.opens, 0) << "the worn piece's answer opens nothing";
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_EQUIP_LOOKMY), 0);
    // The answer above raised an event without filling the worn record, so the details are set by
    // hand. The second click then finds both pieces complete and opens without a request.
    worn->setEquipDynamicInfo(EquipDynamicInfo::create());
    click(known);
    EXPECT_EQ(listener.opens, 1);

    PackageItem* unknown = button(2, 121, false, kPoint);
    // Now the worn piece is complete and the clicked one is not. This wait does end in an opening,
    // but only for the answer whose position is 121; the one for 122 leaves it pending.
    click(unknown);
    detailsArrive(Events::CE_UI_EQUIP_LOOK, 122);
    EXPECT_EQ(listener.opens, 1) << "another cell's answer";
    detailsArrive(Events::CE_UI_EQUIP_LOOK, 121);
    EXPECT_EQ(listener.opens, 2);
    detailsArrive(Events::CE_UI_EQUIP_LOOK, 121);
    EXPECT_EQ(listener.opens, 2) << "one answer opens once";
    // Three clicks made two requests: one for the worn piece, none for the second click, and one
    // for bag cell 121, which is sent unshifted.
    EXPECT_EQ(server.bodies(kEquipLook), (std::vector<std::string>{look(16), look(121)}))
        << "the worn cell 15 is asked as 16";
}

TEST_F(PackageItemTest, ABagClickListenerTakesTheOpeningAndADestroyedButtonListensNoMore) {
    listener.takesClick = true;
    click(button(1, 130, false));
    EXPECT_EQ(listener.clickedCell, 130);
    EXPECT_EQ(listener.opens, 0);
    {
        // Kind 85 waits for details as well. Draining the pool leaves the RefPtr with the last
        // reference, so the closing brace destroys the button. Its registration has to go with it,
        // or the event raised below would reach a dead object.
        engine::RefPtr<PackageItem> waiting(button(85, 131, false));
        click(waiting.get());
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_EQUIP_LOOK), 1);
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_EQUIP_LOOK), 0);
    detailsArrive(Events::CE_UI_EQUIP_LOOK, 131);
    EXPECT_EQ(listener.opens, 0);
}

TEST_F(PackageItemTest, WithoutTheOwnPlayerNothingIsAskedAndTheItemOpens) {
    WalkServer server;
    FightManager::getInstance()->setPlayer(nullptr);
    // Neither the worn piece nor the clicked one has details, so with an own player there would be
    // something to ask. Without one the request is logged and dropped, no handler stays
    // registered, and the click opens straight away.
    wear(15, false);
    click(button(2, 120, false, 15));
    EXPECT_TRUE(capture.contains("function:requestEquipDynamicInfo line:174"));
    EXPECT_TRUE(server.bodies(kEquipLook).empty());
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_EQUIP_LOOK), 0);
    EXPECT_EQ(listener.opens, 1);
}

TEST_F(PackageItemTest, TheHighlightZoomsAroundTheUIScaleAndTheTouchPriorityFollowsTheScrollView) {
    engine::RefPtr<PackageItem> item(button(1, 140, false));
    scene->addChild(item.get());
    const float scale = Utils::getUIScaleLow();
    item->setZoomOnTouchDown(false);
    item->setHighlighted(true);
    frames.advance(0.1, kStep);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f) << "no zoom unless asked";
    item->setZoomOnTouchDown(true);
    item->setHighlighted(true);
    EXPECT_EQ(item->getState(), engine::kControlStateHighlighted);
    frames.advance(0.1, kStep);
    // The zoom is measured from the low UI scale and not from 1: highlighted is scale plus 0.1,
    // and letting go comes back to scale itself.
    EXPECT_FLOAT_EQ(item->getScale(), scale + 0.1f);
    item->setHighlighted(false);
    EXPECT_EQ(item->getState(), engine::kControlStateNormal);
    frames.advance(0.1, kStep);
    EXPECT_FLOAT_EQ(item->getScale(), scale);

    engine::ScrollView* view = engine::ScrollView::create();
    engine::Node* page = engine::Node::create();
    view->addChild(page);
    item->removeFromParent();
    // The RefPtr keeps the item alive between its two parents. The view is now its grandparent, so
    // the search for it has to go beyond the direct parent; the item then takes the view's
    // priority plus one, -7 + 1 = -6.
    page->addChild(item.get());
    view->setTouchPriority(-7);
    const int before = item->getTouchPriority();
    view->setVisible(false);
    item->updateTouchPriority();
    EXPECT_EQ(item->getTouchPriority(), before) << "a hidden view does not count";
    view->setVisible(true);
    item->updateTouchPriority();
    EXPECT_EQ(item->getTouchPriority(), -6);
}
