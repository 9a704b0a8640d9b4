// The bag window over a fixture bag: what its paged grid draws, its queries
// and its open and close events, the press road to the item popup, the page
// visuals with their locks, using an item and the lower buttons.
#include <string>
#include <vector>

#include "BagFixture.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/player/NetPlayerData.h"
#include "engine/graphics/LabelTTF.h"

using namespace items_test;

namespace {

// Answers one look-up, as the HUD's own one-shot look-ups do.
class OneShot : public engine::Ref {
public:
    // Registering on construction means that the counter sees the answers raised during this
    // object's life and none from before.
    OneShot() {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_EQUIP_LOOK, this,
                                                  static_cast<Events::EVENT_EXE>(&OneShot::onAnswer));
    }
    // Takes the registration back by object, so that a later raise cannot reach a destroyed
    // listener.
    ~OneShot() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onAnswer(Events::EventInfo& /*info*/) {
        ++answers;
        return 0;
    }
    int answers = 0;
};

// Counts the registrations that match this bag and its onEvent together, so a OneShot waiting for
// the same event does not add to the number. Zero means that the bag is no longer waiting.
int lookUpWaits(UIPack* bag) {
    return Events::EventInterface::GetCallbackEventCountByMemberFunc(
        Events::CE_UI_EQUIP_LOOK, bag, static_cast<Events::EVENT_EXE>(&UIPack::onEvent));
}

// The info is passed as its engine::Ref base, the same form in which the press test compares the
// popup's pointers. A null info is passed on as a null pointer.
void answerLookUp(EquipDynamicInfo* info) {
    Events::EVENTPARAM param(info ? static_cast<engine::Ref*>(info) : nullptr);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_EQUIP_LOOK, &param);
}

} // namespace

// ---- The grid ----

TEST_F(BagTest, OnlyTheOpenPagesAreDrawnAndCountZeroShowsAnEmptyCell) {
    // Cells are numbered from 100 with 20 to a page, since a page of 400 x 320 holds 5 by 4 cells
    // of 80. The fixture opens three pages, so 100 to 159 are open, 160 is the first cell of page
    // 4 and 279 is the last cell of page 9.
    put(GOODS_TYPE_PACKAGE, 100, kPotion, 3)->setBinding(1);
    put(GOODS_TYPE_PACKAGE, 101, kElixir, 2);
    put(GOODS_TYPE_PACKAGE, 159, kPotion, 0); // the last cell of page 3
    put(GOODS_TYPE_PACKAGE, 160, kPotion, 4); // page 4
    put(GOODS_TYPE_PACKAGE, 279, kSword, 1);  // page 9
    open();

    PackageItem* first = bag->getCellButton(100);
    ASSERT_NE(first, nullptr);
    // The first two cells stand on the layout's markers bg1 and bg2, 80 apart.
    EXPECT_EQ(first->getPosition(), engine::Point(40, 280));
    EXPECT_EQ(bag->getCountLabel(100)->getString(), "3");
    EXPECT_EQ(bag->getCountLabel(100)->getFontSize(), 24);
    ASSERT_NE(bag->getCellButton(101), nullptr);
    EXPECT_EQ(bag->getCellButton(101)->getPosition(), engine::Point(120, 280));
    EXPECT_TRUE(bag->getBadge(1, 100)->isVisible()) << "bound";
    EXPECT_FALSE(bag->getBadge(2, 100)->isVisible()) << "usable";
    EXPECT_TRUE(bag->getBadge(2, 101)->isVisible()) << "level 99 needed";
    EXPECT_EQ(bag->getBadge(0, 100)->getPosition(), first->getPosition());

    EXPECT_EQ(bag->getCellButton(159), nullptr) << "count 0 is drawn empty";
    for (int badge = 0; badge < 4; ++badge)
        EXPECT_EQ(bag->getBadge(badge, 159), nullptr);
    for (int cell : {160, 279})
        EXPECT_EQ(bag->getCellButton(cell), nullptr) << cell << " lies on a closed page";
    // Three open pages of 20 cells give the 60. The 5 also includes the two records on closed
    // pages, which have no button.
    EXPECT_EQ(bag->getLabel(2)->getString(), "5/60") << "every record counts, count 0 included";

    // A cell whose count falls to 0 loses its button and badges.
    at(GOODS_TYPE_PACKAGE, 100)->setCount(0);
    // Setting the count changes just the record. The button and the badges go when the update
    // event redraws the grid.
    raise(Events::CE_UI_PACKAGE_UPDATE);
    EXPECT_EQ(bag->getCellButton(100), nullptr);
    EXPECT_EQ(bag->getBadge(1, 100), nullptr);

    // The HUD's bag button opens it again, drawn.
    raise(Events::CE_UI_PACKAGE_CLOSE);
    // The fourth page is opened while the bag is hidden, so a button in cell 160 afterwards shows
    // that the HUD's button also draws the grid.
    attributes().m_uBagPage = 4;
    hud->onClickButtonCallBack_quickbutton2(nullptr, 0);
    EXPECT_TRUE(bag->isVisible());
    EXPECT_NE(bag->getCellButton(160), nullptr);
}

TEST_F(BagTest, CountsLeaveOutTheFirstTimeLimitAndIndexesFollowTheStoringOrder) {
    put(GOODS_TYPE_PACKAGE, 150, kPotion, 5);
    put(GOODS_TYPE_PACKAGE, 120, kPotion, 7)->setExpire(1);
    put(GOODS_TYPE_PACKAGE, 130, kPotion, 11)->setExpire(2);
    // The question and the answer share one parameter block: the goods id goes in at index 0, and
    // the handler writes its result to index 1 through the pointer.
    auto query = [](int event, int goodsId) {
        Events::EVENTPARAM param;
        param.nParam1[0] = goodsId;
        Events::EventInterface::ExecuteCallbackEvent(event, &param);
        return param.nParam1[1];
    };
    // The stacks are 5, 7 and 11. The one with time limit 1 is left out and the one with limit 2
    // is counted, which gives 5 + 11 = 16.
    EXPECT_EQ(query(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, kPotion), 16);
    EXPECT_EQ(query(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, kSword), 0);
    // Cell 150 was stored first, so it is found before the lower cell 120. Storing it again moves
    // it to the end, and then 120 is found, although its stack is left out of the count above.
    EXPECT_EQ(query(Events::CE_UI_PACKAGE_GETITEMINDEXBYITEMID, kPotion), 150);
    goods().addGoodsToDict(at(GOODS_TYPE_PACKAGE, 150), GOODS_TYPE_PACKAGE);
    EXPECT_EQ(query(Events::CE_UI_PACKAGE_GETITEMINDEXBYITEMID, kPotion), 120) << "stored again: last";
    EXPECT_EQ(query(Events::CE_UI_PACKAGE_GETITEMINDEXBYITEMID, kSword), -1);

    Events::EVENTPARAM info;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETWININFO, &info);
    // The cast goes through Node to reach the Ref base of that part of the window. The parameter
    // is an untyped pointer, so the two addresses must be exactly the same.
    EXPECT_EQ(info.pParam[0], static_cast<engine::Ref*>(static_cast<engine::Node*>(bag)));
}

TEST_F(BagTest, ThePageMarkerFollowsTheOffsetAndStaysOnTheLastDot) {
    open();
    CustomScrollView21* view = bag->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_nPageNum, 9u);
    EXPECT_TRUE(view->m_bIsOnePage);
    EXPECT_EQ(view->m_nValidPageNum, 3u);
    // An offset of -810 is just past two page widths, which gives index 2. The dots start at x 200
    // and are 20 apart, so the marker stands at 240. The far offset below would be index 20 and is
    // held at 8, x 360, and a positive offset is held at 0, x 200.
    view->setContentOffset(engine::Point(-2 * kPageWidth - 10, 0));
    EXPECT_EQ(bag->getPageMarker()->getPosition(), engine::Point(240, 60)) << "page 3";
    view->setContentOffset(engine::Point(-20 * kPageWidth, 0));
    EXPECT_EQ(bag->getPageMarker()->getPosition(), engine::Point(360, 60)) << "past the end: the last dot";
    view->setContentOffset(engine::Point(kPageWidth, 0));
    EXPECT_EQ(bag->getPageMarker()->getPosition(), engine::Point(200, 60));

    // A page without width gives page 0.
    view->getContainer()->setContentSize(engine::Size(0, 320));
    // At the normal width of 400 this offset would lie two and a half pages in, so the 0 comes
    // from the missing width and not from the offset.
    EXPECT_EQ(bag->indexFromOffset(engine::Point(-1000, 0)), 0);
}

TEST_F(BagTest, TheOpenEventTogglesAndOnlyClosingRaisesTheItemPopupsClose) {
    PopupLog log;
    raise(Events::CE_UI_PACKAGE_OPEN);
    EXPECT_TRUE(bag->isVisible());
    Events::EVENTPARAM visible;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETVISIBLE, &visible);
    // The bag answers the visibility query by writing into the parameter block it was given.
    EXPECT_EQ(visible.nParam1[0], 1);
    raise(Events::CE_UI_PACKAGE_OPEN);
    EXPECT_FALSE(bag->isVisible());
    // Hiding the bag with a second open event does not raise event 194, while the close button
    // below raises it once.
    EXPECT_EQ(log.count(194), 0);

    raise(Events::CE_UI_PACKAGE_OPEN);
    bag->onClickButtonCallBack_packageclose(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(bag->isVisible());
    EXPECT_EQ(log.count(194), 1);
    raise(Events::CE_UI_PACKAGE_CLOSE);
    EXPECT_EQ(log.count(194), 1) << "a hidden bag does not close again";
}

// ---- Pressing a cell ----

TEST_F(BagTest, PressingACellOpensThePopupAfterAnyLookUpItNeeds) {
    WalkServer server;
    // Three separate infos let the pointers in the popup tell where each came from: the worn
    // piece, the cell's own record or the look-up answer.
    engine::RefPtr<EquipDynamicInfo> wornInfo(EquipDynamicInfo::create());
    engine::RefPtr<EquipDynamicInfo> cached(EquipDynamicInfo::create());
    engine::RefPtr<EquipDynamicInfo> looked(EquipDynamicInfo::create());
    // The sword's equipment point is 1, so this worn piece is the one that a pressed sword is
    // compared with.
    put(GOODS_TYPE_BODY, 1, kSword)->setEquipDynamicInfo(wornInfo.get());
    // The hoof belongs to the mount, so its counterpart is sought in this mount's equipment. The
    // mount holds just the goods id there, which is why pressing a hoof needs a look-up even when
    // the hoof has its own info.
    HorseDataItem* mount = HorseDataItem::create();
    mount->m_nHorseID = 4242;
    mount->m_nEquipCount = 1;
    mount->m_nEquipID[0] = kHoof;
    DataManager::getInstance()->getHorseData()->addHorseDataItem(mount, GOODS_TYPE_PACKAGE);

    struct Case {
        const char* name;
        int id;
        bool cachedInfo;
        bool answered;         // the look-up answer arrives
        bool goneBeforeAnswer; // the cell is emptied while waiting
        std::vector<std::string> looks;
        int event;                   // the popup event raised at the end, 0 for none
        std::vector<int> ints;       // its first eight ints
        std::vector<void*> pointers; // its pointers 1, 2 and 3
    };
    void* worn = static_cast<engine::Ref*>(wornInfo.get());
    void* own = static_cast<engine::Ref*>(cached.get());
    void* answer = static_cast<engine::Ref*>(looked.get());
    // A look-up for the pressed item names the player, cell 100 and zero; one for the mount's
    // piece names the player, point 22 and mount 4242. Equipment raises 199 with the pressed
    // item's info in pointer 1 and the counterpart's in pointer 2. A plain item raises 198 with
    // its info in pointer 3. The remaining ints also differ between a popup opened at once and one
    // opened after an answer.
    const std::vector<Case> cases = {
        {"equipment with its info",
         kSword,
         true,
         false,
         false,
         {},
         199,
         {5, 0, 0, 0, 2, 0, 0, 0},
         {own, worn, nullptr}},
        {"equipment without it",
         kSword,
         false,
         true,
         false,
         {int32(kOwnId) + int16(100) + int32(0)},
         199,
         {5, 0, 0, 0, 1, 0, 0, 0},
         {answer, worn, nullptr}},
        {"mount equipment",
         kHoof,
         true,
         true,
         false,
         {int32(kOwnId) + int16(22) + int32(4242)},
         199,
         {5, 0, 0, 0, 1, 0, 0, 0},
         {own, answer, nullptr}},
        {"a plain item with its info",
         kPotion,
         true,
         false,
         false,
         {},
         198,
         {4, kPotion, 100, 0, 1, 1, 0, 0},
         {nullptr, nullptr, own}},
        {"a plain item, answered",
         kPotion,
         false,
         true,
         false,
         {int32(kOwnId) + int16(100) + int32(0)},
         198,
         {4, kPotion, 0, 0, 0, -1, 0, 0},
         {nullptr, nullptr, answer}},
        {"the pressed button gone",
         kPotion,
         false,
         true,
         true,
         {int32(kOwnId) + int16(100) + int32(0)},
         0,
         {},
         {}},
    };
    // The server's list grows over all cases, so this marks where the current one begins. The
    // second case sends the first look-up, and the third then compares from index 1.
    std::size_t looksBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goods().clearGoods(GOODS_TYPE_PACKAGE);
        BaseGoods* record = put(GOODS_TYPE_PACKAGE, 100, c.id, 2);
        record->setBinding(1);
        record->setEquipDynamicInfo(c.cachedInfo ? cached.get() : nullptr);
        raise(Events::CE_UI_PACKAGE_CLEARALLITEM);
        open();
        // From the second case on the bag is already visible and open() raises nothing, so this
        // event is what draws the new record.
        raise(Events::CE_UI_PACKAGE_UPDATE);
        // The log is created after the drawing, so that it holds just what the press and the
        // answer raise.
        PopupLog log;
        PackageItem* button = bag->getCellButton(100);
        ASSERT_NE(button, nullptr);
        bag->onClickItemCallback(button, engine::kControlEventTouchUpInside);
        EXPECT_EQ(bag->getSelectItem(), button);
        engine::RefPtr<OneShot> hudLookUp(new OneShot);
        // The new object starts with one reference and the pointer adds its own. Giving up the
        // first leaves the pointer as sole owner, and the listener is gone at the end of each
        // case.
        hudLookUp->release();
        // The record is removed and the grid redrawn during the wait, so the answer arrives when
        // the pressed button no longer exists.
        if (c.goneBeforeAnswer) {
            goods().clearGoods(GOODS_TYPE_PACKAGE);
            raise(Events::CE_UI_PACKAGE_UPDATE);
        }
        if (c.answered) {
            EXPECT_EQ(log.raised.size(), 0u) << "nothing opens before the answer";
            // Emptied first, so that a logged onEvent must come from this answer.
            capture.clear();
            answerLookUp(looked.get());
            tick();
            EXPECT_EQ(lookUpWaits(bag), 0) << "the bag's wait ends";
            // This listener was registered after the bag's, so it also shows that ending the bag's
            // wait during the raise does not make the event pass over another one.
            EXPECT_EQ(hudLookUp->answers, 1) << "another window's look-up is still answered";
            if (c.goneBeforeAnswer) {
                EXPECT_TRUE(capture.contains("onEvent"));
            }
        }
        const std::vector<std::string> looks = server.bodies(50101);
        EXPECT_EQ(std::vector<std::string>(looks.begin() + static_cast<long>(looksBefore), looks.end()),
                  c.looks);
        looksBefore = looks.size();
        // No popup is expected here, so there are no parameters to compare. The counter above has
        // already been moved on for the next case.
        if (c.event == 0) {
            EXPECT_EQ(log.count(198) + log.count(199), 0);
            continue;
        }
        ASSERT_EQ(log.raised.size(), 1u);
        const Popup& popup = log.raised[0];
        EXPECT_EQ(popup.id, c.event);
        EXPECT_EQ(std::vector<int>(popup.param.nParam1, popup.param.nParam1 + 8), c.ints);
        EXPECT_EQ(std::vector<void*>(popup.param.pParam + 1, popup.param.pParam + 4), c.pointers);
        // Pointer 6 carries the bag itself, through the same chain of casts as in the window info
        // query.
        EXPECT_EQ(popup.param.pParam[6], static_cast<engine::Ref*>(static_cast<engine::Node*>(bag)));
    }
}

// ---- Pages ----

TEST_F(BagTest, PagesShowTheirBackgroundsLocksAndSignsByVipLevel) {
    // Per page: o open, v open on the VIP background, b a lock to buy (_00),
    // 1 and 2 the locks with the signs of the two VIP pages.
    struct Case {
        int vip;
        int open;
        const char* pages;
        int pressed;   // the page whose lock is pressed, 0 for none
        int shownPage; // the page scrolled to first (1-based)
        std::vector<std::pair<int, int>> prompts;
    };
    // VIP 0, 3 and 7 have none, one and two VIP pages, and these are the last of the open ones:
    // VIP 3 with 4 open gives three plain pages and then v. A press on lock 5 asks for page index
    // 4 with type 2, but only while page 5 is the one shown. The locks with the signs of the VIP
    // pages ask for nothing.
    const Case cases[] = {
        {0, 7, "ooooooo12", 8, 8, {}},       {0, 7, "ooooooo12", 9, 8, {}}, {3, 8, "ooooooov2", 9, 9, {}},
        {3, 4, "ooovbbbb2", 5, 5, {{4, 2}}}, {3, 4, "ooovbbbb2", 5, 1, {}}, {7, 9, "ooooooovv", 0, 1, {}},
    };
    UIScrollPackage* content = bag->getPageContent();
    ASSERT_NE(content, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VIP " << c.vip << " with " << c.open << ", lock " << c.pressed);
        bag->OnReset();
        attributes().m_uVipLevel = static_cast<uint8_t>(c.vip);
        attributes().m_uBagPage = static_cast<uint8_t>(c.open);
        // open() does nothing for a visible bag, so it is closed first to have the new level and
        // page count drawn.
        if (bag->isVisible())
            raise(Events::CE_UI_PACKAGE_CLOSE);
        open();
        std::string shown;
        for (int page = 0; page < 9; ++page) {
            auto visible = [&](UIScrollPackage::PageNode node) {
                return content->getPageNode(page, node)->isVisible();
            };
            const bool lock = visible(UIScrollPackage::kLock);
            // The mark stays a question mark when the visible nodes fit none of the combinations,
            // so an unexpected mix fails the comparison and shows on which page.
            char mark = '?';
            if (!lock && visible(UIScrollPackage::kCustom) && !visible(UIScrollPackage::kVip))
                mark = 'o';
            else if (!lock && visible(UIScrollPackage::kVip) && !visible(UIScrollPackage::kCustom))
                mark = 'v';
            else if (lock && visible(UIScrollPackage::kSign00) && !visible(UIScrollPackage::kSign01) &&
                     !visible(UIScrollPackage::kSign02))
                mark = 'b';
            else if (lock && visible(UIScrollPackage::kSign01) && !visible(UIScrollPackage::kSign00))
                mark = '1';
            else if (lock && visible(UIScrollPackage::kSign02) && !visible(UIScrollPackage::kSign00))
                mark = '2';
            shown += mark;
        }
        EXPECT_EQ(shown, c.pages);
        EXPECT_EQ(bag->getScrollView()->m_nValidPageNum, static_cast<unsigned int>(c.open));
        hud->prompts.clear();
        // Pages count from 1 in the table, so page 9 needs the offset -3200. Lock buttons count
        // from 0, hence the minus one in the press.
        bag->getScrollView()->setContentOffset(engine::Point(-(c.shownPage - 1) * kPageWidth, 0));
        if (c.pressed > 0)
            content->onClickNotActivePage(content->getLockButton(c.pressed - 1),
                                          engine::kControlEventTouchUpInside);
        EXPECT_EQ(hud->prompts, c.prompts);
    }
}

// ---- Using an item and the buttons ----

TEST_F(BagTest, UsingAnItemSendsItsRequestOnlyWhileTheCellShowsIt) {
    WalkServer server;
    // The same mount id must appear in the request for the hoof.
    state().m_pNetPlayerData->m_nHorseID = 4242;
    put(GOODS_TYPE_PACKAGE, 120, kHoof);
    put(GOODS_TYPE_PACKAGE, 121, kSword);
    put(GOODS_TYPE_PACKAGE, 122, kPotion, 5);
    open();
    EXPECT_EQ(bag->useItem(kHoof, 120), 1);
    EXPECT_EQ(bag->useItem(kSword, 121), 1);
    EXPECT_EQ(bag->useItem(kPotion, 122), 1);
    // Both refused calls return 0, and the exact lists below show that they sent no request.
    EXPECT_EQ(bag->useItem(kSword, 122), 0) << "the cell shows another goods id";
    EXPECT_EQ(bag->useItem(kPotion, 123), 0) << "an empty cell";
    // Equipment sends its cell, a zero, a kind, its equipment point and the mount id. The hoof
    // gives 5, 22 and 4242, and the sword gives 1, 1 and 0.
    EXPECT_EQ(server.bodies(10075),
              (std::vector<std::string>{int16(120) + int32(0) + int8(5) + int16(22) + int32(4242),
                                        int16(121) + int32(0) + int8(1) + int16(1) + int32(0)}));
    // A plain item uses another request, with the goods id first and the cell after it. The stack
    // of 5 is not mentioned in it.
    EXPECT_EQ(server.bodies(11201), std::vector<std::string>{int32(kPotion) + int16(122)});

    std::string name;
    int icon = 0;
    int id = 0;
    EXPECT_TRUE(bag->getNameAndIconWithIndex(121, name, icon, id));
    EXPECT_EQ(name, "Sword");
    EXPECT_EQ(icon, 13);
    EXPECT_EQ(id, kSword);
    // A failed query leaves the caller's variables as they were, so the return value has to be
    // checked before they are used.
    EXPECT_FALSE(bag->getNameAndIconWithIndex(130, name, icon, id));
    EXPECT_EQ(id, kSword) << "untouched";

    PopupLog log;
    bag->onClickButtonCallBack_packagebtn8(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(11185), std::vector<std::string>{""});
    EXPECT_EQ(log.count(194), 1);
    bag->onClickButtonCallBack_packagebtn9(nullptr, engine::kControlEventTouchUpInside);
    // BagHud just counts this call, so no decomposition window is made here.
    EXPECT_EQ(hud->resolves, 1);
}

TEST_F(BagTest, TheTemporaryBagButtonFollowsTheTemporaryBagWhenTheBagShows) {
    struct Case {
        bool hd;
        bool temporary;
        float tidy;
        float resolve;
    };
    // The two numbers are the x positions of the tidy and decomposition buttons. They depend on
    // both the definition and whether the temporary bag holds anything: in high definition they
    // are 181 and 511 with it and 248 and 440 without.
    const Case cases[] = {
        {true, true, 181, 511}, {false, true, 162, 395}, {true, false, 248, 440}, {false, false, 202, 355}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "high " << c.hd << ", temporary " << c.temporary);
        goods().clearGoods(GOODS_TYPE_TEMP_PACKAGE);
        if (c.temporary)
            put(GOODS_TYPE_TEMP_PACKAGE, 3000, kPotion);
        CustomAssetManager::sharedAssetManager()->m_bIsHD = c.hd;
        // The positions are set when the bag shows, and open() skips a bag that is already
        // visible, so it has to be hidden between cases.
        if (bag->isVisible())
            raise(Events::CE_UI_PACKAGE_CLOSE);
        open();
        EXPECT_EQ(bag->getTidyButton()->getPosition().x, c.tidy);
        EXPECT_EQ(bag->getResolveButton()->getPosition().x, c.resolve);
        EXPECT_EQ(bag->getTempPackageButton()->isVisible(), c.temporary);
    }
    // Filled while the bag stays open, the button waits for the next showing.
    put(GOODS_TYPE_TEMP_PACKAGE, 3001, kPotion);
    // The last case left the temporary bag empty and the button hidden. The update event redraws
    // the grid but does not bring the button back.
    raise(Events::CE_UI_PACKAGE_UPDATE);
    EXPECT_FALSE(bag->getTempPackageButton()->isVisible());
}
