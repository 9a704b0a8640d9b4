/*
 * Declares the second icon page with the same structure as the first: parallel arrays filled
 * through a name table, getters that check their range, and handlers that rely on the stored logic
 * pointer. Slots start at 0 again on this page, so callers have to subtract 20 from a table index
 * before using a getter.
 */
#pragma once
// Page 2 of the skill window: the assist skills of table indexes 20 to 30.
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

class UIScrollSkillMid2 : public UILayoutWindow<UIScrollSkillMid2, UISkillLogic> {
public:
    UI_LAYOUT_CREATOR(UIScrollSkillMid2)
    static const UILayoutMembers<UIScrollSkillMid2>& layoutMembers();
    static const UILayoutButtons<UIScrollSkillMid2>& layoutButtons();

    void setUISkillLogic(UISkillLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIScrollSkillIcon021btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon022btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon023btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon024btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon025btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon026btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon027btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon028btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon029btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon030btn)
    UI_BUTTON_HANDLER(UIScrollSkillIcon031btn)

    static constexpr std::size_t kIconCount = 11;
    // Takes the slot, not the table index: table index 25 is getIcon(5), while getIcon(25) fails
    // the range test and returns null. A slot in range also gives null while its RefPtr is empty.
    engine::Sprite* getIcon(std::size_t i) const {
        return i < m_arrIcon.size() ? m_arrIcon[i].get() : nullptr;
    }
    static constexpr std::size_t kIconBtnCount = 11;
    CCSpriteButton* getIconBtn(std::size_t i) const {
        return i < m_arrIconBtn.size() ? m_arrIconBtn[i].get() : nullptr;
    }
    static constexpr std::size_t kLevelCount = 11;
    engine::LabelTTF* getLevel(std::size_t i) const {
        return i < m_arrLevel.size() ? m_arrLevel[i].get() : nullptr;
    }

private:
    // A twelfth skill means raising these three sizes and the three counts above, besides adding
    // its rows and handler.
    std::array<engine::RefPtr<engine::Sprite>, 11> m_arrIcon;
    std::array<engine::RefPtr<CCSpriteButton>, 11> m_arrIconBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, 11> m_arrLevel;
};

UI_LAYOUT_LOADER(UIScrollSkillMid2, engine::LayerLoader)
