/*
 * Declares a layout-bound page that keeps its widgets in parallel arrays, so one index picks the
 * icon, button and level of the same slot. Two static tables describe the bindings by name, the
 * getters lend the bound widgets to other code, and the button handlers work with the logic
 * pointer stored by setUISkillLogic. A getter has nothing to return until its widget is bound.
 */
#pragma once
// Page 1 of the skill window: the icons of table indexes 0 to 18, each an icon
// sprite, its button and its level label, and the three row captions.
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

class UIScrollSkillMid : public UILayoutWindow<UIScrollSkillMid, UISkillLogic> {
public:
    UI_LAYOUT_CREATOR(UIScrollSkillMid)
    static const UILayoutMembers<UIScrollSkillMid>& layoutMembers();
    static const UILayoutButtons<UIScrollSkillMid>& layoutButtons();

    // Stores the pointer only, which is why the forward declaration of UISkillLogic is enough in
    // this header.
    void setUISkillLogic(UISkillLogic* logic) { m_pLogic = logic; }

    // The names carry a literal 0 before a number that counts from 1, so 09 is followed by 010,
    // not by 10.
    UI_BUTTON_HANDLER(UIScrollSkillIcon01btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon02btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon03btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon04btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon05btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon06btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon07btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon08btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon09btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon010btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon011btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon012btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon013btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon014btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon015btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon016btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon017btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon018btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon019btn)

    static constexpr std::size_t kIconCount = 19;
    // The index is unsigned, so one test covers both ends: 18 is the last slot, 19 gives null, and
    // a negative int converts to a huge value and gives null too. The page's RefPtr keeps its
    // reference, so callers must not delete the result.
    engine::Sprite* getIcon(std::size_t i) const {
        return i < m_arrIcon.size() ? m_arrIcon[i].get() : nullptr;
    }
    static constexpr std::size_t kIconBtnCount = 19;
    CCSpriteButton* getIconBtn(std::size_t i) const {
        return i < m_arrIconBtn.size() ? m_arrIconBtn[i].get() : nullptr;
    }
    static constexpr std::size_t kLevelCount = 19;
    engine::LabelTTF* getLevel(std::size_t i) const {
        return i < m_arrLevel.size() ? m_arrLevel[i].get() : nullptr;
    }
    // Captions have their own, shorter range: getTxt(2) is the last one, so a loop over kIconCount
    // does not fit here.
    static constexpr std::size_t kTxtCount = 3;
    engine::LabelTTF* getTxt(std::size_t i) const {
        return i < m_arrTxt.size() ? m_arrTxt[i].get() : nullptr;
    }

private:
    // The sizes are literals, as are the public counts above; change each pair together, or loops
    // over a count skip slots or receive null.
    std::array<engine::RefPtr<engine::Sprite>, 19> m_arrIcon;
    std::array<engine::RefPtr<CCSpriteButton>, 19> m_arrIconBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, 19> m_arrLevel;
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_arrTxt;
};

UI_LAYOUT_LOADER(UIScrollSkillMid, engine::LayerLoader)
