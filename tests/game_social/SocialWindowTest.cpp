// The contact lists over the stand-in layouts, opened through the entrance
// popup of the HUD: tabs and their requests, rows from the stored lists,
// picking and its popup, the popup actions on the wire, the delete
// confirmations, the friend notices and the entrance popup itself.
#include <map>
#include <string>
#include <vector>

#include "Packets/Social/SocialRecords.h"
#include "SocialFixture.h"
#include "common/custom/ui/CustomTime.h"
#include "data/player/NetPlayerData.h"
#include "game_map/WorldFixture.h"
#include "manager/UIManager.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/social/EntranceLogic.h"
#include "manager/ui/uimain/social/UIScrollSocial.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialEntrance.h"
#include "manager/ui/uimain/social/UISocialLogic.h"
#include "manager/ui/uimain/social/UISocialfinefriends.h"

using namespace social_test;

namespace {

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr int kFriendsRequest = 10307;
constexpr int kFriendsList = 10308;
constexpr int kRecent = 10332;
const engine::Colour3B kGrey(166, 166, 166);

void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

} // namespace

class SocialWindowTest : public SocialTest {
protected:
    UISocialLogic* logic() const {
        return dynamic_cast<UISocialLogic*>(hud->getUILogic(UISocialLogic::UILOGIC_SLOT));
    }
    EntranceLogic* entrance() const {
        return dynamic_cast<EntranceLogic*>(hud->getUILogic(EntranceLogic::UILOGIC_SLOT));
    }
    // The HUD's social button, then the entrance popup's contacts button.
    UISocial* open() {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_ENTRANCE_OPEN);
        UISocialEntrance* popup = entrance() ? entrance()->getUISocialEntrance() : nullptr;
        if (!popup)
            return nullptr;
        press(popup->getSocialBtn());
        tick();
        return logic()->getUISocial();
    }
    // The row shown at a position of the current tab's table.
    UIScrollSocialRow* row(unsigned int index) const {
        CustomTableView* table = logic()->getTable(logic()->getCurrentTab());
        engine::TableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
        return cell && cell->getChildrenCount() ? dynamic_cast<UIScrollSocialRow*>(cell->getChildAt(0))
                                                : nullptr;
    }
    void pick(unsigned int index) {
        CustomTableView* table = logic()->getTable(logic()->getCurrentTab());
        logic()->tableCellTouched(table, table->cellAtIndex(index));
    }
    int shownPopup() const {
        int shown = -1;
        for (int i = 0; i < UISocialLogic::kPopupCount; ++i)
            if (logic()->getUISocial()->getPopup(i)->isVisible()) {
                EXPECT_EQ(shown, -1) << "two popups shown";
                shown = i;
            }
        return shown;
    }
};

TEST_F(SocialWindowTest, OpeningShowsTheFriendsTabAndAsksForTheListAgainOnTheCurrentTab) {
    WalkServer server;
    receive(kFriendsList, listBody({Listed{3, "Old"}}, playerItem));
    UISocial* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), hudLayer);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(logic()->getCurrentTab(), 0);
    EXPECT_TRUE(window->getLayer(0)->isVisible());
    EXPECT_FALSE(window->getLayer(1)->isVisible());
    EXPECT_FALSE(window->getTab(0)->isEnabled());
    // Opening empties the friends and asks again.
    EXPECT_EQ(stored(1)->count(), 0u);
    receive(kFriendsList, listBody({Listed{5, "Ann"}, Listed{6, "Bo"}}, playerItem));
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(0)->getLabel(0)->getString(), "Ann");
    EXPECT_EQ(row(1)->getLabel(1)->getString(), "30 lv");

    // The current tab asks again and keeps its list; another tab empties its own.
    press(window->getTab(0));
    EXPECT_EQ(stored(1)->count(), 2u);
    receive(kRecent, listBody({Listed{9, "Cy"}}, recentItem));
    press(window->getTab(3));
    EXPECT_EQ(logic()->getCurrentTab(), 3);
    EXPECT_EQ(stored(4)->count(), 0u);
    EXPECT_TRUE(window->getTab(0)->isEnabled());
    EXPECT_FALSE(window->getTab(3)->isEnabled());
    EXPECT_TRUE(window->getLayer(3)->isVisible());
    EXPECT_FALSE(window->getLayer(0)->isVisible());
    EXPECT_EQ(server.bodies(kFriendsRequest), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(server.bodies(10331), (std::vector<std::string>{int8(0)}));

    // A list of another tab changes nothing on screen.
    receive(kFriendsList, listBody({Listed{7, "Dee"}}, playerItem));
    EXPECT_EQ(row(0), nullptr);
}

TEST_F(SocialWindowTest, RowsShowRealmSectIntimacyAndTheOfflineLine) {
    ASSERT_NE(open(), nullptr);
    Listed online{5, "Ann"};
    online.favor = 42;
    online.married = 1;
    Listed offline{6, "Bo"};
    offline.online = 0;
    offline.offlineMs = 125500;
    receive(kFriendsList, listBody({online, offline}, playerItem));
    UIScrollSocialRow* on = row(0);
    UIScrollSocialRow* off = row(1);
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(on->getLabel(2)->getString(), "");
    EXPECT_EQ(on->getLabel(4)->getString(), "42");
    EXPECT_TRUE(on->getLabel(3)->isVisible());
    EXPECT_TRUE(on->getHeart()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Node*>(on)->getChildByTag(UISocialLogic::kOfflineTimeTag), nullptr);

    EXPECT_EQ(off->getLabel(0)->getColor(), kGrey);
    EXPECT_EQ(off->getLabel(1)->getColor(), kGrey);
    EXPECT_EQ(off->getLabel(1)->getString(), "Offline");
    EXPECT_FALSE(off->getLabel(3)->isVisible());
    EXPECT_FALSE(off->getLabel(4)->isVisible());
    EXPECT_FALSE(off->getHeart()->isVisible());
    EXPECT_EQ(off->getLabel(2)->getString(), "Offline since:");
    EXPECT_EQ(off->getLabel(2)->getColor(), kGrey);
    auto* time = dynamic_cast<CustomTime*>(
        dynamic_cast<engine::Node*>(off)->getChildByTag(UISocialLogic::kOfflineTimeTag));
    ASSERT_NE(time, nullptr);
    EXPECT_DOUBLE_EQ(time->getTime(), 125);
    EXPECT_EQ(time->getColor(), kGrey);
    // The time reads a space after the label's colon, not over it.
    const engine::Rect said = off->getLabel(2)->boundingBox();
    const engine::Rect since = time->boundingBox();
    EXPECT_GT(since.getMinX(), said.getMaxX());
    EXPECT_LT(since.getMinX(), said.getMaxX() + off->getLabel(2)->getFontSize());
    EXPECT_FLOAT_EQ(since.getMidY(), said.getMidY());
}

TEST_F(SocialWindowTest, PickingOpensThePopupOfTheListAndTheOnlineState) {
    UISocial* window = open();
    ASSERT_NE(window, nullptr);
    Listed gone{6, "Bo"};
    gone.online = 0;
    receive(kFriendsList, listBody({Listed{5, "Ann"}, gone}, playerItem));
    pick(0);
    EXPECT_EQ(shownPopup(), 0);
    EXPECT_EQ(logic()->getSelectedRoleId(), 5);
    EXPECT_EQ(row(0)->getLabel(0)->getColor(), engine::Colour3B(0, 255, 0));
    pick(1);
    EXPECT_EQ(shownPopup(), 1);
    EXPECT_EQ(logic()->getSelectedName(), "Bo");
    EXPECT_NE(row(0)->getLabel(0)->getColor(), engine::Colour3B(0, 255, 0));

    press(window->getTab(3));
    receive(kRecent, listBody({gone}, recentItem));
    pick(0);
    EXPECT_EQ(shownPopup(), 7);
    // Its popup offers only delete and close; closed, no popup stays on the UI stack.
    tick();
    press(window->getPopupButton("SLP2CloseBtn"));
    tick();
    EXPECT_EQ(shownPopup(), -1);
    for (int i = 0; i < UISocialLogic::kPopupCount; ++i)
        EXPECT_FALSE(UIManager::getInstance()->getUIArray()->containsObject(window->getPopup(i)))
            << "popup " << i << " stays stacked";
}

TEST_F(SocialWindowTest, PopupActionsSendTheirRequestsForTheSelectedPlayer) {
    WalkServer server;
    UISocial* window = open();
    ASSERT_NE(window, nullptr);
    receive(kFriendsList, listBody({Listed{77, "Ann"}}, playerItem));
    const std::string id = int32(77);
    const struct {
        const char* button;
        int message;
        std::string body;
        bool closesWindow;
    } cases[] = {
        {"SFP1TradeBtn", 10821, id, false},          {"SFP1TeamBtn", 10181, int8(0) + id, false},
        {"SFP1FactionBtn", 51043, id, false},        {"SFP1DefriendBtn", 10353, id, false},
        {"SFP1CheckBtn", 20107, id, true},           {"SFP1FlowerBtn", 52213, id + int8(0), true},
        {"SFP1MarryBtn", 52213, id + int8(1), true},
    };
    std::map<int, std::vector<std::string>> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (!logic()->getUISocial()) {
            ASSERT_NE(open(), nullptr);
            receive(kFriendsList, listBody({Listed{77, "Ann"}}, playerItem));
        }
        pick(0);
        press(logic()->getUISocial()->getPopupButton(c.button));
        expected[c.message].push_back(c.body);
        EXPECT_EQ(logic()->getUISocial() == nullptr, c.closesWindow);
    }
    // The recent contacts' and the blacklist's own requests.
    const struct {
        int tab;
        const char* button;
        int message;
        std::string body;
        bool closesPopup;
    } others[] = {
        {3, "SLP1TrainingBtn", 50509, int8(1) + id, true},
        {3, "SLP1FriendBtn", 10303, id, false},
        {3, "SLP1DeleteBtn", 10333, id, true},
        {2, "SBP1DeleteBtn", 10359, id, true},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.button);
        if (!logic()->getUISocial()) {
            ASSERT_NE(open(), nullptr);
        }
        press(logic()->getUISocial()->getTab(c.tab));
        receive(c.tab == 3 ? kRecent : 10358, c.tab == 3 ? listBody({Listed{77, "Ann"}}, recentItem)
                                                         : listBody({Listed{77, "Ann"}}, blackItem));
        pick(0);
        press(logic()->getUISocial()->getPopupButton(c.button));
        expected[c.message].push_back(c.body);
        EXPECT_EQ(shownPopup(), c.closesPopup ? -1 : 2 * c.tab);
    }
    for (const auto& [message, bodies] : expected)
        EXPECT_EQ(server.bodies(message), bodies) << message;
    (void)window;
}

TEST_F(SocialWindowTest, ChatOpensTheChatWindowAndAsksForAPrivateTalkWithTheSelectedPlayer) {
    items_test::Heard heard({389});
    ASSERT_NE(open(), nullptr);
    receive(kFriendsList, listBody({Listed{77, "Ann"}}, playerItem));
    pick(0);
    press(logic()->getUISocial()->getPopupButton("SFP1ChatBtn"));
    EXPECT_EQ(shownPopup(), -1);
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0].b, 77);
    EXPECT_NE(logic()->getUISocial(), nullptr);
}

TEST_F(SocialWindowTest, TheCloseButtonBindsOnlyUnderItsSelectorWithoutTheColon) {
    UISocial* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->onResolveCCBCCControlSelector(window, "onClickSocialCloseBtn"), nullptr);
    EXPECT_EQ(window->onResolveCCBCCControlSelector(window, "onClickSocialCloseBtn:"), nullptr);
    press(window->getCloseBtn());
    EXPECT_EQ(logic()->getUISocial(), nullptr);
    EXPECT_EQ(window->getParent(), nullptr);
}

TEST_F(SocialWindowTest, ADeleteConfirmationCarriesTheRoleAndCancellingSendsNothing) {
    WalkServer server;
    UISocial* window = open();
    ASSERT_NE(window, nullptr);
    receive(kFriendsList, listBody({Listed{5, "Ann"}, Listed{6, "Bo"}}, playerItem));
    pick(0);
    press(window->getPopupButton("SFP1DeleteBtn"));
    EXPECT_EQ(shownPopup(), -1);
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Delete Ann?");
    box->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    EXPECT_TRUE(server.bodies(10309).empty());

    pick(0);
    press(window->getPopupButton("SFP1DeleteBtn"));
    // Picking another player before confirming does not change whom the box deletes.
    pick(1);
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    EXPECT_EQ(server.bodies(10309), (std::vector<std::string>{int32(5)}));
}

TEST_F(SocialWindowTest, EachStackedNoticeActsOnItsOwnPlayer) {
    WalkServer server;
    const auto addedMe = [](int id, const std::string& name) {
        return int32(id) + text(name) + int8(0) + int16(20) + int8(2) + text("") + int8(0);
    };
    receive(10306, addedMe(31, "Older"));
    receive(10306, addedMe(32, "Newer"));
    const auto& notices = logic()->getNotices();
    ASSERT_EQ(notices.size(), 2u);
    UISocialfinefriends* older = notices[0].get();
    engine::RefPtr<UISocialfinefriends> newer = notices[1];
    EXPECT_EQ(older->getName()->getString(), "Older");
    EXPECT_EQ(newer->getLevel()->getString(), "20 lv");
    EXPECT_EQ(older->getParent(), hudLayer);

    press(older->getAddBtn());
    EXPECT_EQ(server.bodies(10303), (std::vector<std::string>{int32(31)}));
    EXPECT_EQ(logic()->getNoticeIds(), (std::vector<int>{32}));
    EXPECT_EQ(logic()->getNotices()[0].get(), newer.get());
    EXPECT_EQ(newer->getParent(), hudLayer);

    press(newer->getLookUpBtn());
    EXPECT_EQ(server.bodies(20107), (std::vector<std::string>{int32(32)}));
    press(newer->getCloseBtn());
    EXPECT_TRUE(logic()->getNotices().empty());
    EXPECT_EQ(newer->getParent(), nullptr);
}

TEST_F(SocialWindowTest, TheEntrancePopupFollowsMarriageAndItsButtonsCloseIt) {
    WalkServer server;
    items_test::Heard heard({175, 182});
    NetPlayerData* own = state().m_pNetPlayerData.get();
    ASSERT_NE(own, nullptr);
    const struct {
        const char* what;
        int spouse;
        bool enabled;
    } marriages[] = {{"unmarried", 0, false}, {"married", 12, true}};
    for (const auto& m : marriages) {
        SCOPED_TRACE(m.what);
        own->m_nSpouseID = m.spouse;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_ENTRANCE_OPEN);
        UISocialEntrance* popup = entrance()->getUISocialEntrance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getMarriageBtn()->isEnabled(), m.enabled);
        press(popup->getCloseBtn());
        EXPECT_EQ(entrance()->getUISocialEntrance(), nullptr);
        EXPECT_EQ(popup->getParent(), nullptr);
    }
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_ENTRANCE_OPEN);
    UISocialEntrance* first = entrance()->getUISocialEntrance();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_ENTRANCE_OPEN);
    EXPECT_EQ(entrance()->getUISocialEntrance(), first);
    std::size_t popups = 0;
    for (std::size_t i = 0; i < hudLayer->getChildrenCount(); ++i)
        popups += dynamic_cast<UISocialEntrance*>(hudLayer->getChildAt(i)) ? 1 : 0;
    EXPECT_EQ(popups, 1u);

    press(first->getTeamBtn());
    EXPECT_EQ(entrance()->getUISocialEntrance(), nullptr);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_ENTRANCE_OPEN);
    press(entrance()->getUISocialEntrance()->getMarriageBtn());
    EXPECT_EQ(entrance()->getUISocialEntrance(), nullptr);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_ENTRANCE_OPEN);
    press(entrance()->getUISocialEntrance()->getSocialBtn());
    EXPECT_EQ(entrance()->getUISocialEntrance(), nullptr);
    ASSERT_EQ(heard.raises.size(), 2u);
    EXPECT_EQ(heard.raises[0].id, 182);
    EXPECT_EQ(heard.raises[1].id, 175);
    EXPECT_NE(logic()->getUISocial(), nullptr);
    EXPECT_EQ(server.bodies(52311), (std::vector<std::string>{""}));
}
