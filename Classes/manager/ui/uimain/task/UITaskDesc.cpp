/*
 * Shows one task's texts and rewards in a panel whose nodes are bound by name from the layout. The
 * setters write straight into those nodes and skip one that is not bound. The panel makes no
 * decision about tasks: UITaskLogLogic pushes the texts in and fills the item slots through
 * getRewardSlot. resetUI runs on load and on a list refresh, so that a new task starts from an
 * empty panel.
 */
#include "manager/ui/uimain/task/UITaskDesc.h"

#include "manager/ui/uimain/task/UITaskLogLogic.h"

UI_LAYOUT_CREATE(UITaskDesc)

const UILayoutMembers<UITaskDesc>& UITaskDesc::layoutMembers() {
    // The layout names count from 1 and the array indexes from 0: "TaskReward4" is m_arrReward[3]
    // and "TaskRewardBtn8" is m_arrRewardSlot[7].
    static const UILayoutMembers<UITaskDesc> rows = {
        uiMember<&UITaskDesc::m_pTaskDescribe>("TaskDescribe"),
        uiMember<&UITaskDesc::m_pTaskTarget>("TaskTarget"),
        uiElement<&UITaskDesc::m_arrReward, 0>("TaskReward1"),
        uiElement<&UITaskDesc::m_arrReward, 1>("TaskReward2"),
        uiElement<&UITaskDesc::m_arrReward, 2>("TaskReward3"),
        uiElement<&UITaskDesc::m_arrReward, 3>("TaskReward4"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 0>("TaskRewardBtn1"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 1>("TaskRewardBtn2"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 2>("TaskRewardBtn3"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 3>("TaskRewardBtn4"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 4>("TaskRewardBtn5"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 5>("TaskRewardBtn6"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 6>("TaskRewardBtn7"),
        uiElement<&UITaskDesc::m_arrRewardSlot, 7>("TaskRewardBtn8"),
    };
    return rows;
}

const UILayoutButtons<UITaskDesc>& UITaskDesc::layoutButtons() {
    static const UILayoutButtons<UITaskDesc> rows;
    return rows;
}

void UITaskDesc::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    resetUI();
}

void UITaskDesc::resetUI() {
    setDescribe(std::string());
    setTarget(std::string());
    for (std::size_t i = 0; i < kRewardLineCount; ++i)
        setRewardLine(i, std::string());
    hideRewardSlots();
}

void UITaskDesc::setDescribe(const std::string& text) {
    if (m_pTaskDescribe)
        m_pTaskDescribe->setString(text);
}

void UITaskDesc::setTarget(const std::string& text) {
    if (m_pTaskTarget)
        m_pTaskTarget->setString(text);
}

void UITaskDesc::setRewardLine(std::size_t index, const std::string& text) {
    // getRewardLine gives null for an index of 4 or more as well as for an unbound line, so both
    // are ignored.
    if (engine::LabelTTF* line = getRewardLine(index))
        line->setString(text);
}

void UITaskDesc::hideRewardSlots() {
    for (const auto& slot : m_arrRewardSlot)
        if (slot)
            slot->setVisible(false);
}
