// The guild main window over the HUD: opening on a guild and what it asks
// the server, the profile's labels, the buttons by post, the notice and the
// button table; and the information window's tabs.
#include <algorithm>
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "manager/ui/uimain/Tips/UITips2.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

class GuildMainWindowTest : public GuildWindowTest {
protected:
    // Use it only while the window is registered, because the result is dereferenced. Tests that
    // expect no window call open<UIFaction> themselves.
    UIFaction& window() const {
        UIFaction* found = open<UIFaction>(UIFactionLogic::kWindowID);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // A control that is not found fails the test and also counts as off, so a wrong name cannot
    // pass where a button is expected to be disabled.
    bool enabled(const char* name) const {
        engine::Control* control = window().getControl(name);
        EXPECT_NE(control, nullptr) << name;
        return control && control->isEnabled();
    }
    // Opens the window on the guild and shows its profile.
    void openOn(int guild) {
        // The window must be closed or hidden beforehand, because the open event hides a shown
        // window. The profile comes second, as the server's answer would.
        openGuild(guild);
        showProfile(profile(guild));
    }
};

} // namespace

TEST_F(GuildMainWindowTest, OpeningAsksForTheProfileAndTheOwnGuildsFirstMemberPage) {
    WalkServer server;
    EXPECT_EQ(open<UIFaction>(UIFactionLogic::kWindowID), nullptr) << "made on its first event only";
    // Event 73 before any profile: the empty record (and the window, made hidden).
    Events::EVENTPARAM query;
    // The parameter works as an output here: the handler writes the address of its record into
    // pParam[0], which was null before.
    raise(Events::CE_UI_FACTION_GETFACTIONDATA, &query);
    ASSERT_NE(query.pParam[0], nullptr);
    // An id of -1 marks a record that no profile has filled yet.
    EXPECT_EQ(static_cast<FactionData*>(query.pParam[0])->m_factionDB.m_nFactionID, -1);
    ASSERT_NE(open<UIFaction>(UIFactionLogic::kWindowID), nullptr);
    EXPECT_FALSE(window().isVisible());

    openGuild(kOtherGuild);
    // The query had already made the window, hidden, so this open shows the existing one.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(main().getUI(), &window());
    EXPECT_EQ(server.bodies(51033), std::vector<std::string>{WireBytes().i32(kOtherGuild)});
    EXPECT_TRUE(server.bodies(51035).empty()) << "another guild: no member page";

    // 70 on the shown window hides it and asks nothing; the window stays bound.
    openGuild(kOtherGuild);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(main().getUI(), &window());
    // The count is still the one from the first opening, so hiding sent no second profile request.
    EXPECT_EQ(server.bodies(51033).size(), 1u);

    // The HUD's guild button opens the own guild: profile and member page 1.
    hud->onClickButtonCallBack_quickbuttonBangPai(nullptr, 0);
    // The window was hidden but still registered, so the same open event that hid it now shows it
    // again.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(server.bodies(51033),
              (std::vector<std::string>{WireBytes().i32(kOtherGuild), WireBytes().i32(kOwnGuild)}));
    EXPECT_EQ(server.bodies(51035), std::vector<std::string>{WireBytes().u8(2).i16(7).i16(1)});

    // Closing: the window leaves the registry and the logic forgets it.
    raise(Events::CE_UI_FACTION_CLOSE);
    // The logic object stays after the close, and its pointer to the window must be cleared or
    // later events would reach a window that is gone.
    EXPECT_EQ(main().getUI(), nullptr);
    EXPECT_EQ(open<UIFaction>(UIFactionLogic::kWindowID), nullptr);
}

TEST_F(GuildMainWindowTest, AProfileFillsTheLabelsAndIsKeptForEvent73) {
    // Arriving while the window is closed, the profile goes into the view the registry makes.
    showProfile(profile(kOwnGuild));
    UIFaction& view = window();
    // A profile makes the window if there is none but does not show it; showing is left to the
    // open event.
    EXPECT_FALSE(view.isVisible());
    const std::vector<std::pair<engine::LabelTTF*, std::string>> labels = {
        {view.getFactionName(), "Hall31"},    {view.getFactionLevel(), "2"},
        {view.getFactionMasterName(), "Ava"}, {view.getFactionMemberNum(), "10/40"},
        {view.getFactionCopper(), "12346"},   {view.getFactionBoom(), "99"},
        {view.getFactionItem2Num(), "3"},     {view.getFactionAttack(), "7"},
        {view.getFactionDefence(), "8"},      {view.getFactionHp(), "900"},
    };
    for (const auto& [label, text] : labels) {
        // The assertion ends the test at a missing label, before the next line would dereference
        // it.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text);
    }
    EXPECT_EQ(view.getFactionInputNotice()->getText(), "Meet at dusk");
    // The notice is held twice, as text in the box and as the logic's kept copy, and a profile
    // sets both.
    EXPECT_EQ(main().getNotice(), "Meet at dusk");

    // Event 73 points at the logic's own copy, not at the raiser's record.
    Events::EVENTPARAM query;
    raise(Events::CE_UI_FACTION_GETFACTIONDATA, &query);
    // The addresses are compared, not the contents, so a copy with equal values would fail here.
    EXPECT_EQ(query.pParam[0], &main().getFactionData());
    EXPECT_EQ(main().getFactionData().m_factionDB.m_nFactionID, kOwnGuild);

    // A profile event without a record changes nothing.
    Events::EVENTPARAM empty;
    raise(Events::CE_UI_FACTION_SETCONTENT, &empty);
    // Both the kept record and the label are checked, since an event without a record must clear
    // neither.
    EXPECT_EQ(main().getFactionData().m_factionDB.m_nFactionID, kOwnGuild);
    EXPECT_EQ(view.getFactionName()->getString(), "Hall31");
}

TEST_F(GuildMainWindowTest, ButtonsFollowThePlayersPostInTheOwnGuildAndStayOffForAnother) {
    // These controls depend on the post and the guild; the ones in kAlways stay on in every case
    // below.
    const std::vector<const char*> kSet = {
        "FactionQuitBtn",      "FactionDismissBtn",  "FactionInputNotice",    "FactionChangeNoticeBtn",
        "FactionInfoLookBtn",  "FactionTaskLookBtn", "FactionUpgradeLookBtn", "FactionDonateLookBtn",
        "FactionMijingSetBtn", "FactionWorshipBtn"};
    const std::vector<const char*> kAlways = {"FactionCloseBtn", "FactionMemberListLookBtn",
                                              "FactionListLookBtn", "FactionCityMasterBtn",
                                              "FactionFlagLookBtn"};
    struct Case {
        const char* name;
        int guild;
        int post;
        std::vector<const char*> disabled;
    };
    // Off for every post other than the master's in the own guild.
    const std::vector<const char*> kMasterOnly = {"FactionDismissBtn", "FactionInputNotice",
                                                  "FactionChangeNoticeBtn", "FactionUpgradeLookBtn"};
    // Adds the secret realm button, which the deputy master keeps and the lower posts lose.
    std::vector<const char*> kMasterAndRealm = kMasterOnly;
    kMasterAndRealm.push_back("FactionMijingSetBtn");
    // Post 0 has the same rights as 3, 4 and 5, so a larger number does not mean more or fewer
    // rights throughout. The last case has post 1 but looks at another guild: a post counts in the
    // own guild only.
    const Case cases[] = {
        {"master", kOwnGuild, 1, {}},
        {"deputy master", kOwnGuild, 2, kMasterOnly},
        {"elder", kOwnGuild, 3, kMasterAndRealm},
        {"law executor", kOwnGuild, 4, kMasterAndRealm},
        {"steward", kOwnGuild, 5, kMasterAndRealm},
        {"ordinary member", kOwnGuild, 0, kMasterAndRealm},
        {"another guild, as its master elsewhere", kOtherGuild, 1, kSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The post is set before the window opens, so both the opening and the profile see the
        // post of this case.
        joinGuild(kOwnGuild, c.post);
        openOn(c.guild);
        for (const char* name : kSet) {
            // The name is wrapped in a std::string so that find compares text. Two plain char
            // pointers would be compared by address, and equal literals need not share one.
            const bool off =
                std::find(c.disabled.begin(), c.disabled.end(), std::string(name)) != c.disabled.end();
            EXPECT_EQ(enabled(name), !off) << name;
        }
        for (const char* name : kAlways)
            EXPECT_TRUE(enabled(name)) << name;
        // Without this close the window would still be shown, and the next case's open event would
        // hide it.
        raise(Events::CE_UI_FACTION_CLOSE);
    }
}

TEST_F(GuildMainWindowTest, TheNoticeSentIsWhatTheBoxHoldsAndClosingForgetsIt) {
    WalkServer server;
    openOn(kOwnGuild);
    CustomEditBox& box = *window().getFactionInputNotice();

    // Unedited: the notice shown.
    press(window(), "onClickFactionChangeNoticeBtn:");
    // Typed without a return: what was typed, held to 20 characters.
    ASSERT_TRUE(box.attachWithIME());
    // "Meet at dusk" has 12 characters, and two deletions leave the 10 of "Meet at du". That
    // leaves room for 10 of the 20 typed, which gives "Meet at du-twenty-on".
    for (int i = 0; i < 2; ++i)
        box.deleteBackward();
    box.insertText("-twenty-one-letters-", 20);
    press(window(), "onClickFactionChangeNoticeBtn:");
    EXPECT_EQ(box.getText(), "Meet at du-twenty-on");
    // A return commits the box's text to the kept notice at once.
    box.attachWithIME();
    // The box is full with 20 characters, so 20 deletions empty it.
    for (int i = 0; i < 20; ++i)
        box.deleteBackward();
    // The length of 22 is 21 letters and the line break. The letter u no longer fits and is
    // dropped, but the line break after it still commits the text.
    box.insertText("abcdefghijklmnopqrstu\n", 22);
    EXPECT_EQ(main().getNotice(), "abcdefghijklmnopqrst") << "the 21st character cannot be typed";
    press(window(), "onClickFactionChangeNoticeBtn:");
    // The second body was typed but not committed by a return, so the button must send the box's
    // text and not the kept notice.
    EXPECT_EQ(server.bodies(51063), (std::vector<std::string>{WireBytes().text("Meet at dusk"),
                                                              WireBytes().text("Meet at du-twenty-on"),
                                                              WireBytes().text("abcdefghijklmnopqrst")}));
    EXPECT_TRUE(window().isVisible()) << "sending keeps the window open";

    // Closed and opened again: no kept notice until the next profile.
    press(window(), "onClickFactionCloseBtn:");
    // The window that owned box is closed from here on, so the remaining checks read the logic and
    // leave that reference alone.
    EXPECT_EQ(main().getNotice(), "");
    openGuild(kOwnGuild);
    EXPECT_EQ(main().getNotice(), "");
    showProfile(profile(kOwnGuild, 0, "Again"));
    EXPECT_EQ(main().getNotice(), "Again");
}

TEST_F(GuildMainWindowTest, EachButtonRaisesOrAsksAndClosesAsItsRowSays) {
    // One row per button: the events it raises in order, the request it sends with its body, and
    // whether it closes the window. A request of 0 means that none is checked.
    struct Case {
        const char* selector;
        std::vector<int> raised;
        int request;
        std::string body;
        bool closes;
    };
    const Case cases[] = {
        {"onClickFactionMemberListLookBtn:", {82}, 0, "", true},
        {"onClickFactionListLookBtn:", {422}, 0, "", true},
        {"onClickFactionInfoLookBtn:", {79}, 0, "", true},
        {"onClickFactionTaskLookBtn:", {}, 0, "", false},
        {"onClickFactionUpgradeLookBtn:", {}, 51153, WireBytes().i32(kOwnGuild), true},
        {"onClickFactionDonateLookBtn:", {87}, 0, "", true},
        {"onClickFactionAddMemberBtn:", {106}, 0, "", true},
        {"onClickFactionCityMasterBtn:", {111}, 0, "", true},
        {"onClickFactionMijingSetBtn:", {130}, 0, "", true},
        {"onClickFactionFlagLookBtn:", {}, 51079, "", true},
        {"onClickFactionWorshipBtn:", {423}, 51273, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        // A new server for every row, so its bodies hold this row's requests alone.
        WalkServer server;
        openOn(kOwnGuild);
        // Listens after the opening, so only the press is recorded. The list has the events of all
        // rows, so an unexpected event from another row's button would show up as well.
        Raised raised({79, 82, 87, 106, 111, 130, 422, 423});
        press(window(), c.selector);
        EXPECT_EQ(raised.order, c.raised);
        if (c.request) {
            EXPECT_EQ(server.bodies(c.request), std::vector<std::string>{c.body});
        }
        // The logic's window pointer tells whether the button closed the window, since a close
        // clears it and hiding does not.
        EXPECT_EQ(main().getUI() == nullptr, c.closes);
        if (!c.closes) {
            EXPECT_TRUE(showsTip("Not yet open"));
            raise(Events::CE_UI_FACTION_CLOSE);
        }
        // The windows the buttons opened close again for the next row.
        raise(Events::CE_UI_FACTIONMEMBERLIST_CLOSE);
        raise(Events::CE_UI_FACTIONINFO_CLOSE);
        // Releases the objects waiting in the pool, so those left by this row's windows do not
        // last into the next.
        engine::AutoreleasePool::instance().drain();
    }
}

TEST_F(GuildMainWindowTest, QuitAndDismissAskFirstAndKeepTheWindowOpen) {
    const struct {
        const char* selector;
        const char* question;
        int request;
    } cases[] = {{"onClickFactionQuitBtn:", "Quit?", 51057},
                 {"onClickFactionDismissBtn:", "Dismiss?", 51053}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        WalkServer server;
        openOn(kOwnGuild);
        press(window(), c.selector);
        UITips2* box = UITips2::getShared();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getLabel()->getString(), c.question);
        // The button opens the question and sends nothing; the request belongs to the box's first
        // button, pressed below.
        EXPECT_TRUE(server.bodies(c.request).empty()) << "nothing before the confirmation";
        box->onClickButtonCallBack_Tips2Btn1(nullptr, 0);
        // Exactly one request with an empty body: it names no guild, unlike the upgrade request.
        EXPECT_EQ(server.bodies(c.request), std::vector<std::string>{""});
        EXPECT_TRUE(window().isVisible());
        // The confirmation leaves the window open, so it has to be closed here or the next row's
        // open event would hide it.
        raise(Events::CE_UI_FACTION_CLOSE);
    }
}

TEST_F(GuildMainWindowTest, HidingStopsTheFlagsActions) {
    openOn(kOwnGuild);
    engine::Sprite* flag = window().getFactionFlag();
    ASSERT_NE(flag, nullptr);
    // Five seconds is far longer than the test lets pass, so the action cannot have ended by
    // itself when the window hides.
    flag->runAction(engine::ScaleTo::create(5.0f, 2.0f));
    ASSERT_GT(flag->numberOfRunningActions(), 0u);
    // The window is shown, so this second open hides it. It stays registered, which keeps the flag
    // valid for the check after it.
    openGuild(kOwnGuild);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(flag->numberOfRunningActions(), 0u);
}

// ---- the information window ----

TEST_F(GuildMainWindowTest, InformationOpensOnPermissionsAndTheOtherTabsShowOnlyTheTip) {
    openOn(kOwnGuild);
    press(window(), "onClickFactionInfoLookBtn:");
    auto* info = open<UIFactionInformation>(UIFactionInformationLogic::kWindowID);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    using Tab = UIFactionInformation::FactionInformationLayer;
    // Checks every tab, not just the chosen one: one holder is visible and one tab highlighted,
    // both at the same index, and the rest are off.
    auto shown = [&](int tab) {
        for (int i = 0; i < Tab::FactionInformationLayer_Count; ++i) {
            EXPECT_EQ(info->getHolder(i)->isVisible(), i == tab) << "holder " << i;
            EXPECT_EQ(info->getTab(i)->isHighlighted(), i == tab) << "tab " << i;
        }
    };
    shown(Tab::FactionInformationLayer_PositionPermissions);
    EXPECT_TRUE(info->getPage(Tab::FactionInformationLayer_PositionPermissions)->isVisible());
    // The stacking is read after a tick, both here and after the return to this tab below.
    tick();
    EXPECT_TRUE(stacked(info->getHolder(Tab::FactionInformationLayer_PositionPermissions)))
        << "the shown holder is stacked over the window";

    press(*info, "onClickFactionKnowledgeBtn:");
    shown(Tab::FactionInformationLayer_Knowledge);
    // The holder and its page are separate. This tab shows its holder while the page inside stays
    // hidden, and the tip stands in for the content.
    EXPECT_FALSE(info->getPage(Tab::FactionInformationLayer_Knowledge)->isVisible()) << "an empty holder";
    EXPECT_TRUE(showsTip("Not yet open"));
    // Counted after the first tip, so an equal count later proves that going back to the
    // permissions added no message.
    const std::size_t tips = testsupport::screenMessages().size();
    press(*info, "onClickFactionPositionPermissionsBtn:");
    shown(Tab::FactionInformationLayer_PositionPermissions);
    tick();
    ASSERT_TRUE(stacked(info->getHolder(Tab::FactionInformationLayer_PositionPermissions)));
    EXPECT_EQ(testsupport::screenMessages().size(), tips) << "no tip for the page in service";

    // 81 is accepted and ignored; 79 on the shown window hides it; closing removes it.
    raise(Events::CE_UI_FACTIONINFO_SETCONTENT);
    EXPECT_TRUE(info->isVisible());
    shown(Tab::FactionInformationLayer_PositionPermissions);
    raise(Events::CE_UI_FACTIONINFO_OPEN);
    EXPECT_FALSE(info->isVisible());
    raise(Events::CE_UI_FACTIONINFO_CLOSE);
    EXPECT_EQ(information().getUI(), nullptr);
    EXPECT_EQ(open<UIFactionInformation>(UIFactionInformationLogic::kWindowID), nullptr);
    for (int i = 0; i < Tab::FactionInformationLayer_Count; ++i)
        EXPECT_FALSE(stacked(info->getHolder(i))) << "holder " << i << " left the UI stack";
}
