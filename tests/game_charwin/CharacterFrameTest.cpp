// The character window's frame over a fixture HUD: opening from the HUD's
// button, the tabs and pages, the lazy first open on its events, closing,
// the first-scene request and the rows of the event table still waiting for
// their pages.
#include <string>
#include <vector>

#include "CharWinFixture.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/UIManager.h"
#include "manager/ui/uimain/badges/RefiningmonsterpotTips.h"
#include "support/ScreenMessages.h"

using namespace charwin_test;

namespace {

// Adds nothing of its own; it gives these tests a suite name apart from other users of the
// fixture.
class FrameTest : public CharacterTest {};

} // namespace

// Opens, closes and reopens the window, checking after each step what the logic and the HUD hold.
TEST_F(FrameTest, TheHudButtonOpensPageZeroAndClosingThenReopeningLoadsEveryPageAgain) {
    // Has to exist before the window opens and closes, as it collects the events counted below.
    items_test::PopupLog heard;
    openByButton();
    // The stack puts page 0 over the window at the next pass.
    Events::EventInterface::Tick(0);
    UIPlayerAttribute* first = window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    ASSERT_NE(logic()->getView(), nullptr);
    UIPlayerAttribute01* page0 = logic()->getPage0();
    ASSERT_NE(page0, nullptr);
    EXPECT_EQ(page0->getParent(), first);
    EXPECT_TRUE(page0->isVisible());
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_EQUIP);
    ASSERT_NE(tabs(), nullptr);
    EXPECT_EQ(logic()->getSelectedLeftButton(), tabs()->m_pUIAttribute_lianti_1.get());
    // The selected tab is disabled, which is what keeps it from being pressed a second time.
    EXPECT_FALSE(tabs()->m_pUIAttribute_lianti_1->isEnabled());
    EXPECT_TRUE(first->m_pPlayerAttributeName[0]->isVisible());
    EXPECT_FALSE(first->m_pPlayerAttributeName[1]->isVisible());
    EXPECT_FALSE(first->m_puparrow->isVisible());
    EXPECT_FALSE(page0->m_pUIAttributeMiddle_5->isVisible());
    EXPECT_NE(logic()->getPage2(), nullptr);
    // The figure stands in its place, tag 6500.
    ASSERT_NE(logic()->getEquipFigure(), nullptr);
    // Compares the child found by tag with the logic's pointer, so a second figure left in the
    // place would be noticed.
    EXPECT_EQ(page0->m_pUIAttributeMiddle_renwu->getChildByTag(UIPlayerAttributeLogic::kFigureTag),
              logic()->getEquipFigure());

    EXPECT_TRUE(UIManager::getInstance()->getUIArray()->containsObject(page0));

    // The close button closes it: an open tip closes and the HUD forgets the window.
    engine::RefPtr<UIPlayerAttribute01> oldPage(page0);
    press(first->m_pUIAttribute_close.get());
    EXPECT_FALSE(UIManager::getInstance()->getUIArray()->containsObject(page0));
    EXPECT_EQ(oldPage->getParent(), nullptr);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(logic()->getView(), nullptr);
    EXPECT_EQ(logic()->getPage0(), nullptr);
    // The tip event was heard exactly once, so opening the window did not raise it too.
    EXPECT_EQ(heard.count(194), 1);

    // The pointers from the first round are out of date now, so everything is fetched again
    // through the logic.
    openByButton();
    ASSERT_NE(window(), nullptr);
    EXPECT_NE(logic()->getPage0(), nullptr);
    EXPECT_TRUE(logic()->getPage0()->isVisible());
    EXPECT_NE(logic()->getEquipFigure(), nullptr);
    EXPECT_EQ(logic()->getSelectedLeftButton(), tabs()->m_pUIAttribute_lianti_1.get());
}

// The badge takes the long way: the frame first opens completely on page 0 and then turns to the
// demon pot.
TEST_F(FrameTest, TheDemonPotBadgeBelowAFullPotOpensTheFrameWholeOnTheDemonPotPage) {
    // A progress of 40 stands for a pot that is not yet full.
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nDemonPotProgress = 40;
    engine::RefPtr<RefiningmonsterpotTips> badge(RefiningmonsterpotTips::create());
    badge->onClickButtonCallBack_RefiningmonsterpotBtn(nullptr, engine::kControlEventTouchUpInside);
    Events::EventInterface::Tick(0);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    // Opened as its button opens it: the tab column filled and the first page's figure made ...
    ASSERT_NE(tabs(), nullptr);
    EXPECT_NE(logic()->getEquipFigure(), nullptr);
    // ... then turned to the demon pot, whose tab is the selected one.
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_DEMONPOT);
    EXPECT_EQ(logic()->getSelectedLeftButton(), tabs()->m_pUIAttribute_lianti_6.get());
    // The first tab was disabled by the opening and has to be enabled again by the turn to the
    // other page.
    EXPECT_TRUE(tabs()->m_pUIAttribute_lianti_1->isEnabled());
}

TEST_F(FrameTest, RealmEventOpensTheClosedWindowOnTheRealmPageEvenWhileTheRealmIsClosed) {
    // The event ignores this flag, while a press on the realm tab with the same flag shows "realm
    // closed" and stays.
    DataManager::getInstance()->realmOpened = false;
    ASSERT_EQ(window(), nullptr);
    raise(281);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_REALM);
    EXPECT_EQ(logic()->getSelectedLeftButton(), tabs()->m_pUIAttribute_lianti_2.get());
    EXPECT_TRUE(tabs()->m_pUIAttribute_lianti_1->isEnabled());
    EXPECT_FALSE(window()->m_pPlayerAttributeName[0]->isVisible());
    EXPECT_TRUE(window()->m_pPlayerAttributeName[1]->isVisible());
    // Page 0 has been made all the same and is merely hidden, so the way back just shows it again.
    EXPECT_FALSE(logic()->getPage0()->isVisible());
    // Back on the first tab, page 0 again; a selected tab cannot be pressed twice.
    press(tabs()->m_pUIAttribute_lianti_1.get());
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_EQUIP);
    EXPECT_FALSE(tabs()->m_pUIAttribute_lianti_1->isEnabled());
    EXPECT_TRUE(tabs()->m_pUIAttribute_lianti_2->isEnabled());
}

// Presses three tabs whose systems are not available. Each has to add exactly one message and
// leave both the page and the selected tab alone.
TEST_F(FrameTest, TabsOfClosedSystemsShowTheirTextsAndKeepThePage) {
    openByButton();
    DataManager* state = DataManager::getInstance();
    // Two of the cases depend on these flags; the third depends on the player having no wing.
    state->realmOpened = false;
    state->faBaoOpened = false;
    struct Case {
        const char* tab;
        CCSpriteButton* button;
        const char* text;
    };
    const Case cases[] = {
        {"realm", tabs()->m_pUIAttribute_lianti_2.get(), "realm closed"},
        {"treasures", tabs()->m_pUIAttribute_lianti_fb.get(), "treasures closed"},
        {"wings", tabs()->m_pUIAttribute_lianti_xhsy.get(), "no wing"},
    };
    for (const Case& c : cases) {
        // Messages pile up from one case to the next, so each case compares with the count just
        // before its press.
        const std::size_t before = testsupport::screenMessages().size();
        press(c.button);
        const std::vector<MsgData*> shown = testsupport::screenMessages();
        // An ASSERT rather than an EXPECT, because back() on an empty list would be undefined.
        ASSERT_EQ(shown.size(), before + 1) << c.tab;
        EXPECT_EQ(shown.back()->m_strText, c.text) << c.tab;
        EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_EQUIP) << c.tab;
        EXPECT_EQ(logic()->getSelectedLeftButton(), tabs()->m_pUIAttribute_lianti_1.get()) << c.tab;
    }
    // Open systems switch the page.
    state->realmOpened = true;
    press(tabs()->m_pUIAttribute_lianti_2.get());
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_REALM);
}

// Unlike a tab press, the event first opens the window and only then meets the closed system, so
// the window stays open on page 0 with the message.
TEST_F(FrameTest, TheTreasureEventOpensTheWindowAndStaysOnPageZeroWhileTreasuresAreClosed) {
    DataManager::getInstance()->faBaoOpened = false;
    const std::size_t before = testsupport::screenMessages().size();
    raise(267);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_EQUIP);
    ASSERT_EQ(testsupport::screenMessages().size(), before + 1);
    EXPECT_EQ(testsupport::screenMessages().back()->m_strText, "treasures closed");
    DataManager::getInstance()->faBaoOpened = true;
    // The same event with the window already open just turns the page.
    raise(267);
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_CIMELIA);
    EXPECT_EQ(logic()->getSelectedLeftButton(), tabs()->m_pUIAttribute_lianti_fb.get());
}

// Each event is tried without a window and again with one. The close event makes a difference only
// in the second case.
TEST_F(FrameTest, TheTitleReplyWithoutTheChooserAndTheCloseEventOfAClosedWindowChangeNothing) {
    raise(348, 2);
    raise(268);
    EXPECT_EQ(window(), nullptr);
    openByButton();
    raise(348, 2);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(logic()->getCurrentView(), UIPlayerAttributeLogic::VIEW_EQUIP);
    EXPECT_TRUE(window()->isVisible());
    raise(268);
    EXPECT_EQ(window(), nullptr);
}

// The counts are tried in the order 2, 1, 3, so a check for "not yet sent" in place of "count is
// 1" would not be enough to explain the single request.
TEST_F(FrameTest, TheFirstSceneEntryAloneSendsTheDemonPotCollectRequest) {
    WalkServer server;
    StaticVariable::s_uEnterSceneCount = 2;
    raise(208);
    StaticVariable::s_uEnterSceneCount = 1;
    raise(208);
    StaticVariable::s_uEnterSceneCount = 3;
    raise(208);
    // One request with a body of five zero bytes; the counts 2 and 3 have added nothing.
    EXPECT_EQ(server.bodies(50901), std::vector<std::string>{std::string(5, '\0')});
}

// Compares the plain refresh, which needs a visible window, with the other one, using the frame
// colour of equip point 7.
TEST_F(FrameTest, TheHudRefreshesReachTheWindowOnlyWhileItIsThere) {
    // Without a window both do nothing.
    hud->refreshUIAttribute();
    hud->refreshUIAttributeWithNet();
    EXPECT_EQ(window(), nullptr);
    openByButton();
    // The quality is set after the item is put on, so the frame colour can follow only through a
    // refresh: 4 here, then 3.
    put(GOODS_TYPE_BODY, 7, kHelmet)->setQuality(4);
    hud->refreshUIAttribute();
    EXPECT_EQ(logic()->getSlotFrame(7)->getEquipColor(), 4);
    put(GOODS_TYPE_BODY, 7, kHelmet)->setQuality(3);
    hud->refreshUIAttributeWithNet();
    EXPECT_EQ(logic()->getSlotFrame(7)->getEquipColor(), 3);
    // Hidden, the visible-only refresh leaves the slots alone.
    window()->setVisible(false);
    put(GOODS_TYPE_BODY, 7, kHelmet)->setQuality(2);
    hud->refreshUIAttribute();
    // The item now has quality 2, but the frame keeps the 3 of the last refresh that reached it.
    EXPECT_EQ(logic()->getSlotFrame(7)->getEquipColor(), 3);
}

// Needs no HUD or fixture, because the table is static.
TEST(CharacterEventTable, ListsTheRowsWhosePagesAreNotBuiltYet) {
    std::vector<int> registered;
    std::vector<int> waiting;
    for (const UIPlayerAttributeLogic::EventRow& row : UIPlayerAttributeLogic::eventTable()) {
        registered.push_back(row.event);
        if (!row.action)
            waiting.push_back(row.event);
        // A row without an action must at least name what it waits for, so that no event is
        // registered without an explanation.
        EXPECT_TRUE(row.action || row.waitsFor) << row.event;
    }
    // The comparison covers the order as well, so a row that is added or moved has to be changed
    // here too.
    EXPECT_EQ(registered, (std::vector<int>{208, 267, 268, 269, 270, 271, 281, 283, 282, 331, 348, 352, 350,
                                            351, 266, 468, 469, 470, 13}));
    EXPECT_TRUE(waiting.empty()) << "event rows still waiting: " << waiting.size();
}
