// The two guild action menus over the HUD and a loopback game server: the
// look menu on a guild and its master, and the member menu on a row of the
// member list with its officer buttons; what each button sends or raises,
// and what a menu opened without its guild or member does.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/faction/UIFactionChangePost.h"
#include "manager/ui/uimain/faction/UIFactionChangeTitle.h"
#include "manager/ui/uimain/faction/UIFactionLookMenu.h"
#include "manager/ui/uimain/faction/UIFactionMemberLookMenu.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// This and the next three are message numbers: the tests hand them to server.bodies to read what
// the client sent.
constexpr int kPlayerAttribute = 20107;
constexpr int kFriendAdd = 10303;
constexpr int kApplyJoin2 = 51039;
constexpr int kKick = 51049;
// An event number, unlike the four above: it goes to Raised and stands in the expected order
// lists, not in server.bodies.
constexpr int kRefresh = 86;

class GuildActionMenusTest : public GuildWindowTest {
protected:
    // The post and title dialogs need layouts too, because two buttons of the member menu open
    // them and KickPostAndTitleActOnTheMembersOwnCopy reads their contents.
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionLookMenu", "Faction/UIFactionMemberLookMenu",
                                 "Faction/UIFactionChangePost", "Faction/UIFactionChangeTitle"})
            testsupport::writeStandinLayout(temp, name);
    }
    // The logic outlives its window: the tests read it after lookView() has turned null, to see
    // that closing put the ids back to -1.
    UIFactionLookMenuLogic& lookMenu() const {
        return logic<UIFactionLookMenuLogic>(UIFactionLookMenuLogic::UILOGIC_SLOT);
    }
    UIFactionMemberLookMenuLogic& memberMenu() const {
        return logic<UIFactionMemberLookMenuLogic>(UIFactionMemberLookMenuLogic::UILOGIC_SLOT);
    }
    // Null once the menu is closed, but still a view while it is merely hidden, so the tests check
    // the pointer and isVisible() separately.
    static UIFactionLookMenu* lookView() {
        return open<UIFactionLookMenu>(UIFactionLookMenuLogic::kWindowID);
    }
    static UIFactionMemberLookMenu* memberView() {
        return open<UIFactionMemberLookMenu>(UIFactionMemberLookMenuLogic::kWindowID);
    }
    // Event 96 as a row of the older guild list raises it.
    static void openLookMenu(int guild, int master, const char* name) {
        // The parameter is a local that ends with this call, so the menu has to take guild, master
        // and name while the event is handled; the later getters read what it kept.
        Events::EVENTPARAM param;
        param.nParam1[0] = guild;
        param.nParam1[1] = master;
        param.pParam[2] = const_cast<char*>(name);
        raise(UIFactionLookMenuLogic::kOpenEvent, &param);
    }
    // Event 100 as a touched member row raises it; a null record for none.
    static void openMemberMenu(const FactionPlayer* row, bool ownGuild, int post) {
        // The record travels as the constructor's pointer, so slot 0 is not written here; the
        // own-guild flag and the post follow in slots 1 and 2. The post is that of the player
        // looking, not of the row.
        Events::EVENTPARAM param(const_cast<FactionPlayer*>(row));
        param.nParam1[1] = ownGuild ? 1 : 0;
        param.nParam1[2] = post;
        raise(UIFactionMemberLookMenuLogic::kOpenEvent, &param);
    }
    // The whole body of a message that carries one 32-bit id. Bodies are compared complete, so an
    // extra field would fail the test as well.
    static std::string id(int value) { return WireBytes().i32(value); }
};

} // namespace

TEST_F(GuildActionMenusTest, ApplyShowsTheRefusalToAGuildMemberAndElseAsksToJoinThePickedGuild) {
    // An ownGuild of -1 means the player has no guild. That case must send exactly one application
    // naming kOtherGuild; the member of kOwnGuild gets the tip and sends none.
    const struct {
        int ownGuild;
        bool refused;
    } cases[] = {{-1, false}, {kOwnGuild, true}}; // the refusal stays queued: it comes last
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownGuild);
        // A server for each case, so that bodies() holds just the messages of this pass.
        WalkServer server;
        joinGuild(c.ownGuild, c.ownGuild == -1 ? 0 : 2);
        openLookMenu(kOtherGuild, 512, "Ava");
        ASSERT_NE(lookView(), nullptr);
        ASSERT_TRUE(lookView()->isVisible());
        press(*lookView(), "onClickFactionLookMenuApplyJoinBtn:");
        EXPECT_EQ(showsTip("In a guild"), c.refused);
        EXPECT_EQ(server.bodies(kApplyJoin2),
                  c.refused ? std::vector<std::string>{} : std::vector<std::string>{id(kOtherGuild)});
        EXPECT_EQ(lookView(), nullptr) << "apply closes the menu";
        // The picked guild is forgotten after a refusal too, not just after a sent application.
        EXPECT_EQ(lookMenu().getFactionID(), -1);
    }
}

// The buttons that act also close the menu, so it is opened again before each of them; the
// alliance and hostility presses can share one opening.
TEST_F(GuildActionMenusTest, TheLookMenuActsOnTheMasterAndTheGuildAndCloses) {
    WalkServer server;
    openLookMenu(kOtherGuild, 512, "Ava");
    // Both buttons are disabled, and the presses below name a selector rather than a button, so
    // the state and the handlers are checked apart from each other.
    EXPECT_FALSE(lookView()->getAddAllyBtn()->isEnabled());
    EXPECT_FALSE(lookView()->getAddHostilityBtn()->isEnabled());
    // Alliance and hostility only log: the menu stays.
    press(*lookView(), "onClickFactionLookMenuAddAllyBtn:");
    press(*lookView(), "onClickFactionLookMenuAddHostilityBtn:");
    ASSERT_NE(lookView(), nullptr);

    press(*lookView(), "onClickFactionLookMenuMasterBtn:");
    EXPECT_EQ(lookView(), nullptr);
    openLookMenu(kOtherGuild, 512, "Ava");
    press(*lookView(), "onClickFactionLookMenuAddFriendBtn:");
    // Both requests carry 512, the master's id, not the guild's. One body each also shows that
    // befriending does not ask for the attributes a second time.
    EXPECT_EQ(server.bodies(kPlayerAttribute), std::vector<std::string>{id(512)});
    EXPECT_EQ(server.bodies(kFriendAdd), std::vector<std::string>{id(512)});

    // Chat opens the private chat with the master, then closes the guild list.
    openLookMenu(kOtherGuild, 512, "Ava");
    // Created after the opening, so it listens just to what the press raises.
    Raised chat({Events::CE_UI_CHAT_SETPRIVATEOBJECT, 52});
    press(*lookView(), "onClickFactionLookMenuChatBtn:");
    // An ASSERT, because payloads[0] is read next and exists only if the chat event was recorded;
    // order and payloads run in parallel.
    ASSERT_EQ(chat.order, (std::vector<int>{Events::CE_UI_CHAT_SETPRIVATEOBJECT, 52}));
    EXPECT_EQ(chat.payloads[0].nParam1[0], 512);
    EXPECT_EQ(chat.payloads[0].nParam1[2], 1);
    // The slot is an untyped pointer, from which dynamic_cast cannot start, so it is first cast to
    // Ref. The name must arrive as an engine::String, not as the plain char pointer that opened
    // the menu.
    auto* name = dynamic_cast<engine::String*>(static_cast<engine::Ref*>(chat.payloads[0].pParam[1]));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->getCString(), "Ava");
    EXPECT_EQ(lookView(), nullptr);

    // The guild's profile opens the main guild window on that guild.
    openLookMenu(kOtherGuild, 512, "Ava");
    Raised profile({Events::CE_UI_FACTION_OPEN});
    press(*lookView(), "onClickFactionLookMenuFactionInfoBtn:");
    ASSERT_EQ(profile.order, std::vector<int>{Events::CE_UI_FACTION_OPEN});
    // Here the guild's id is sent in slot 0, where the chat event carried the master's.
    EXPECT_EQ(profile.payloads[0].nParam1[0], kOtherGuild);
    EXPECT_EQ(lookView(), nullptr);
}

TEST_F(GuildActionMenusTest, TheLookMenuWithoutPayloadOnlyTogglesAndSendsNothing) {
    WalkServer server;
    // Without a guild of their own the player would not be refused as a member, so it is the
    // missing picked guild that must keep the apply button from sending.
    joinGuild(-1, 0);
    engine::clearMessageBoxes();
    raise(UIFactionLookMenuLogic::kOpenEvent);
    ASSERT_NE(lookView(), nullptr);
    EXPECT_TRUE(lookView()->isVisible());
    // With no payload both ids stay at -1, the value the buttons have to recognise as nothing to
    // act on.
    EXPECT_EQ(lookMenu().getFactionID(), -1);
    EXPECT_EQ(lookMenu().getMasterID(), -1);
    Raised raised({Events::CE_UI_FACTION_OPEN, Events::CE_UI_CHAT_SETPRIVATEOBJECT});
    for (const char* button : {"onClickFactionLookMenuMasterBtn:", "onClickFactionLookMenuAddFriendBtn:",
                               "onClickFactionLookMenuApplyJoinBtn:", "onClickFactionLookMenuFactionInfoBtn:",
                               "onClickFactionLookMenuChatBtn:"}) {
        // On the first pass the menu is already shown from the opening above, so this event hides
        // it and the press works on a hidden window. That is why the next line asks for a view and
        // not for a visible one.
        raise(UIFactionLookMenuLogic::kOpenEvent);
        ASSERT_NE(lookView(), nullptr) << button;
        press(*lookView(), button);
    }
    EXPECT_TRUE(raised.order.empty());
    for (int message : {kPlayerAttribute, kFriendAdd, kApplyJoin2})
        EXPECT_TRUE(server.bodies(message).empty()) << message;

    // A second opening while shown hides the menu and still takes the guild;
    // a missing master name is reported and leaves the name empty.
    openLookMenu(kOtherGuild, 512, "Ava");
    // pParam[2] is left unset, which is the missing name. Guild and master change from kOtherGuild
    // and 512 to 7 and 8, so the checks below can tell the new values from the old.
    Events::EVENTPARAM noName;
    noName.nParam1[0] = 7;
    noName.nParam1[1] = 8;
    raise(UIFactionLookMenuLogic::kOpenEvent, &noName);
    EXPECT_FALSE(lookView()->isVisible());
    EXPECT_EQ(lookMenu().getFactionID(), 7);
    EXPECT_EQ(lookMenu().getMasterID(), 8);
    EXPECT_EQ(lookMenu().getMasterName(), "");
    EXPECT_TRUE(reported("pszMasterName"));
    // Unlike a second open event, which leaves a hidden view behind, the close event removes the
    // view and resets the ids.
    raise(UIFactionLookMenuLogic::kCloseEvent);
    EXPECT_EQ(lookView(), nullptr);
    EXPECT_EQ(lookMenu().getMasterID(), -1);
}

TEST_F(GuildActionMenusTest, OfficerButtonsFollowTheOwnGuildAndThePlayersPost) {
    // The member's own post stays 0 throughout, so the button states can differ only through the
    // payload's flag and post.
    const FactionCorePlayer row = member(9, "Wren", 0);
    // In the own guild posts 1, 2 and 4 get all three buttons, post 5 may only kick and post 0
    // gets none. In another guild even posts 1 and 5 get none, so the flag outweighs the post.
    const struct {
        bool own;
        int post;
        bool kick, changePost, changeTitle;
    } cases[] = {{true, 5, true, false, false},  {true, 0, false, false, false},
                 {true, 2, true, true, true},    {true, 1, true, true, true},
                 {true, 4, true, true, true},    {false, 1, false, false, false},
                 {false, 5, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.post));
        openMemberMenu(&row, c.own, c.post);
        ASSERT_NE(memberView(), nullptr);
        EXPECT_TRUE(memberView()->isVisible());
        EXPECT_EQ(memberView()->getKickBtn()->isEnabled(), c.kick);
        EXPECT_EQ(memberView()->getChangePostBtn()->isEnabled(), c.changePost);
        EXPECT_EQ(memberView()->getChangeTitleBtn()->isEnabled(), c.changeTitle);
        // Closing between the cases matters: an open event while the menu is shown would hide it,
        // and the next isVisible() check would fail.
        raise(UIFactionMemberLookMenuLogic::kCloseEvent);
        EXPECT_EQ(memberView(), nullptr);
        EXPECT_EQ(memberMenu().getPlayerID(), -1);
        EXPECT_EQ(memberMenu().getFactionPlayer(), nullptr);
    }
}

TEST_F(GuildActionMenusTest, KickPostAndTitleActOnTheMembersOwnCopy) {
    WalkServer server;
    FactionCorePlayer row = member(9, "Wren", 3);
    // One recorder serves all three parts, so its order is cleared before the second and third;
    // otherwise the events of the earlier part would still be in the list.
    Raised raised({kRefresh, Events::CE_UI_FACTIONCHANGEPOST_OPEN, Events::CE_UI_FACTIONCHANGETITLE_OPEN});

    // Kick goes at once and the member list asks its first page again.
    openMemberMenu(&row, true, 1);
    press(*memberView(), "onClickFactionMemberLookMenuKickBtn:");
    EXPECT_EQ(server.bodies(kKick), std::vector<std::string>{id(9)});
    // The exact list also shows that kicking opens neither dialog.
    EXPECT_EQ(raised.order, std::vector<int>{kRefresh});
    EXPECT_EQ(memberView(), nullptr);

    // Change post opens the post dialog on the member, then refreshes the list.
    raised.order.clear();
    openMemberMenu(&row, true, 1);
    // Alters the caller's record while the menu is open. The dialog can show "Wren" below only if
    // the menu copied the record when it opened.
    row.m_strPlayerName = "changed after the touch";
    press(*memberView(), "onClickFactionMemberLookMenuChangePostBtn:");
    // The dialog is opened before the list is refreshed, and the order is part of the check.
    EXPECT_EQ(raised.order, (std::vector<int>{Events::CE_UI_FACTIONCHANGEPOST_OPEN, kRefresh}));
    auto* post = open<UIFactionChangePost>(UIFactionChangePostLogic::kWindowID);
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(post->isVisible());
    EXPECT_EQ(post->getNameLabel()->getString(), "Wren") << "the menu's copy, taken at the touch";
    // 3 is the post given to member() above: the dialog starts on the post the member already
    // holds.
    EXPECT_EQ(post->getSelectPost(), 3);
    EXPECT_EQ(memberView(), nullptr);
    raise(UIFactionChangePostLogic::kCloseEvent);

    // Change title opens the title dialog without a refresh.
    raised.order.clear();
    openMemberMenu(&row, true, 1);
    press(*memberView(), "onClickFactionMemberLookMenuChangeTitleBtn:");
    EXPECT_EQ(raised.order, std::vector<int>{Events::CE_UI_FACTIONCHANGETITLE_OPEN});
    auto* title = open<UIFactionChangeTitle>(UIFactionChangeTitleLogic::kWindowID);
    ASSERT_NE(title, nullptr);
    // Just the title is compared, since row still has the changed name when the menu opens this
    // time.
    EXPECT_EQ(title->getTitleBox()->getText(), "T9");
    EXPECT_EQ(memberView(), nullptr);
}

TEST_F(GuildActionMenusTest, ViewBefriendAndChatActOnTheMember) {
    WalkServer server;
    const FactionCorePlayer row = member(9, "Wren");
    // Another guild's member and post 0: the case in which the officer buttons are disabled, while
    // these three buttons must still work.
    openMemberMenu(&row, false, 0);
    press(*memberView(), "onClickFactionMemberLookMenuPlayerInfoBtn:");
    openMemberMenu(&row, false, 0);
    press(*memberView(), "onClickFactionMemberLookMenuAddFriendBtn:");
    EXPECT_EQ(server.bodies(kPlayerAttribute), std::vector<std::string>{id(9)});
    EXPECT_EQ(server.bodies(kFriendAdd), std::vector<std::string>{id(9)});

    openMemberMenu(&row, false, 0);
    Raised chat({Events::CE_UI_CHAT_SETPRIVATEOBJECT, Events::CE_UI_FACTIONMEMBERLIST_CLOSE});
    press(*memberView(), "onClickFactionMemberLookMenuChatBtn:");
    // The private chat is set before the member list closes. The look menu raises 52 at this point
    // instead.
    ASSERT_EQ(chat.order,
              (std::vector<int>{Events::CE_UI_CHAT_SETPRIVATEOBJECT, Events::CE_UI_FACTIONMEMBERLIST_CLOSE}));
    EXPECT_EQ(chat.payloads[0].nParam1[0], 9);
    EXPECT_EQ(chat.payloads[0].nParam1[2], 1);
    // As with the look menu, the name arrives as an engine::String behind an untyped slot.
    auto* name = dynamic_cast<engine::String*>(static_cast<engine::Ref*>(chat.payloads[0].pParam[1]));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->getCString(), "Wren");
    EXPECT_EQ(memberView(), nullptr);
}

TEST_F(GuildActionMenusTest, AMenuWithoutAMemberSendsNothingAndReports) {
    WalkServer server;
    engine::clearMessageBoxes();
    // Listens to each event the six buttons are seen raising in the tests above, so that the
    // single entry expected at the end rules out the others.
    Raised raised({kRefresh, Events::CE_UI_FACTIONCHANGEPOST_OPEN, Events::CE_UI_FACTIONCHANGETITLE_OPEN,
                   Events::CE_UI_CHAT_SETPRIVATEOBJECT, Events::CE_UI_FACTIONMEMBERLIST_CLOSE});
    // The record is missing, but flag and post are valid, which separates the button states from
    // the member.
    openMemberMenu(nullptr, true, 1);
    EXPECT_TRUE(reported("pFactionPlayer"));
    EXPECT_TRUE(memberView()->getKickBtn()->isEnabled()) << "the states follow the payload all the same";
    for (const char* button :
         {"onClickFactionMemberLookMenuKickBtn:", "onClickFactionMemberLookMenuPlayerInfoBtn:",
          "onClickFactionMemberLookMenuAddFriendBtn:", "onClickFactionMemberLookMenuChangePostBtn:",
          "onClickFactionMemberLookMenuChangeTitleBtn:", "onClickFactionMemberLookMenuChatBtn:"}) {
        // The open event toggles, so it is raised just when the last press has closed the menu;
        // raising it while the menu is shown would hide it. On the first pass the opening above
        // still stands.
        if (!memberView())
            openMemberMenu(nullptr, true, 1);
        ASSERT_NE(memberView(), nullptr) << button;
        press(*memberView(), button);
        // A button closes the menu even when it has no member to act on.
        EXPECT_EQ(memberView(), nullptr) << button;
    }
    // Opening reported the null parameter; the presses report the member the menu does not hold,
    // under a name of its own.
    EXPECT_TRUE(reported("m_pFactionPlayer"));
    EXPECT_EQ(raised.order, std::vector<int>{Events::CE_UI_FACTIONMEMBERLIST_CLOSE})
        << "chat still closes the list";
    for (int message : {kKick, kPlayerAttribute, kFriendAdd})
        EXPECT_TRUE(server.bodies(message).empty()) << message;

    // Without a payload the open event only toggles.
    raise(UIFactionMemberLookMenuLogic::kOpenEvent);
    ASSERT_NE(memberView(), nullptr);
    EXPECT_TRUE(memberView()->isVisible());
    // The menu is shown from the event before, so this one hides it. The view still exists, which
    // is why the next line may read it.
    raise(UIFactionMemberLookMenuLogic::kOpenEvent);
    EXPECT_FALSE(memberView()->isVisible());
}
