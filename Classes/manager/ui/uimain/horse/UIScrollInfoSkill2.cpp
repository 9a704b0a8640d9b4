/*
 * Binds five nodes of the skill description to private fields, which the header's getters hand
 * out.
 */
#include "manager/ui/uimain/horse/UIScrollInfoSkill2.h"

UI_LAYOUT_CREATE(UIScrollInfoSkill2)

const UILayoutMembers<UIScrollInfoSkill2>& UIScrollInfoSkill2::layoutMembers() {
    using W = UIScrollInfoSkill2;
    // The field names are private, so these rows have to be built inside a member function.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pArtifactSkillName>("ArtifactSkillName"),
        uiMember<&W::m_pArtifactSkillText1>("ArtifactSkillText1"),
        uiMember<&W::m_pArtifactSkillLabel1>("ArtifactSkillLabel1"),
        uiMember<&W::m_pArtifactSkillLabel2>("ArtifactSkillLabel2"),
        uiMember<&W::m_pArtifactSkillIcon>("ArtifactSkillIcon"),
    };
    return rows;
}

const UILayoutButtons<UIScrollInfoSkill2>& UIScrollInfoSkill2::layoutButtons() {
    // Empty, as this content has no buttons to bind.
    static const UILayoutButtons<UIScrollInfoSkill2> rows;
    return rows;
}
