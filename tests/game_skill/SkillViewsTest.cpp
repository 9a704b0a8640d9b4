// The skill window's views: each selector of their layouts reaches the skill
// logic's operation, other names resolve nothing, and nothing runs before the
// logic is set.
#include "SkillFixture.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid2.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillRight2.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillDescription.h"
#include "manager/ui/uimain/skill0327/UISkillPreview.h"

using namespace skill_test;

namespace {

class SkillViewsTest : public SkillTest {};

template <class View> void press(View& view, const std::string& selector) {
    engine::SelControlHandler handler = view.onResolveCCBCCControlSelector(&view, selector);
    ASSERT_TRUE(handler) << selector;
    (view.*handler)(nullptr, 0);
}

template <class View> bool resolves(View& view, const std::string& selector) {
    return static_cast<bool>(view.onResolveCCBCCControlSelector(&view, selector));
}

} // namespace

TEST_F(SkillViewsTest, APressBeforeTheLogicIsSetDoesNothing) {
    UISkill* frame = UISkill::create();
    UIScrollSkillMid* page = UIScrollSkillMid::create();
    press(*frame, "SkillMiddleCloseBtn:");
    press(*page, "onClickUIScrollSkillIcon01btn:");
    EXPECT_EQ(logic().getUISkillDescription(), nullptr);
}

TEST_F(SkillViewsTest, EachSelectorReachesItsOperationAndOtherNamesResolveNothing) {
    logic().onVisibleChange(true);
    UISkill& frame = *logic().getUISkill();
    UIScrollSkillMid& page1 = *logic().getPage1();

    press(frame, "uiskillleftbtn2:");
    EXPECT_EQ(logic().getSelectedRefinery(), 0);
    press(*logic().getPage3(), "onClickUISSMSkillIcon08:");
    EXPECT_EQ(logic().getSelectedRefinery(), 7);
    press(frame, "uiskillleftbtn0:");
    press(page1, "onClickUIScrollSkillIcon019btn:");
    EXPECT_EQ(logic().getShownSkillID(), 53015);
    press(*logic().getPage2(), "onClickUIScrollSkillIcon031btn:");
    EXPECT_EQ(logic().getShownSkillID(), 52009);
    UISkillDescription& panel = *logic().getUISkillDescription();
    EXPECT_TRUE(resolves(panel, "onClikcuiskilllevelupbtn:"));
    press(panel, "UISkillDescriptionCloseBtn:");
    EXPECT_EQ(logic().getUISkillDescription(), nullptr);

    // The layout's own spellings resolve, the regular ones of those buttons do not.
    const struct {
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
    for (const auto& c : cases)
        EXPECT_EQ(c.check(logic(), c.selector), c.expected) << c.selector;
    UISkillPreview* preview = UISkillPreview::create();
    EXPECT_TRUE(resolves(*preview, "SkillUISkillPreviewCloseBtn:"));
    EXPECT_FALSE(resolves(*preview, "onClickUISkillPreviewCloseBtn:"));

    press(frame, "SkillMiddleCloseBtn:");
    EXPECT_EQ(logic().getUISkill(), nullptr);
}

TEST_F(SkillViewsTest, TheHudSkillButtonOpensTheWindowFromItsLayout) {
    hud().onClickButtonCallBack_quickbutton3(nullptr, 0);
    ASSERT_TRUE(logic().getUISkillVisible());
    EXPECT_EQ(logic().getUISkill()->getParent(), hudLayer);
    EXPECT_NE(logic().getPage1(), nullptr);
    EXPECT_NE(logic().getPage2(), nullptr);
    EXPECT_NE(logic().getPage3(), nullptr);
    logic().doClickshow(1);
    EXPECT_NE(logic().getUIScrollSkillRight2(), nullptr);
    hud().closeAllUI();
    EXPECT_EQ(logic().getUISkill(), nullptr);
}
