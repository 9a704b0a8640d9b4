/*
 * Binds the nodes of the HUD's count panel to typed slots and hands them out by layout name. One
 * macro list of names yields both the binding rows, which the window base uses while the layout is
 * read, and the comparisons in getMember, so the two cannot drift apart. Nothing here writes to
 * the labels.
 */
#include "manager/ui/UIInstanceCount.h"

#include <cstring>

#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UIInstanceCount)

namespace {
// Each name serves twice, as the layout's spelling and, behind m_p, as the slot: DDDXNode is the
// layout name of m_pDDDXNode. A new slot needs its field in the class and a line here; without the
// line it is neither bound nor found by getMember.
#define COUNT_MEMBERS(X)                                                                                     \
    X(InstanceCountBar)                                                                                      \
    X(UIInstanceCountTxt01)                                                                                  \
    X(UIInstanceCountTxt02)                                                                                  \
    X(UIInstanceCountTxt03)                                                                                  \
    X(UIInstanceCountTxt04)                                                                                  \
    X(UIInstanceCountTxt05)                                                                                  \
    X(InstanceNode)                                                                                          \
    X(FactionWarTxt05)                                                                                       \
    X(FactionWarTxt04)                                                                                       \
    X(FactionWarTxt03)                                                                                       \
    X(FactionWarTxt02)                                                                                       \
    X(FactionWarTxt01)                                                                                       \
    X(FactionWarNode)                                                                                        \
    X(DDDXTxt05)                                                                                             \
    X(DDDXTxt04)                                                                                             \
    X(DDDXTxt03)                                                                                             \
    X(DDDXTxt02)                                                                                             \
    X(DDDXTxt01)                                                                                             \
    X(DDDXNode)
} // namespace

UIInstanceCount::~UIInstanceCount() = default;

const UILayoutMembers<UIInstanceCount>& UIInstanceCount::layoutMembers() {
#define COUNT_MEMBER_ROW(Name) uiMember<&UIInstanceCount::m_p##Name>(#Name),
    static const UILayoutMembers<UIInstanceCount> rows = {COUNT_MEMBERS(COUNT_MEMBER_ROW)};
#undef COUNT_MEMBER_ROW
    return rows;
}

// The one row answers to the layout selector "onClickInstanceCountBar:" and to no other.
const UILayoutButtons<UIInstanceCount>& UIInstanceCount::layoutButtons() {
    static const UILayoutButtons<UIInstanceCount> rows = {UI_BUTTON(UIInstanceCount, InstanceCountBar)};
    return rows;
}

// Both pointers must change together: the first keeps the controller alive, the second gives
// access to it under its own type. Passing null drops the panel's reference and clears both.
void UIInstanceCount::setLogic(UIMainLogic* logic) {
    m_pHeldUIMainLogic = logic;
    m_pUIMainLogic = logic;
}

void UIInstanceCount::onClickButtonCallBack_InstanceCountBar(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_InstanceCountBar");
}

// The name must not be null, since strcmp reads it. A listed name whose slot was left empty gives
// null too. The caller gets a plain pointer and no reference of its own.
engine::Node* UIInstanceCount::getMember(const char* name) const {
#define COUNT_MEMBER_FIND(Name)                                                                              \
    if (std::strcmp(name, #Name) == 0)                                                                       \
        return m_p##Name.get();
    COUNT_MEMBERS(COUNT_MEMBER_FIND)
#undef COUNT_MEMBER_FIND
    return nullptr;
}
