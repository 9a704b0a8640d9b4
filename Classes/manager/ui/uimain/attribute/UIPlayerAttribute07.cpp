/*
 * Ties the page's members and buttons to their layout names, passes button presses to the logic
 * and lets it reach the numbered nodes by index. The member and button tables grow from the PA07
 * macro lists, which the header also expands, so a node or button is added in one place. The
 * accessors at the end each hold a row of member pointers and leave the range check to pick.
 */
#include "manager/ui/uimain/attribute/UIPlayerAttribute07.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIPlayerAttribute07)

namespace {
using W = UIPlayerAttribute07;

// Element i of a row of members, or null.
template <class T, std::size_t N>
T* pick(const W& window, const std::array<engine::RefPtr<T> W::*, N>& row, int i) {
    // In a row of six, -1 and 6 both give null, and so does a member that is not bound. N is cast
    // to int so that a negative index is compared as a negative number.
    return i >= 0 && i < static_cast<int>(N) ? (window.*row[i]).get() : nullptr;
}
} // namespace

const UILayoutMembers<UIPlayerAttribute07>& UIPlayerAttribute07::layoutMembers() {
// One ROW serves all five kinds of node, as uiMember takes the type from the member pointer. The
// layout name is the member's name without m_p.
#define ROW(Name) uiMember<&W::m_p##Name>(#Name),
    static const UILayoutMembers<W> rows = {PA07_MEMBERS(ROW, ROW, ROW, ROW, ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<UIPlayerAttribute07>& UIPlayerAttribute07::layoutButtons() {
#define ROW(Name, Selector, Logged) UI_BUTTON_SELECTOR(W, Name, Selector),
// The slot selectors share one handler, so only the sender tells the logic which slot was pressed.
#define SLOT(Selector) UILayoutButton<W>{"UIPA01Itemcon", &W::onClickButtonCallBack_UIPA01Itemcon, Selector},
    static const UILayoutButtons<W> rows = {PA07_SELECTORS(ROW) PA07_SLOT_SELECTORS(SLOT)};
#undef SLOT
#undef ROW
    return rows;
}

// The slot handler is not in PA07_SELECTORS, so it gets a FORWARD line of its own below the list.
#define FORWARD(Name, Selector, Logged) PA_FORWARD(UIPlayerAttribute07, Name, Selector, Logged)
PA07_SELECTORS(FORWARD)
FORWARD(UIPA01Itemcon, "", false)
#undef FORWARD

void UIPlayerAttribute07::setUIPlayerAttributeLogic(UIPlayerAttributeLogic* logic) {
    if (logic)
        holdLogic(logic);
}

// A logic of another class casts to null, and the one already held then stays.
void UIPlayerAttribute07::setUILogic(UIBaseLogic* logic) {
    setUIPlayerAttributeLogic(dynamic_cast<UIPlayerAttributeLogic*>(logic));
}

engine::Node* W::slotNode(int i) const {
    static const std::array<engine::RefPtr<engine::Node> W::*, kSlots> row = {
        &W::m_pUIPA01Node01, &W::m_pUIPA01Node02, &W::m_pUIPA01Node03,
        &W::m_pUIPA01Node04, &W::m_pUIPA01Node05, &W::m_pUIPA01Node06};
    return pick(*this, row, i);
}

CCSpriteButton* W::slotButton(int i) const {
    static const std::array<engine::RefPtr<CCSpriteButton> W::*, kSlots> row = {
        &W::m_pUIPA01Itemcon01, &W::m_pUIPA01Itemcon02, &W::m_pUIPA01Itemcon03,
        &W::m_pUIPA01Itemcon04, &W::m_pUIPA01Itemcon05, &W::m_pUIPA01Itemcon06};
    return pick(*this, row, i);
}

engine::Sprite* W::slotAvatar(int i) const {
    static const std::array<engine::RefPtr<engine::Sprite> W::*, kSlots> row = {
        &W::m_pUIPA01Avatar01, &W::m_pUIPA01Avatar02, &W::m_pUIPA01Avatar03,
        &W::m_pUIPA01Avatar04, &W::m_pUIPA01Avatar05, &W::m_pUIPA01Avatar06};
    return pick(*this, row, i);
}

engine::Sprite* W::skillIcon(int k) const {
    static const std::array<engine::RefPtr<engine::Sprite> W::*, kSkills> row = {
        &W::m_pUIPA01SkillIcon01, &W::m_pUIPA01SkillIcon02, &W::m_pUIPA01SkillIcon03};
    return pick(*this, row, k);
}

engine::LabelTTF* W::skillName(int k) const {
    static const std::array<engine::RefPtr<engine::LabelTTF> W::*, kSkills> row = {
        &W::m_pUIPA07SkillName01, &W::m_pUIPA07SkillName02, &W::m_pUIPA07SkillName03};
    return pick(*this, row, k);
}

engine::LabelTTF* W::skillCaption(int k) const {
    // The names do not follow the skill number here; the order of the row alone ties a label to
    // its skill, so k = 1 gives m_pUIPa07UseTxt01.
    static const std::array<engine::RefPtr<engine::LabelTTF> W::*, kSkills> row = {
        &W::m_pUIPA07Txt09, &W::m_pUIPa07UseTxt01, &W::m_pUIPa07UseTxt02};
    return pick(*this, row, k);
}

engine::LabelTTF* W::skillLevel(int k) const {
    static const std::array<engine::RefPtr<engine::LabelTTF> W::*, kSkills> row = {
        &W::m_pUIPA01Txt04, &W::m_pUIPA01Txt05, &W::m_pUIPA01Txt06};
    return pick(*this, row, k);
}

engine::LabelTTF* W::skillLock(int k) const {
    static const std::array<engine::RefPtr<engine::LabelTTF> W::*, kSkills> row = {
        &W::m_pUIPa07Txt10, &W::m_pUIPa07SkillTxt01, &W::m_pUIPa07SkillTxt02};
    return pick(*this, row, k);
}

engine::LabelTTF* W::valueLabel(int n) const {
    static const std::array<engine::RefPtr<engine::LabelTTF> W::*, 6> row = {
        &W::m_pUIPA07Nodetxt01, &W::m_pUIPA07Nodetxt02, &W::m_pUIPA07Nodetxt03,
        &W::m_pUIPA07Nodetxt04, &W::m_pUIPA07Nodetxt05, &W::m_pUIPA07Nodetxt06};
    return pick(*this, row, n);
}
