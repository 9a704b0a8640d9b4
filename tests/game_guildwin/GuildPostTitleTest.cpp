// The guild post and title dialogs over the HUD and a loopback game server:
// the member shown, the preselected post and its highlight, what confirm
// sends (the box's text, typed with or without a return), confirming without
// a member, and reopening for another member.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "common/utils/LanguageEx.h"
#include "manager/ui/uimain/faction/UIFactionChangePost.h"
#include "manager/ui/uimain/faction/UIFactionChangeTitle.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Each test opens a dialog by an event that carries a pointer to a member record, presses handlers
// by name, and compares the bodies recorded under these two request ids. The dialogs take what
// they need when opened, and tests alter or reuse the records afterwards to prove it. Confirm and
// close both end the window, so views and edit boxes are fetched again after every reopening.
// Values derive from member(): id 9 gives level 29 and title T9, id 4 gives level 24.
constexpr int kChangePost = 51059;
constexpr int kChangeTitle = 51061;

// Shared access to the two dialogs. The logic outlives its window, so a test can still ask it for
// the member or title after the view has become null.
class GuildPostTitleTest : public GuildWindowTest {
protected:
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionChangePost", "Faction/UIFactionChangeTitle"})
            testsupport::writeStandinLayout(temp, name);
    }
    UIFactionChangePostLogic& postLogic() const {
        return logic<UIFactionChangePostLogic>(UIFactionChangePostLogic::UILOGIC_SLOT);
    }
    UIFactionChangeTitleLogic& titleLogic() const {
        return logic<UIFactionChangeTitleLogic>(UIFactionChangeTitleLogic::UILOGIC_SLOT);
    }
    static UIFactionChangePost* postView() {
        return open<UIFactionChangePost>(UIFactionChangePostLogic::kWindowID);
    }
    static UIFactionChangeTitle* titleView() {
        return open<UIFactionChangeTitle>(UIFactionChangeTitleLogic::kWindowID);
    }
    // The open event as the member menu raises it, with the menu's copy.
    static void openOn(int event, FactionPlayer* member) {
        Events::EVENTPARAM param(member);
        raise(event, &param);
    }
    // Collects the highlighted posts in ascending order. Comparing the whole list also proves that
    // no other button is lit, which checking one button would miss.
    static std::vector<int> highlighted(const UIFactionChangePost& view) {
        std::vector<int> posts;
        for (int post = 0; post < UIFactionChangePost::kPosts; ++post)
            if (view.getPostBtn(post)->isHighlighted())
                posts.push_back(post);
        return posts;
    }
    // Expected bodies: the member's id comes first in both, followed by the post as one byte or by
    // the title text.
    static std::string postBody(int id, int post) { return WireBytes().i32(id).u8(post); }
    static std::string titleBody(int id, const std::string& title) { return WireBytes().i32(id).text(title); }
};

} // namespace

TEST_F(GuildPostTitleTest, ThePostDialogPreselectsTheMembersPostAndSendsThePickedOne) {
    // The number sent equals the button left highlighted: 3 is the member's own post when nothing
    // is pressed, and a press replaces it rather than adding a second highlight.
    const struct {
        const char* pressed; // null: confirm at once
        int sent;
        std::vector<int> shown;
    } cases[] = {{nullptr, 3, {3}},
                 {"onClickFactionChangePostStewardBtn:", 5, {5}},
                 {"onClickFactionChangePostOrdinaryBtn:", 0, {0}},
                 {"onClickFactionChangePostMasterBtn:", 1, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed ? c.pressed : "confirm at once");
        // A new server for each case keeps its recorded bodies to that case's single request.
        WalkServer server;
        // Id 9 and post 3, so the level label below reads 29.
        FactionCorePlayer elder = member(9, "Wren", 3);
        elder.m_nHeadID = 2;
        openOn(UIFactionChangePostLogic::kOpenEvent, &elder);
        UIFactionChangePost* view = postView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(highlighted(*view), std::vector<int>{3}) << "only the elder button";
        EXPECT_EQ(view->getNameLabel()->getString(), "Wren");
        EXPECT_EQ(view->getLevelLabel()->getString(), "29");
        EXPECT_EQ(view->getJobLabel()->getString(), LanguageEx::GetJobName(1));
        EXPECT_TRUE(view->getHeadIcon()->isVisible());

        // The dialog kept the id: a list refresh that reuses the record changes nothing sent.
        elder.m_nPlayerID = 77;
        if (c.pressed)
            press(*view, c.pressed);
        EXPECT_EQ(highlighted(*view), c.shown);
        press(*view, "onClickFactionChangePostLookPlayerInfoBtn:");
        // The same view object must still be there, so look has neither closed nor rebuilt the
        // dialog.
        ASSERT_EQ(postView(), view) << "look does nothing";
        press(*view, "onClickFactionChangePostConfirmBtn:");
        // The id is still 9 although the record now says 77, so the request does not read the
        // caller's record again.
        EXPECT_EQ(server.bodies(kChangePost), std::vector<std::string>{postBody(9, c.sent)});
        EXPECT_EQ(postView(), nullptr);
        // Confirm drops the member too; otherwise a later opening without a record could send for
        // the old one.
        EXPECT_FALSE(postLogic().hasMember());
    }
}

// One server covers all three stages, and the two checks at the end show that none of them sent a
// request.
TEST_F(GuildPostTitleTest, ConfirmingEitherDialogWithoutAMemberReportsAndClosesWithoutARequest) {
    WalkServer server;
    engine::clearMessageBoxes();
    // Without a parameter the dialog still opens and becomes visible; the absent member is
    // reported when confirm is pressed.
    raise(UIFactionChangePostLogic::kOpenEvent);
    ASSERT_NE(postView(), nullptr);
    EXPECT_TRUE(postView()->isVisible());
    press(*postView(), "onClickFactionChangePostConfirmBtn:");
    EXPECT_TRUE(reported("m_pFactionPlayer"));
    EXPECT_EQ(postView(), nullptr);

    // Cleared again so the report from the post dialog cannot satisfy the check for the title
    // dialog.
    engine::clearMessageBoxes();
    raise(UIFactionChangeTitleLogic::kOpenEvent);
    ASSERT_NE(titleView(), nullptr);
    // A title is typed so that the refusal can only be due to the absent member, not to an empty
    // box.
    titleView()->getTitleBox()->setText("Typed");
    press(*titleView(), "onClickFactionChangeTitleConfirmBtn:");
    EXPECT_TRUE(reported("m_pFactionPlayer"));
    EXPECT_EQ(titleView(), nullptr);

    // An open event whose record is missing is reported and takes no member.
    engine::clearMessageBoxes();
    openOn(UIFactionChangeTitleLogic::kOpenEvent, nullptr);
    EXPECT_TRUE(reported("pFactionPlayer"));
    EXPECT_FALSE(titleLogic().hasMember());
    raise(UIFactionChangeTitleLogic::kCloseEvent);
    EXPECT_TRUE(server.bodies(kChangePost).empty());
    EXPECT_TRUE(server.bodies(kChangeTitle).empty());
}

TEST_F(GuildPostTitleTest, TheTitleSentIsWhatTheBoxHoldsUpToSixtyFourCharacters) {
    WalkServer server;
    FactionCorePlayer row = member(9, "Wren");
    // One character more than the box accepts, to test the limit from just past it.
    const std::string sixtyFive(65, 'x');

    // Unedited: the member's current title.
    openOn(UIFactionChangeTitleLogic::kOpenEvent, &row);
    ASSERT_NE(titleView(), nullptr);
    EXPECT_EQ(titleView()->getTitleBox()->getText(), "T9");
    EXPECT_EQ(titleView()->getTitleBox()->getMaxLength(), 64);
    // The logic holds the title from the moment of opening, before any edit.
    EXPECT_EQ(titleLogic().getTitle(), "T9");
    press(*titleView(), "onClickFactionChangeTitleConfirmBtn:");

    // Typed with a return: 64 characters go in, the 65th does not.
    openOn(UIFactionChangeTitleLogic::kOpenEvent, &row);
    CustomEditBox* box = titleView()->getTitleBox();
    ASSERT_TRUE(box->attachWithIME());
    // Two deletions remove the two characters of "T9", which leaves the whole limit free for the
    // insertion.
    box->deleteBackward();
    box->deleteBackward();
    // The length 66 counts 65 letters and the newline. The last letter is refused, but the newline
    // behind it still acts as a return, which is why the logic holds the 64 letters in the check
    // below.
    box->insertText((sixtyFive + "\n").c_str(), 66);
    EXPECT_EQ(box->getText(), std::string(64, 'x'));
    EXPECT_EQ(titleLogic().getTitle(), std::string(64, 'x'));
    press(*titleView(), "onClickFactionChangeTitleConfirmBtn:");

    // Typed without a return, still editing, and after a return: what the box holds.
    openOn(UIFactionChangeTitleLogic::kOpenEvent, &row);
    // Confirm closed the earlier window, so the old box pointer must not be used again. The box
    // starts from "T9", since the record itself was never changed by the earlier title.
    box = titleView()->getTitleBox();
    ASSERT_TRUE(box->attachWithIME());
    // The return hands "T9" to the logic, then editing resumes and adds "+" with no second return.
    // Confirm has to send "T9+" from the box, not the "T9" taken at the return.
    box->insertText("\n", 1);
    box->attachWithIME();
    box->insertText("+", 1);
    press(*titleView(), "onClickFactionChangeTitleConfirmBtn:");
    openOn(UIFactionChangeTitleLogic::kOpenEvent, &row);
    titleView()->getTitleBox()->setText("Quartermaster");
    press(*titleView(), "onClickFactionChangeTitleConfirmBtn:");

    // One body for each of the four confirms, in order. The third starts with T9 and not with the
    // 64 letters, so nothing typed carries over to the next opening.
    EXPECT_EQ(server.bodies(kChangeTitle),
              (std::vector<std::string>{titleBody(9, "T9"), titleBody(9, std::string(64, 'x')),
                                        titleBody(9, "T9+"), titleBody(9, "Quartermaster")}));
    EXPECT_EQ(titleView(), nullptr);
    EXPECT_EQ(titleLogic().getTitle(), "") << "closing empties the title";
}

TEST_F(GuildPostTitleTest, ReopeningForAnotherMemberShowsOnlyThatMember) {
    WalkServer server;
    FactionCorePlayer first = member(9, "Wren", 2);
    FactionCorePlayer second = member(4, "Bramble", 0);
    // The long title goes to the first member and the empty one to the second, so any text left
    // over in the reopened box would show.
    first.m_strTitle = "Long-serving treasurer";
    second.m_strTitle = "";

    openOn(UIFactionChangePostLogic::kOpenEvent, &first);
    // Steward is picked and then abandoned by closing: neither the pick nor the first member's
    // post 2 may appear in the next opening.
    press(*postView(), "onClickFactionChangePostStewardBtn:");
    press(*postView(), "onClickFactionChangePostCloseBtn:");
    EXPECT_EQ(postView(), nullptr);
    openOn(UIFactionChangePostLogic::kOpenEvent, &second);
    EXPECT_EQ(postView()->getNameLabel()->getString(), "Bramble");
    EXPECT_EQ(postView()->getLevelLabel()->getString(), "24");
    EXPECT_EQ(highlighted(*postView()), std::vector<int>{0});
    press(*postView(), "onClickFactionChangePostConfirmBtn:");

    openOn(UIFactionChangeTitleLogic::kOpenEvent, &first);
    EXPECT_EQ(titleView()->getTitleBox()->getText(), "Long-serving treasurer");
    press(*titleView(), "onClickFactionChangeTitleCloseBtn:");
    openOn(UIFactionChangeTitleLogic::kOpenEvent, &second);
    EXPECT_EQ(titleView()->getNameLabel()->getString(), "Bramble");
    // An empty title has to overwrite the box, not be skipped as having nothing to show.
    EXPECT_EQ(titleView()->getTitleBox()->getText(), "");
    press(*titleView(), "onClickFactionChangeTitleConfirmBtn:");

    // Just one post request in the whole test: the closed dialog sent nothing for member 9.
    EXPECT_EQ(server.bodies(kChangePost), std::vector<std::string>{postBody(4, 0)});
    // Confirming an empty title still sends a request, with the id and an empty text.
    EXPECT_EQ(server.bodies(kChangeTitle), std::vector<std::string>{titleBody(4, "")});

    // A second open event while shown hides the dialog but takes the new member.
    openOn(UIFactionChangePostLogic::kOpenEvent, &first);
    openOn(UIFactionChangePostLogic::kOpenEvent, &second);
    EXPECT_FALSE(postView()->isVisible());
    // Hiding does not keep the old member: the logic's id and the hidden label both belong to the
    // later event.
    EXPECT_EQ(postLogic().getPlayerID(), 4);
    EXPECT_EQ(postView()->getNameLabel()->getString(), "Bramble");
}
