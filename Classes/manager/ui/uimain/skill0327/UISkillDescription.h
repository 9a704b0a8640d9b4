/*
 * Gives the skill logic access to the nodes of the level-up panel. UISkillLogic::descVisible loads
 * the layout, passes itself to setUISkillLogic and reads the scrolled detail from the scroll
 * view's container; setSkillInfo then fills the labels, and updateLevelUpBtnStatus colours the
 * needs and switches the button. The panel does no checks or sums of its own.
 */
#pragma once
// The level-up panel: the shown skill, its three needs, the level-up button
// and the scrolled detail.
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

class UISkillDescription : public UILayoutWindow<UISkillDescription, UISkillLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Skill/UISkillDescription.ccbi";
    UI_LAYOUT_CREATOR(UISkillDescription)
    static const UILayoutMembers<UISkillDescription>& layoutMembers();
    static const UILayoutButtons<UISkillDescription>& layoutButtons();

    void setUISkillLogic(UISkillLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(uiskilllevelupbtn)
    UI_BUTTON_HANDLER(UISkillDescriptionCloseBtn)

    CCSpriteButton* getUISkillDescriptionCloseBtn() const { return m_pUISkillDescriptionCloseBtn.get(); }
    // The colour this label has when the panel is loaded becomes the logic's colour for a met
    // need, so it must be read before the first repaint.
    engine::LabelTTF* getSkillUpNeedLevel() const { return m_pSkillUpNeedLevel.get(); }
    engine::LabelTTF* getSkillUpNeedCopper() const { return m_pSkillUpNeedCopper.get(); }
    engine::LabelTTF* getSkillUpNeedMp() const { return m_pSkillUpNeedMp.get(); }
    engine::LabelTTF* getSkillUpName() const { return m_pSkillUpName.get(); }
    engine::LabelTTF* getSkillUpLevel() const { return m_pSkillUpLevel.get(); }
    // The level-up effect hangs on this node: the logic adds the animation layout and the particle
    // to it and runs the half-second timer on it.
    engine::Node* getUISkillDescription_ani() const { return m_pUISkillDescription_ani.get(); }
    engine::Sprite* getSkillUpIcon() const { return m_pSkillUpIcon.get(); }
    CustomScrollView* getPUIScrollSkillRight() const { return m_ppUIScrollSkillRight.get(); }
    CCSpriteButton* getUiskilllevelupbtn() const { return m_puiskilllevelupbtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUISkillDescriptionCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pSkillUpNeedLevel;
    engine::RefPtr<engine::LabelTTF> m_pSkillUpNeedCopper;
    engine::RefPtr<engine::LabelTTF> m_pSkillUpNeedMp;
    engine::RefPtr<engine::LabelTTF> m_pSkillUpName;
    engine::RefPtr<engine::LabelTTF> m_pSkillUpLevel;
    engine::RefPtr<engine::Node> m_pUISkillDescription_ani;
    engine::RefPtr<engine::Sprite> m_pSkillUpIcon;
    // Its container is expected to be a UIScrollSkillRight2; with another class the logic works on
    // without the detail rows.
    engine::RefPtr<CustomScrollView> m_ppUIScrollSkillRight;
    engine::RefPtr<CCSpriteButton> m_puiskilllevelupbtn;
};

UI_LAYOUT_LOADER(UISkillDescription, engine::LayerLoader)
