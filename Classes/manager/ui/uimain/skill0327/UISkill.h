/*
 * Holds the nodes of the skill window's layout and hands the skill logic plain pointers to them.
 * UISkillLogic loads the layout by kLayoutPath, passes itself to setUISkillLogic and from then on
 * reads tabs, arrows and pages through the getters. The references live as long as the window, so
 * a pointer taken from a getter must not be used after the logic lets the window go.
 */
#pragma once
// The skill window's frame: three tabs, the close button, page 1's paged
// scroll view with its arrows, and pages 2 and 3.
// Every press goes to the skill logic once it is set.
#include <array>
#include <cstddef>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid2.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"

class UISkillLogic;

class UISkill : public UILayoutWindow<UISkill, UISkillLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Skill/UISkill.ccbi";
    UI_LAYOUT_CREATOR(UISkill)
    static const UILayoutMembers<UISkill>& layoutMembers();
    static const UILayoutButtons<UISkill>& layoutButtons();

    void setUISkillLogic(UISkillLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(uiskillleftbtn0)
    UI_BUTTON_HANDLER(uiskillleftbtn1)
    UI_BUTTON_HANDLER(uiskillleftbtn2)
    UI_BUTTON_HANDLER(SkillMiddleCloseBtn)
    UI_BUTTON_HANDLER(UISkillLeftarrowBtn)
    UI_BUTTON_HANDLER(UISkillRightarrowBtn)

    static constexpr std::size_t kTabCount = 3;
    // An index of 3 or more gives null instead of reading past the array, so callers test the
    // result.
    CCSpriteButton* getTab(std::size_t i) const { return i < m_arrTab.size() ? m_arrTab[i].get() : nullptr; }
    CCSpriteButton* getSkillMiddleCloseBtn() const { return m_pSkillMiddleCloseBtn.get(); }
    CustomScrollView* getUIScrollSkillMid() const { return m_pUIScrollSkillMid.get(); }
    CCSpriteButton* getUISkillLeftarrowBtn() const { return m_pUISkillLeftarrowBtn.get(); }
    CCSpriteButton* getUISkillRightarrowBtn() const { return m_pUISkillRightarrowBtn.get(); }
    UIScrollSkillMid2* getUIScrollSkillMid2() const { return m_pUIScrollSkillMid2.get(); }
    UIScrollSkillMid3* getUIScrollSkillMid3() const { return m_pUIScrollSkillMid3.get(); }

private:
    // The size must stay equal to kTabCount: the logic walks tabs 0 to kTabCount - 1, and a
    // shorter array would make getTab answer null for the rest.
    std::array<engine::RefPtr<CCSpriteButton>, 3> m_arrTab;
    engine::RefPtr<CCSpriteButton> m_pSkillMiddleCloseBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollSkillMid;
    engine::RefPtr<CCSpriteButton> m_pUISkillLeftarrowBtn;
    engine::RefPtr<CCSpriteButton> m_pUISkillRightarrowBtn;
    engine::RefPtr<UIScrollSkillMid2> m_pUIScrollSkillMid2;
    engine::RefPtr<UIScrollSkillMid3> m_pUIScrollSkillMid3;
};

UI_LAYOUT_LOADER(UISkill, engine::LayerLoader)
