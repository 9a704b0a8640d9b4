#include "manager/ui/UIInstanceCount.h"

#include <cstring>

namespace {
#define COUNT_MEMBERS(X)                                                                                     \
    X(UIInstanceCountTxt01)                                                                                  \
    X(UIInstanceCountTxt02)                                                                                  \
    X(UIInstanceCountTxt03)                                                                                  \
    X(UIInstanceCountTxt04)                                                                                  \
    X(UIInstanceCountTxt05)                                                                                  \
    X(InstanceNode)                                                                                          \
    X(FactionWarTxt01)                                                                                       \
    X(FactionWarTxt03)                                                                                       \
    X(FactionWarTxt05)                                                                                       \
    X(FactionWarNode)                                                                                        \
    X(DDDXTxt03)                                                                                             \
    X(DDDXTxt05)                                                                                             \
    X(DDDXNode)
} // namespace

UIInstanceCount::~UIInstanceCount() = default;

const UILayoutMembers<UIInstanceCount>& UIInstanceCount::layoutMembers() {
#define COUNT_MEMBER_ROW(Name) uiMember<&UIInstanceCount::m_p##Name>(#Name),
    static const UILayoutMembers<UIInstanceCount> rows = {COUNT_MEMBERS(COUNT_MEMBER_ROW)};
#undef COUNT_MEMBER_ROW
    return rows;
}

const UILayoutButtons<UIInstanceCount>& UIInstanceCount::layoutButtons() {
    static const UILayoutButtons<UIInstanceCount> rows;
    return rows;
}

engine::Node* UIInstanceCount::getMember(const char* name) const {
#define COUNT_MEMBER_FIND(Name)                                                                              \
    if (std::strcmp(name, #Name) == 0)                                                                       \
        return m_p##Name.get();
    COUNT_MEMBERS(COUNT_MEMBER_FIND)
#undef COUNT_MEMBER_FIND
    return nullptr;
}
