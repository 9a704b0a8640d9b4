// The skill window's views: each selector of their layouts reaches the skill
// logic's operation, other names resolve nothing, and nothing runs before the
// logic is set.
#include <set>

#include "SkillFixture.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid2.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillRight2.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillDescription.h"
#include "manager/ui/uimain/skill0327/UISkillPreview.h"

using namespace skill_test;

namespace {

// The tests ask a view for the handler of a selector, as the layout loader does, and then check
// the logic's state to see which operation ran.
class SkillViewsTest : public SkillTest {};

// Runs the handler with no sender and event 0, so the operations reached this way must not depend
// on either. The ASSERT keeps an empty handler from being called, but it ends only this helper.
template <class View> void press(View& view, const std::string& selector) {
    engine::SelControlHandler handler = view.onResolveCCBCCControlSelector(&view, selector);
    ASSERT_TRUE(handler) << selector;
    (view.*handler)(nullptr, 0);
}

// Asks for the handler without running it, for selectors whose operation is not wanted in the
// test.
template <class View> bool resolves(View& view, const std::string& selector) {
    return static_cast<bool>(view.onResolveCCBCCControlSelector(&view, selector));
}

} // namespace

TEST_F(SkillViewsTest, APressBeforeTheLogicIsSetDoesNothing) {
    // Views made directly by create() have not been given the logic, unlike those the logic opens
    // itself.
    UISkill* frame = UISkill::create();
    UIScrollSkillMid* page = UIScrollSkillMid::create();
    press(*frame, "SkillMiddleCloseBtn:");
    press(*page, "onClickUIScrollSkillIcon01btn:");
    // The icon press would otherwise have opened the description panel.
    EXPECT_EQ(logic().getUISkillDescription(), nullptr);
}

TEST_F(SkillViewsTest, EachSelectorReachesItsOperationAndOtherNamesResolveNothing) {
    logic().onVisibleChange(true);
    // These references hold only until the window is closed at the end of the test.
    UISkill& frame = *logic().getUISkill();
    UIScrollSkillMid& page1 = *logic().getPage1();

    // The third tab shows the refinery page, which starts with its first entry selected.
    press(frame, "uiskillleftbtn2:");
    EXPECT_EQ(logic().getSelectedRefinery(), 0);
    // The selectors count from 1 and the selection from 0, so icon 08 gives 7.
    press(*logic().getPage3(), "onClickUISSMSkillIcon08:");
    EXPECT_EQ(logic().getSelectedRefinery(), 7);
    // Goes back to the first tab before an icon of its page is pressed.
    press(frame, "uiskillleftbtn0:");
    press(page1, "onClickUIScrollSkillIcon019btn:");
    EXPECT_EQ(logic().getShownSkillID(), 53015);
    press(*logic().getPage2(), "onClickUIScrollSkillIcon031btn:");
    EXPECT_EQ(logic().getShownSkillID(), 52009);
    // The close press below destroys the panel, so this reference must not be used after it.
    UISkillDescription& panel = *logic().getUISkillDescription();
    // The level-up button is only resolved, not pressed, so no level-up is asked for here.
    EXPECT_TRUE(resolves(panel, "onClikcuiskilllevelupbtn:"));
    press(panel, "UISkillDescriptionCloseBtn:");
    EXPECT_EQ(logic().getUISkillDescription(), nullptr);

    // The layout's own spellings resolve, the regular ones of those buttons do not.
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing. Each gets the
        // logic as an argument and fetches its view when the case runs.
        bool (*check)(UISkillLogic&, const std::string&);
        const char* selector;
        bool expected;
    } cases[] = {
        {[](UISkillLogic& l, const std::string& s) { return resolves(*l.getUISkill(), s); },
         "onClickUISkillLeftarrowBtn:", true},
        {[](UISkillLogic& l, const std::string& s) { return resolves(*l.getUISkill(), s); },
         "onClickuiskillleftbtn0:", false},
        {[](UISkillLogic& l, const std::string& s) { return resolves(*l.getUISkill(), s); },
         "onClickSkillMiddleCloseBtn:", false},
        {[](UISkillLogic& l, const std::string& s) { return resolves(*l.getPage3(), s); },
         "onClikcUIScrollSkillMid3PlayBtn:", true},
        {[](UISkillLogic& l, const std::string& s) { return resolves(*l.getPage3(), s); },
         "onClickUIScrollSkillMid3PlayBtn:", false},
        {[](UISkillLogic& l, const std::string& s) { return resolves(*l.getPage1(), s); },
         "onClickUIScrollSkillIcon020btn:", false},
        {[](UISkillLogic& l, const std::string& s) { return resolves(*l.getPage1(), s); },
         "UIScrollSkillIcon01btn", false},
    };
    // An exact match is needed: the last case fails for want of its prefix and its colon, and icon
    // 020 is not among the first page's selectors.
    for (const auto& c : cases)
        EXPECT_EQ(c.check(logic(), c.selector), c.expected) << c.selector;
    // Resolving does not need the logic, so a popup created on its own will do.
    UISkillPreview* preview = UISkillPreview::create();
    EXPECT_TRUE(resolves(*preview, "SkillUISkillPreviewCloseBtn:"));
    EXPECT_FALSE(resolves(*preview, "onClickUISkillPreviewCloseBtn:"));

    // This comes last, because closing the window takes away the frame and the pages used above.
    press(frame, "SkillMiddleCloseBtn:");
    EXPECT_EQ(logic().getUISkill(), nullptr);
}

TEST_F(SkillViewsTest, TheHudSkillButtonOpensTheWindowFromItsLayout) {
    // Goes through the HUD's button instead of calling the logic, so the way from the button to
    // the loaded pages is covered too.
    hud().onClickButtonCallBack_quickbutton3(nullptr, 0);
    ASSERT_TRUE(logic().getUISkillVisible());
    EXPECT_EQ(logic().getUISkill()->getParent(), hudLayer);
    EXPECT_NE(logic().getPage1(), nullptr);
    EXPECT_NE(logic().getPage2(), nullptr);
    EXPECT_NE(logic().getPage3(), nullptr);
    // The detail page is opened by this call and is not expected before it.
    logic().doClickshow(1);
    EXPECT_NE(logic().getUIScrollSkillRight2(), nullptr);
    // Closing everything from the HUD must reach the skill window as well, leaving the logic
    // without its frame.
    hud().closeAllUI();
    EXPECT_EQ(logic().getUISkill(), nullptr);
}

TEST_F(SkillViewsTest, TheDetailPageGivesEachTextItsOwnLabel) {
    hud().onClickButtonCallBack_quickbutton3(nullptr, 0);
    logic().doClickshow(1);
    UIScrollSkillRight2* detail = logic().getUIScrollSkillRight2();
    ASSERT_NE(detail, nullptr);
    // Every name here must lead to a label of its own, so that writing one text cannot overwrite
    // another.
    const char* const names[] = {
        "layer1cap1",   "layer1cap2",    "layer1cap3",   "layer1cap4",    "layer1cap5",   "layer1cap6",
        "layer1cap7",   "layer1label3",  "layer1label4", "layer1label5",  "layer1label6", "layer1label7",
        "layer1label9", "layer1label10", "layer1cap8",   "layer1label11", "layer2cap1",   "layer2label3",
        "layer2cap2",   "layer2label4",  "layer2label8", "layer2cap3",    "layer2label6", "layer2cap4",
        "layer2label7", "layer3label3",  "layer3label4", "layer3label5",  "layer3label6", "layer4label3",
        "layer5label3", "layer5label4",
    };
    std::set<engine::LabelTTF*> seen;
    for (const char* name : names) {
        engine::LabelTTF* label = detail->getLabel(name);
        EXPECT_NE(label, nullptr) << name;
        // The insertion fails when the same label was already found under an earlier name.
        EXPECT_TRUE(seen.insert(label).second) << name << " shares a label";
    }
    // An unknown name gives null and creates no label.
    EXPECT_EQ(detail->getLabel("layer9label1"), nullptr);

    // A name the layout gives a label of its own binds exactly that label.
    engine::RefPtr<engine::LabelTTF> own(engine::LabelTTF::create("", "Arial", 12));
    // Binding replaces the label held under this name alone; its neighbour layer2cap3 must not
    // follow it.
    EXPECT_TRUE(detail->onAssignCCBMemberVariable(detail, "layer2label6", own.get()));
    EXPECT_EQ(detail->getLabel("layer2label6"), own.get());
    EXPECT_NE(detail->getLabel("layer2cap3"), own.get());
}

TEST_F(SkillViewsTest, ANameBoundToNoNodeLeavesItsMemberEmptyWithACheckLine) {
    engine::RefPtr<UIScrollSkillRight2> detail(UIScrollSkillRight2::create());
    ASSERT_NE(detail, nullptr);
    engine::RefPtr<engine::LabelTTF> label(engine::LabelTTF::create("", "Arial", 12));
    // Capturing begins after the view is created, so only the bindings made below are looked at.
    engine::LogCapture capture;
    EXPECT_TRUE(detail->onAssignCCBMemberVariable(detail.get(), "layer1cap1", label.get()));
    EXPECT_FALSE(capture.contains("function:onAssignCCBMemberVariable"));
    // A null node still counts as answered, because the name is known. The member is emptied, and
    // the log line must carry the name so that the missing node can be found.
    EXPECT_TRUE(detail->onAssignCCBMemberVariable(detail.get(), "layer1cap1", nullptr));
    EXPECT_EQ(detail->getLabel("layer1cap1"), nullptr);
    EXPECT_TRUE(capture.contains("function:onAssignCCBMemberVariable"));
    EXPECT_TRUE(capture.contains("layer1cap1"));
    // A name the window does not bind is not answered, and not reported.
    capture.clear();
    // The result is false for an unknown name. The capture was cleared first, since the line
    // logged for layer1cap1 would otherwise still match.
    EXPECT_FALSE(detail->onAssignCCBMemberVariable(detail.get(), "nothing", nullptr));
    EXPECT_FALSE(capture.contains("function:onAssignCCBMemberVariable"));
}
