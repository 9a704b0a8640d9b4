/*
 * Declares the refinery page, which differs from the two icon pages in mixing arrays with single
 * members. The skill widgets are reached by slot through getters that check their range, the
 * single widgets through getters of their own, and presses use the logic pointer set from outside.
 * Both kinds of getter return null while nothing is bound, so callers have to check either way.
 */
#pragma once
// Page 3 of the skill window: the eight demon-pot refinery skills, the
// description, the three buttons and the five condition rows.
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

class UISkillLogic;

class UIScrollSkillMid3 : public UILayoutWindow<UIScrollSkillMid3, UISkillLogic> {
public:
    UI_LAYOUT_CREATOR(UIScrollSkillMid3)
    static const UILayoutMembers<UIScrollSkillMid3>& layoutMembers();
    static const UILayoutButtons<UIScrollSkillMid3>& layoutButtons();

    void setUISkillLogic(UISkillLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UISSMSkillIcon01)
    UI_BUTTON_HANDLER(UISSMSkillIcon02)
    UI_BUTTON_HANDLER(UISSMSkillIcon03)
    UI_BUTTON_HANDLER(UISSMSkillIcon04)
    UI_BUTTON_HANDLER(UISSMSkillIcon05)
    UI_BUTTON_HANDLER(UISSMSkillIcon06)
    UI_BUTTON_HANDLER(UISSMSkillIcon07)
    UI_BUTTON_HANDLER(UISSMSkillIcon08)
    UI_BUTTON_HANDLER(UIScrollSkillMid3RefineryBtn)
    UI_BUTTON_HANDLER(UIScrollSkillMid3RefineryBtn2)
    UI_BUTTON_HANDLER(UIScrollSkillMid3PlayBtn)

    static constexpr std::size_t kPicCount = 8;
    engine::Sprite* getPic(std::size_t i) const { return i < m_arrPic.size() ? m_arrPic[i].get() : nullptr; }
    // Counts the skill buttons only. The two refinery buttons and the play button are not in this
    // array and have to be handled separately, for instance when all buttons are to be enabled or
    // disabled.
    static constexpr std::size_t kButtonCount = 8;
    CCSpriteButton* getButton(std::size_t i) const {
        return i < m_arrButton.size() ? m_arrButton[i].get() : nullptr;
    }
    static constexpr std::size_t kNameCount = 8;
    engine::LabelTTF* getName(std::size_t i) const {
        return i < m_arrName.size() ? m_arrName[i].get() : nullptr;
    }
    engine::LabelTTF* getUISSMMSTxt() const { return m_pUISSMMSTxt.get(); }
    CCSpriteButton* getUIScrollSkillMid3RefineryBtn() const { return m_pUIScrollSkillMid3RefineryBtn.get(); }
    CCSpriteButton* getUIScrollSkillMid3RefineryBtn2() const {
        return m_pUIScrollSkillMid3RefineryBtn2.get();
    }
    CCSpriteButton* getUIScrollSkillMid3PlayBtn() const { return m_pUIScrollSkillMid3PlayBtn.get(); }
    // Counts labels, not conditions: each of the five conditions takes two neighbouring slots. For
    // condition row r, counted from 0, getCondition(2*r) is the item label and getCondition(2*r+1)
    // its result, so the last row, r = 4, uses slots 8 and 9. Looping r up to kConditionCount
    // would run past the real rows and get null from r = 5 on.
    static constexpr std::size_t kConditionCount = 10;
    engine::LabelTTF* getCondition(std::size_t i) const {
        return i < m_arrCondition.size() ? m_arrCondition[i].get() : nullptr;
    }
    engine::Node* getUIScrollSkillMid3Node02() const { return m_pUIScrollSkillMid3Node02.get(); }

private:
    // These three arrays have to stay the same length, since slot i of each belongs to the same
    // skill.
    std::array<engine::RefPtr<engine::Sprite>, 8> m_arrPic;
    std::array<engine::RefPtr<CCSpriteButton>, 8> m_arrButton;
    std::array<engine::RefPtr<engine::LabelTTF>, 8> m_arrName;
    engine::RefPtr<engine::LabelTTF> m_pUISSMMSTxt;
    engine::RefPtr<CCSpriteButton> m_pUIScrollSkillMid3RefineryBtn;
    engine::RefPtr<CCSpriteButton> m_pUIScrollSkillMid3RefineryBtn2;
    engine::RefPtr<CCSpriteButton> m_pUIScrollSkillMid3PlayBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, 10> m_arrCondition;
    engine::RefPtr<engine::Node> m_pUIScrollSkillMid3Node02;
};

UI_LAYOUT_LOADER(UIScrollSkillMid3, engine::LayerLoader)
