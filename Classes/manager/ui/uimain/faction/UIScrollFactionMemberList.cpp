/*
 * Binds a member row to its layout labels and fills them one value at a time. The setters go
 * through setLabel and getLabel, so a label the layout lacks or an index out of range is ignored.
 * The text colour read at load time is what clearAttr puts back after an on-line colour. The row's
 * validity flag and its copied member change together in clearAttr and setFactionPlayer.
 */
#include "manager/ui/uimain/faction/UIScrollFactionMemberList.h"

#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

UI_LAYOUT_CREATE(UIScrollFactionMemberList)

const engine::Colour3B UIScrollFactionMemberList::kOnLineColor = faction_ui::kOnLineColor;
const engine::Colour3B UIScrollFactionMemberList::kOffLineColor = faction_ui::kOffLineColor;

const UILayoutMembers<UIScrollFactionMemberList>& UIScrollFactionMemberList::layoutMembers() {
    using W = UIScrollFactionMemberList;
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_labels, Name>("SFMLPlayerName"),
        uiElement<&W::m_labels, Job>("SFMLPlayerJob"),
        uiElement<&W::m_labels, Level>("SFMLPlayerLevel"),
        uiElement<&W::m_labels, Post>("SFMLPlayerPost"),
        uiElement<&W::m_labels, Title>("SFMLPlayerNickName"),
        uiElement<&W::m_labels, Contribution>("SFMLPlayerContribution"),
        uiMember<&W::m_pSFMLSelectColor>("SFMLSelectColor"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionMemberList>& UIScrollFactionMemberList::layoutButtons() {
    // The row has no buttons of its own, so the table stays empty.
    static const UILayoutButtons<UIScrollFactionMemberList> rows;
    return rows;
}

void UIScrollFactionMemberList::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Read before any on-line colour is applied; without a name label the white set in the class
    // stays the default.
    if (m_labels[Name])
        m_defaultColor = m_labels[Name]->getColor();
}

engine::LabelTTF* UIScrollFactionMemberList::getLabel(int label) const {
    // LabelCount is 6, so 0 to 5 reach the array, while -1 or 6 gives null instead of reading
    // outside it.
    return label >= 0 && label < LabelCount ? m_labels[label].get() : nullptr;
}

void UIScrollFactionMemberList::setLabel(int label, const std::string& text) {
    if (engine::LabelTTF* node = getLabel(label))
        node->setString(text);
}

void UIScrollFactionMemberList::clearAttr() {
    // Restores the default colour too; otherwise a reused row would keep the last member's on-line
    // or off-line colour.
    faction_ui::clearLabels(m_labels, m_defaultColor);
    m_bValid = false;
    m_pFactionPlayer.reset();
}

void UIScrollFactionMemberList::setPlayerName(const std::string& name) {
    setLabel(Name, name);
}

void UIScrollFactionMemberList::setPlayerJob(int job) {
    setLabel(Job, LanguageEx::GetJobName(job));
}

void UIScrollFactionMemberList::setPlayerLevel(int level) {
    setLabel(Level, std::to_string(level));
}

void UIScrollFactionMemberList::setPlayerPost(int post) {
    setLabel(Post, LanguageEx::GetFactionPostName(post));
}

void UIScrollFactionMemberList::setPlayerTitle(const std::string& title) {
    setLabel(Title, title);
}

void UIScrollFactionMemberList::setPlayerContribution(int contribution) {
    setLabel(Contribution, std::to_string(contribution));
}

void UIScrollFactionMemberList::setPlayerOnLineState(bool onLine) {
    faction_ui::showOnLineState(m_labels, onLine);
}

void UIScrollFactionMemberList::setFactionPlayer(const FactionPlayer* player) {
    // Set before the null check, so a null player also makes the row invalid.
    m_bValid = player != nullptr;
    if (!player) {
        // Drops the former member, so getFactionPlayer can't return one that no longer matches the
        // row.
        m_pFactionPlayer.reset();
        MyAssert("Classes/manager/ui/uimain/faction/UIScrollFactionMemberList", __LINE__, "setFactionPlayer",
                 "pFactionPlayer", "");
        return;
    }
    // Only the copy is replaced here; the labels change through their own setters.
    m_pFactionPlayer = std::make_unique<FactionPlayer>(*player);
}

void UIScrollFactionMemberList::setZoom(bool highlighted) {
    faction_ui::zoomListRow(this, highlighted);
}
