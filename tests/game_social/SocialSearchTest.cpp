// The contact lists' player search and the scouting popup of an online
// enemy, over the stand-in layouts and a loopback game server.
#include <map>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "common/Event/EventInterface.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/social/UIInquirePlayer.h"
#include "manager/ui/uimain/social/UISearchPlayer.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialLogic.h"

using namespace social_test;

namespace {

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr int kSearch = 10301;
constexpr int kFound = 10302;
constexpr int kScoutAnswer = 10382;
const engine::Colour3B kGreen(0, 255, 0);

// Fires the button's action directly, without a touch position. A null button ends only this
// helper, and the calling test goes on with a recorded failure.
void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

// The mode byte is 0 only in the request sent when the window opens from the blacklist; the other
// requests checked here carry 1.
std::string searchBody(int page, const std::string& name, int mode) {
    return int16(page) + text(name) + int8(mode);
}

// A page of found players with ids from `first`.
std::string foundBody(int count, int first = 1) {
    // Ids, names and levels count up together: foundBody(2, 40) lists P40 at level 20 and P41 at
    // level 21. The count byte is what tells a full page from a last one.
    std::string body = int16(0) + int8(count);
    for (int i = 0; i < count; ++i)
        body += int32(first + i) + text("P" + std::to_string(first + i)) + int16(20 + i) + int8(1);
    return body;
}

// Answers the item-count question from a table, as the package does.
class Stock : public engine::Ref {
public:
    // Registers the object itself as the listener, so it must be alive before a window asks for a
    // count.
    Stock() {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&Stock::onAsk));
    }
    // The event interface keeps a pointer to this object beyond the test, so the registration has
    // to go with it.
    ~Stock() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onAsk(Events::EventInfo& info) {
        // The question and the answer share one parameter block: the item id comes in at index 0
        // and the count goes out at index 1. An item missing from the table is created with 0.
        if (info.executeParam)
            info.executeParam->nParam1[1] = counts[info.executeParam->nParam1[0]];
        return 1;
    }
    std::map<int, int> counts;
};

// Names the item but not its new count, so the listener has to ask for the count again, which
// Stock answers.
void countChanged(int item) {
    Events::EVENTPARAM param;
    param.nParam1[0] = item;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &param);
}

} // namespace

class SocialSearchTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The base SetUp comes first because the layouts go into its temp folder, and they have to
        // be there before a test opens the windows.
        for (const char* name : {"Social/UISearchPlayer", "Social/UIScrollSearchPlayer",
                                 "Social/UIInquirePlayer", "Action/UIItemActionClick"})
            testsupport::writeStandinLayout(temp, name);
    }
    UISocialLogic* logic() const {
        return dynamic_cast<UISocialLogic*>(hud->getUILogic(UISocialLogic::UILOGIC_SLOT));
    }
    // Opens the window through the event and not through the logic, then returns whatever window
    // the logic holds.
    UISocial* openSocial() {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SOCIAL_OPEN);
        return logic()->getUISocial();
    }
    UISearchPlayer* search() const { return logic()->getUISearchPlayer(); }
    // Rows are counted in the order of the container's children. An index past the end or a child
    // of another type gives null.
    UIScrollSearchPlayer* row(std::size_t i) const {
        engine::Node* container = search()->getScroll()->getContainer();
        return i < container->getChildrenCount()
                   ? dynamic_cast<UIScrollSearchPlayer*>(container->getChildAt(i))
                   : nullptr;
    }
    bool enabled(engine::Control* button) const { return button && button->isEnabled(); }
    // Counts how often the logic listens for count changes, which shows both a doubled and a
    // leftover registration.
    int countListening() const {
        return Events::EventInterface::GetCallbackEventCountByMemberFunc(
            Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, logic(),
            static_cast<Events::EVENT_EXE>(&UISocialLogic::onEvent));
    }
};

TEST_F(SocialSearchTest, EntriesPagingAndReopeningAskTheServerAsTheModeAndPageSay) {
    // Has to exist before the window opens, because opening already sends a search.
    WalkServer server;
    UISocial* social = openSocial();
    ASSERT_NE(social, nullptr);
    press(social->getAddFriendsBtn());
    ASSERT_NE(search(), nullptr);
    EXPECT_EQ(search()->getParent(), hudLayer);
    EXPECT_EQ(search()->getInputBox()->getFontColor(), engine::Colour3B(152, 249, 217));
    EXPECT_FALSE(enabled(search()->getAddBtn()));
    EXPECT_FALSE(search()->getAddBtn2()->isVisible());
    EXPECT_EQ(search()->getAddBtn()->getTitleForState(engine::kControlStateNormal)->getString(), "Add");

    // Typed without a return, the text is what the search asks for.
    search()->getInputBox()->didAttachWithIME();
    search()->getInputBox()->insertText("Bo", 2);
    press(search()->getSearchBtn());
    // On page 1 the up button asks for page 1 again and does not go to 0. The two presses on down
    // then ask for pages 2 and 3.
    press(search()->getUpBtn());
    press(search()->getDownBtn());
    press(search()->getDownBtn());
    EXPECT_EQ(logic()->getSearchPage(), 3);
    press(search()->getCloseBtn());
    EXPECT_EQ(search(), nullptr);
    EXPECT_NE(logic()->getUISocial(), nullptr) << "the social window stays";

    // The blacklist entry asks with mode byte 0 first, every search after with 1, from the kept page.
    press(social->getBadGuyBtn());
    ASSERT_NE(search(), nullptr);
    EXPECT_EQ(search()->getAddBtn()->getTitleForState(engine::kControlStateNormal)->getString(), "Block");
    press(search()->getSearchBtn());
    // The order is the opening, the typed search, up, down, down, then the blacklist opening and
    // its search. The last one has an empty name, since the new window starts with an empty box,
    // but still page 3 from before.
    EXPECT_EQ(server.bodies(kSearch),
              (std::vector<std::string>{searchBody(1, "", 1), searchBody(1, "Bo", 1), searchBody(1, "Bo", 1),
                                        searchBody(2, "Bo", 1), searchBody(3, "Bo", 1), searchBody(1, "", 0),
                                        searchBody(3, "", 1)}));
}

TEST_F(SocialSearchTest, APageOfResultsSetsTheButtonsByCountPageAndMode) {
    UISocial* social = openSocial();
    ASSERT_NE(social, nullptr);
    press(social->getAddFriendsBtn());
    ASSERT_NE(search(), nullptr);
    const struct {
        int count;
        // Five results count as a full page, so a next one may follow; four mean that the list
        // ends here.
        bool next;
    } pages[] = {{5, true}, {4, false}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.count);
        receive(kFound, foundBody(page.count));
        // The second answer leaves 4 rows and not 9, so each page replaces the rows of the one
        // before.
        EXPECT_EQ(search()->getScroll()->getContainer()->getChildrenCount(),
                  static_cast<std::size_t>(page.count));
        EXPECT_EQ(enabled(search()->getDownBtn()), page.next);
        EXPECT_FALSE(enabled(search()->getUpBtn())) << "page 1";
        EXPECT_TRUE(enabled(search()->getAddBtn()));
        EXPECT_FALSE(search()->getAddBtn2()->isVisible());
        EXPECT_TRUE(enabled(search()->getCheckBtn()));
        EXPECT_EQ(logic()->getSearchSelectedId(), 1) << "the first row is picked at once";
    }
    // Rows run from the top, the picked one green.
    ASSERT_NE(row(1), nullptr);
    EXPECT_GT(row(0)->getPositionY(), row(1)->getPositionY());
    EXPECT_EQ(row(1)->getNameLabel()->getString(), "P2");
    EXPECT_EQ(row(1)->getLevelLabel()->getString(), "21 lv");
    // Taken from a row that was never picked, to check later that the first row gets its colour
    // back.
    const engine::Colour3B plain = row(1)->getNameLabel()->getColor();
    EXPECT_EQ(row(0)->getLevelLabel()->getColor(), kGreen);
    press(row(2)->getButton());
    // Row 2 is the third player, and foundBody counts ids from 1, so its id is 3.
    EXPECT_EQ(logic()->getSearchSelectedId(), 3);
    for (engine::LabelTTF* label :
         {row(2)->getNameLabel(), row(2)->getLevelLabel(), row(2)->getOccupationLabel()})
        EXPECT_EQ(label->getColor(), kGreen);
    EXPECT_EQ(row(0)->getNameLabel()->getColor(), plain);
    EXPECT_NE(plain, kGreen);

    // Page 2 of the blacklist mode: previous and the second add button.
    press(search()->getCloseBtn());
    press(social->getBadGuyBtn());
    // Moves to page 2 before the answer arrives; the up button is set by the page known when the
    // results come in.
    press(search()->getDownBtn());
    receive(kFound, foundBody(2));
    EXPECT_TRUE(enabled(search()->getUpBtn()));
    EXPECT_FALSE(enabled(search()->getAddBtn()));
    EXPECT_TRUE(enabled(search()->getAddBtn2()));
    EXPECT_TRUE(search()->getAddBtn2()->isVisible());

    // An empty page drops the selection and disables even the up button, although the page is
    // still 2. Only searching and closing stay possible.
    receive(kFound, foundBody(0));
    EXPECT_EQ(logic()->getSearchSelectedId(), 0);
    EXPECT_EQ(search()->getScroll()->getContainer()->getChildrenCount(), 0u);
    for (engine::Control* off :
         std::vector<engine::Control*>{search()->getAddBtn(), search()->getAddBtn2(), search()->getCheckBtn(),
                                       search()->getUpBtn(), search()->getDownBtn()})
        EXPECT_FALSE(enabled(off));
    EXPECT_TRUE(enabled(search()->getSearchBtn()));
    EXPECT_TRUE(enabled(search()->getCloseBtn()));
}

TEST_F(SocialSearchTest, AddBefriendsOrBlacklistsByModeAndCheckViewsTheSelection) {
    WalkServer server;
    UISocial* social = openSocial();
    ASSERT_NE(social, nullptr);
    press(social->getAddFriendsBtn());
    // The first row is selected on arrival, so player 40 is the target of both buttons without a
    // press on a row.
    receive(kFound, foundBody(2, 40));
    press(search()->getAddBtn());
    press(search()->getCheckBtn());
    press(search()->getCloseBtn());
    press(social->getBadGuyBtn());
    receive(kFound, foundBody(1, 50));
    press(search()->getAddBtn2());
    EXPECT_NE(search(), nullptr) << "adding keeps the window";
    // The mode picks the message: 10303 for a friend, 10353 for the blacklist. Viewing a player
    // sends 20107 and leaves the selection alone.
    EXPECT_EQ(server.bodies(10303), (std::vector<std::string>{int32(40)}));
    EXPECT_EQ(server.bodies(10353), (std::vector<std::string>{int32(50)}));
    EXPECT_EQ(server.bodies(20107), (std::vector<std::string>{int32(40)}));
}

TEST_F(SocialSearchTest, ScoutingPopupShowsTheEnemyTheStockAndTheAnswer) {
    WalkServer server;
    Stock stock;
    // Set before the popup opens, because it asks for the count of item 1014 at once.
    stock.counts[1014] = 3;
    UISocial* social = openSocial();
    ASSERT_NE(social, nullptr);
    press(social->getTab(1));
    receive(10342, listBody({Listed{7, "Foe"}, Listed{8, "Rival"}}, playerItem));
    CustomTableView* table = logic()->getTable(1);
    // Touching the cell selects the enemy, and the popup button then scouts the selected one, so
    // the touch has to come first.
    auto scoutFrom = [&](unsigned int index) {
        logic()->tableCellTouched(table, table->cellAtIndex(index));
        press(social->getPopupButton("SEP1InquireBtn"));
    };
    scoutFrom(0);
    UIInquirePlayer* popup = logic()->getUIInquirePlayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), hudLayer);
    EXPECT_EQ(popup->getNameLabel()->getString(), "Foe");
    EXPECT_EQ(popup->getIcon()->m_nItemNum, 3);
    EXPECT_FALSE(popup->getRefusalTips()->isVisible());
    scoutFrom(1);
    EXPECT_EQ(logic()->getUIInquirePlayer(), popup) << "one popup, the name changed";
    EXPECT_EQ(popup->getNameLabel()->getString(), "Rival");
    // Scouting a second enemy with the popup open must not register the listener again.
    EXPECT_EQ(countListening(), 1);

    stock.counts[1014] = 5;
    stock.counts[1015] = 9;
    // The stock already says 5 for item 1014, so the unchanged 3 shows that news about another
    // item triggers no refresh.
    countChanged(1015);
    EXPECT_EQ(popup->getIcon()->m_nItemNum, 3);
    countChanged(1014);
    EXPECT_EQ(popup->getIcon()->m_nItemNum, 5);

    press(popup->getAddBtn());
    press(popup->getBuyBtn());
    // Result 1 is followed by the map name and the position, 12 and 34, which the popup puts into
    // one line.
    receive(kScoutAnswer, int32(0) + int8(1) + int16(0) + text("Harbour") + int16(12) + int16(34));
    EXPECT_TRUE(popup->getFoundTips()->isVisible());
    EXPECT_EQ(popup->getMapLabel()->getString(), "Harbour");
    EXPECT_EQ(popup->getPositionLabel()->getString(), "x= 12  y= 34");
    // The second argument looks like format text, yet it has to appear as it was sent: the
    // arguments are filled in once and not read as a format again.
    receive(kScoutAnswer, int32(0) + int8(0) + int32(12003) + int8(0) + text("Rival") + text("%s%n"));
    EXPECT_FALSE(popup->getFoundTips()->isVisible());
    EXPECT_TRUE(popup->getRefusalTips()->isVisible());
    EXPECT_EQ(popup->getRefusalTips()->getString(), "Rival is in %s%n");
    // No text was stored for 12000 and the message has no arguments, so the line is shown but
    // stays empty and the earlier refusal is gone.
    receive(kScoutAnswer, int32(0) + int8(0) + int32(12000) + int8(0));
    EXPECT_TRUE(popup->getRefusalTips()->isVisible());
    EXPECT_EQ(popup->getRefusalTips()->getString(), "");

    press(popup->getCloseBtn());
    EXPECT_EQ(logic()->getUIInquirePlayer(), nullptr);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Closing gives up the registration, so a later count change no longer reaches the logic.
    EXPECT_EQ(countListening(), 0);
    // Only id 8 is sent: the request goes to the enemy scouted last, not to the one the popup was
    // opened for, and opening the popup sends nothing by itself.
    EXPECT_EQ(server.bodies(10381), (std::vector<std::string>{int32(8)}));
    EXPECT_EQ(server.bodies(12107), (std::vector<std::string>{int32(1014) + int8(0)}));
}
