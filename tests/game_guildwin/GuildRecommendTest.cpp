// The recommended guilds over the HUD: the request, the rows of an answer,
// the selection and its details, the buttons with and without a guild, and
// closing.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Answers built from guild() are raised as events, and the tests read the rows, the selection and
// the requests that follow. An answer opens the window, selects its first row and asks for that
// guild's details; the main buttons then act on the selected id. Power is 1000 plus the id, and
// the standing is narrowed to one unsigned byte, so -1 is stored as 255. Apply and create depend
// on whether the player has a guild, so tests that need none call joinGuild(-1, 0) first.
FactionRecommendListItem guild(int id, int beast = 0, int rewardLv = 0, int standing = 0) {
    FactionRecommendListItem item;
    item.m_nFactionID = id;
    item.m_strFactionName = "Guild" + std::to_string(id);
    item.m_nFactionLv = 2;
    item.m_nPower = 1000 + id;
    item.m_nGuardianAnimalID = beast;
    item.m_nGuardianAnimalRewardLv = rewardLv;
    item.m_nWarRanking = static_cast<uint8_t>(standing);
    return item;
}

// Fixture that reaches the logic through the HUD. view() is null until an answer arrives and again
// after closing, so a test must answer before it reads any row or detail.
class GuildRecommendTest : public GuildWindowTest {
protected:
    UIFactionRecommendLogic& recommend() const { return *hud->getFactionRecommendLogic(); }
    UIFactionRecommend* view() const { return recommend().getUI(); }
    // The list lives only for this call while the event carries its address. The logic keeps its
    // own copy, which the closing test still finds afterwards.
    static void answer(const std::vector<FactionRecommendListItem>& items) {
        FactionRecommendList list;
        list.m_vecList = items;
        list.m_nCount = static_cast<uint8_t>(items.size());
        Events::EVENTPARAM param(&list);
        raise(UIFactionRecommendLogic::kAnswerEvent, &param);
    }
    std::string detail(int i) const { return view()->getDetailText(i)->getString(); }
};

} // namespace

TEST_F(GuildRecommendTest, TheRequestSendsTheBareIdAndShowsNothingUntilTheAnswer) {
    WalkServer server;
    ASSERT_NE(hud->getFactionRecommendLogic(), nullptr);
    EXPECT_EQ(raise(UIFactionRecommendLogic::kRequestEvent), 1);
    EXPECT_EQ(server.bodies(51271), std::vector<std::string>{""});
    EXPECT_EQ(view(), nullptr);
}

TEST_F(GuildRecommendTest, AnAnswerFillsTheRowsSelectsTheFirstAndMovesTheArrowOnAnotherRow) {
    WalkServer server;
    // Without a guild the apply press at the end sends a request instead of showing a tip.
    joinGuild(-1, 0);
    answer({guild(7), guild(8), guild(9)});
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isVisible());
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(view()->getRowNode(row)->isVisible()) << row;
        EXPECT_EQ(view()->getNameLabel(row)->getString(), "Guild" + std::to_string(7 + row));
        EXPECT_EQ(view()->getLevelLabel(row)->getString(), "2");
        EXPECT_EQ(view()->getPowerLabel(row)->getString(), std::to_string(1007 + row));
        // The layout shows the first row's arrow only.
        EXPECT_EQ(view()->getArrow(row)->isVisible(), row == 0)
            << "the first selection leaves the layout's arrows";
    }
    EXPECT_EQ(recommend().getSelectedFactionID(), 7);
    EXPECT_TRUE(view()->getRowButton(0)->isHighlighted());
    // Selecting the first row by itself already asks for guild 7's details, with no press needed.
    EXPECT_EQ(server.bodies(51033), std::vector<std::string>{WireBytes().i32(7)});

    // Handler names count rows from 01, so List02 is row index 1, which holds guild 8.
    press(*view(), "onClickUIFactionRecommendList02:");
    EXPECT_EQ(recommend().getSelectedFactionID(), 8);
    EXPECT_FALSE(view()->getArrow(0)->isVisible());
    EXPECT_TRUE(view()->getArrow(1)->isVisible());
    EXPECT_FALSE(view()->getArrow(2)->isVisible());
    EXPECT_FALSE(view()->getRowButton(0)->isHighlighted());
    EXPECT_TRUE(view()->getRowButton(1)->isHighlighted());

    // The selected row again asks again; the guide presses without a sender.
    recommend().onClickButtonCallBack_UIFactionRecommendList02();
    // Three requests in all: guild 7 from the answer, guild 8 from the press, and guild 8 again
    // from the repeated selection.
    EXPECT_EQ(server.bodies(51033).size(), 3u);
    EXPECT_TRUE(view()->getArrow(1)->isVisible());

    // Apply sends the selected guild's id, 8, and not that of the first row.
    recommend().onClickButtonCallBack_UIFRMainBtn02();
    EXPECT_EQ(server.bodies(51039), std::vector<std::string>{WireBytes().i32(8)});
}

TEST_F(GuildRecommendTest, TheDetailsFollowTheBeastTheRewardAndTheStandingCode) {
    joinGuild(-1, 0);
    // Beast id 0 hides the beast's node, name and title together, while the texts are still
    // filled: level 2 gives "Lv2 bonus" and reward level 0 gives "0 reward lv".
    answer({guild(7, 0, 0, 0)});
    EXPECT_FALSE(view()->getBeastNode()->isVisible());
    EXPECT_FALSE(view()->getBeastNameIcon()->isVisible());
    EXPECT_FALSE(view()->getBeastTitleIcon()->isVisible());
    EXPECT_EQ(detail(0), "Lv2 bonus");
    EXPECT_EQ(detail(1), "0 reward lv");
    EXPECT_EQ(detail(3), "2 realm");

    struct Case {
        int code;
        const char* text;
    };
    // The codes are not a plain ranking: 2 reads "4 places" and 4 reads "16 places", while 3
    // between them has no text of its own and gives "None". Code -1 becomes 255 in the byte field
    // and also falls to "None".
    for (const Case& c : {Case{0, "First"}, Case{1, "Second"}, Case{2, "4 places"}, Case{4, "16 places"},
                          Case{3, "None"}, Case{-1, "None"}}) {
        // The window stays open between the answers, so each one must replace the previous
        // standing text.
        answer({guild(7, 0, 0, c.code)});
        EXPECT_EQ(detail(2), c.text) << c.code;
    }
    EXPECT_EQ(faction_ui::warStanding(0).picture, 5);
    EXPECT_EQ(faction_ui::warStanding(1).picture, 4);
    EXPECT_EQ(faction_ui::warStanding(2).picture, 3);
    EXPECT_EQ(faction_ui::warStanding(4).picture, 2);
    EXPECT_EQ(faction_ui::warStanding(3).picture, 1);
    // 255 is what -1 turns into in the record; like 3 it gets the fallback picture 1.
    EXPECT_EQ(faction_ui::warStanding(255).picture, 1);
}

TEST_F(GuildRecommendTest, WithAGuildApplyAndCreateOnlyTellAndTheListButtonOpensTheList) {
    WalkServer server;
    answer({guild(7)});
    // Create's open event is watched as well, so its absence from the final order proves that the
    // press only showed the tip.
    Raised events({Events::CE_UI_FACTIONCREATE_OPEN, UIFactionRecommendLogic::kListOpenEvent,
                   Events::CE_UI_FACTIONMEMBERLIST_OPEN});
    press(*view(), "onClickUIFRMainBtn02:");
    EXPECT_TRUE(showsTip("In a guild"));
    press(*view(), "onClickUIFactionRecommendCreateBtn:");
    EXPECT_TRUE(showsTip("Leave first"));
    EXPECT_TRUE(server.bodies(51039).empty());
    ASSERT_NE(view(), nullptr) << "create with a guild keeps the window";
    // This opens the member list and leaves the window open, as the next press needs it; the list
    // button after it closes the window.
    press(*view(), "onClickUIFRMainBtn01:");
    press(*view(), "onClickUIFactionRecommendListBtn:");
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(events.order, (std::vector<int>{Events::CE_UI_FACTIONMEMBERLIST_OPEN,
                                              UIFactionRecommendLogic::kListOpenEvent}));
}

// The second close event and the direct closeUI() both run with no window left and must do
// nothing.
TEST_F(GuildRecommendTest, ClosingTwiceIsHarmlessAndForgetsTheSelection) {
    answer({guild(7)});
    raise(UIFactionRecommendLogic::kCloseEvent);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(recommend().getSelectedFactionID(), -1);
    raise(UIFactionRecommendLogic::kCloseEvent);
    recommend().closeUI();
    EXPECT_EQ(recommend().getRecommendList().m_vecList.size(), 1u) << "the copy stays";
    // Pressed with no window and selection -1. No expectation follows: the step passes if the
    // handler simply returns.
    recommend().onClickButtonCallBack_UIFRMainBtn01();
}
