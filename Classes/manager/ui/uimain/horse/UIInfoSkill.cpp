/*
 * Binds the skill panel and the content of its scroll view, which are two windows with separate
 * layouts. The panel's close click is routed to whichever of two controllers owns it. The owner is
 * stored as a plain engine::Ref, so its real type is found at the moment of the click.
 */
#include "manager/ui/uimain/horse/UIInfoSkill.h"

#include "engine/base/Log.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorseLogic.h"

UI_LAYOUT_CREATE(UIInfoSkill)
UI_LAYOUT_CREATE(UIScrollInfoSkill)

const UILayoutMembers<UIInfoSkill>& UIInfoSkill::layoutMembers() {
    // ScrollInfoSkill is just the scroll view; the name, icon and description inside it are bound
    // by UIScrollInfoSkill below.
    static const UILayoutMembers<UIInfoSkill> rows = {
        uiMember<&UIInfoSkill::m_pSkillInfoSlideFlag>("SkillInfoSlideFlag"),
        uiMember<&UIInfoSkill::m_pSkillInfoCloseBtn>("SkillInfoCloseBtn"),
        uiMember<&UIInfoSkill::m_pScrollInfoSkill>("ScrollInfoSkill"),
    };
    return rows;
}

const UILayoutButtons<UIInfoSkill>& UIInfoSkill::layoutButtons() {
    static const UILayoutButtons<UIInfoSkill> rows = {UI_BUTTON(UIInfoSkill, SkillInfoCloseBtn)};
    return rows;
}

// The owner decides: the mount window's controller or the stable's.
void UIInfoSkill::onClickButtonCallBack_SkillInfoCloseBtn(engine::Ref* sender, engine::ControlEvent event) {
    // Logged before the owner is looked at, so the line appears even when no controller takes the
    // click.
    engine::log("onClickButtonCallBack_SkillInfoCloseBtn");
    // A failed cast gives null, and so does a null owner; in either case the next type is tried
    // and, after the stable, the click is dropped. A third kind of owner needs its own branch.
    if (auto* horse = dynamic_cast<UIHorseLogic*>(m_pOwner))
        horse->onClickButtonCallBack_SkillInfoCloseBtn(sender, event);
    else if (auto* stable = dynamic_cast<UIStoreHouseHorseLogic*>(m_pOwner))
        stable->onClickButtonCallBack_SkillInfoCloseBtn(sender, event);
}

const UILayoutMembers<UIScrollInfoSkill>& UIScrollInfoSkill::layoutMembers() {
    static const UILayoutMembers<UIScrollInfoSkill> rows = {
        uiMember<&UIScrollInfoSkill::m_pScrollInfoSkillName>("ScrollInfoSkillName"),
        uiMember<&UIScrollInfoSkill::m_pScrollInfoSkillIcon>("ScrollInfoSkillIcon"),
        uiMember<&UIScrollInfoSkill::m_pScrollInfoSkillDescribe>("ScrollInfoSkillDescribe"),
    };
    return rows;
}

const UILayoutButtons<UIScrollInfoSkill>& UIScrollInfoSkill::layoutButtons() {
    // The content has no buttons, so the table stays empty; it is static because a reference to it
    // is returned.
    static const UILayoutButtons<UIScrollInfoSkill> rows;
    return rows;
}
