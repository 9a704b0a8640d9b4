/*
 * Implements one row of the guild list, which the list's logic clears, fills and highlights each
 * time the table asks for a cell. A row is valid only while it holds a copy of a guild, and the
 * logic checks this before it reacts to a touch, so a cleared row waiting for its page cannot be
 * selected.
 */
#include "manager/ui/uimain/faction/UIFactionListNew01.h"

#include "common/utils/MyAssert.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

UI_LAYOUT_CREATE(UIFactionListNew01)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionListNew01";
} // namespace

const UILayoutMembers<UIFactionListNew01>& UIFactionListNew01::layoutMembers() {
    using W = UIFactionListNew01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionListNewBackNormalImg>("FactionListNewBackNormalImg"),
        uiMember<&W::m_pFactionListNewBackSelectImg>("FactionListNewBackSelectImg"),
        uiMember<&W::m_pFactionListNewName>("FactionListNewName"),
        uiMember<&W::m_pFactionListNewSelectFlag>("FactionListNewSelectFlag"),
    };
    return rows;
}

const UILayoutButtons<UIFactionListNew01>& UIFactionListNew01::layoutButtons() {
    // Empty on purpose of the row's design: touches reach it through the table's delegate, not
    // through buttons of its own.
    static const UILayoutButtons<UIFactionListNew01> rows;
    return rows;
}

// Hides the normal background too, unlike setHighlight(false), which shows it. A row without a
// guild therefore looks blank until setHighlight is called.
void UIFactionListNew01::clearAttr() {
    faction_ui::showNode(m_pFactionListNewBackNormalImg.get(), false);
    faction_ui::showNode(m_pFactionListNewBackSelectImg.get(), false);
    faction_ui::showNode(m_pFactionListNewSelectFlag.get(), false);
    setFactionName("");
    m_pFactionProfile.reset();
    m_bValid = false;
}

void UIFactionListNew01::setHighlight(bool highlighted) {
    faction_ui::showNode(m_pFactionListNewBackNormalImg.get(), !highlighted);
    faction_ui::showNode(m_pFactionListNewBackSelectImg.get(), highlighted);
    faction_ui::showNode(m_pFactionListNewSelectFlag.get(), highlighted);
}

void UIFactionListNew01::setFactionName(const std::string& name) {
    if (m_pFactionListNewName)
        m_pFactionListNewName->setString(name);
}

void UIFactionListNew01::setFactionProfile(const FactionProfile* profile) {
    if (!profile)
        MyAssert(kSource, __LINE__, "setFactionProfile", "pFactionProfile", "");
    // The new copy is made before the old one is dropped, so passing the row's own
    // getFactionProfile() works. Null drops the copy and leaves the row invalid, even after the
    // assertion above has reported it.
    m_pFactionProfile = profile ? std::make_unique<FactionProfile>(*profile) : nullptr;
    m_bValid = profile != nullptr;
}
