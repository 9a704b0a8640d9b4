/*
 * Binds the labels and layer nodes of the detail panel and finds labels by name. A single name
 * array serves both jobs: the member table uses entry N to bind slot N, and getLabel searches the
 * same array to turn a name back into that slot. The order of the names is therefore shared state,
 * and inserting one in the middle shifts the slots of all that follow.
 */
#include "manager/ui/uimain/skill0327/UIScrollSkillRight2.h"

#include "manager/ui/uimain/skill0327/UISkillLogic.h"

UI_LAYOUT_CREATE(UIScrollSkillRight2)

namespace {
// The labels in binding order.
const char* const kLabelNames[] = {
    "layer1cap1",   "layer1cap2",    "layer1cap3",   "layer1cap4",    "layer1cap5",   "layer1cap6",
    "layer1cap7",   "layer1label3",  "layer1label4", "layer1label5",  "layer1label6", "layer1label7",
    "layer1label9", "layer1label10", "layer1cap8",   "layer1label11", "layer2cap1",   "layer2label3",
    "layer2cap2",   "layer2label4",  "layer2label8", "layer2cap3",    "layer2label6", "layer2cap4",
    "layer2label7", "layer3label3",  "layer3label4", "layer3label5",  "layer3label6", "layer4label3",
    "layer5label3", "layer5label4",
};
} // namespace

// Walks the names in order and returns the label in the slot of the first match. The comparison is
// on text and case-sensitive. "layer2cap1" fails against entries 0 to 15, matches entry 16 and
// gives m_arrLabel[16]. The numbering has gaps, so names cannot be built by counting: there is no
// "layer1label8", and asking for it gives null.
engine::LabelTTF* UIScrollSkillRight2::getLabel(const std::string& name) const {
    // The limit comes from the label array, not from the name array, so kLabelNames needs at least
    // 32 entries; with fewer, the loop would read past its end.
    for (std::size_t i = 0; i < m_arrLabel.size(); ++i)
        if (name == kLabelNames[i])
            return m_arrLabel[i].get();
    return nullptr;
}

const UILayoutMembers<UIScrollSkillRight2>& UIScrollSkillRight2::layoutMembers() {
    // Both numbers in a row must be equal, or getLabel would return another name's label. Each
    // layer's node follows its labels: slots 0 to 15 then zhuyi, 16 to 24 then beiyi, 25 to 28
    // then zhuwei, 29 then beiwei, 30 and 31 then qita.
    static const UILayoutMembers<UIScrollSkillRight2> rows = {
        uiElement<&UIScrollSkillRight2::m_arrLabel, 0>(kLabelNames[0]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 1>(kLabelNames[1]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 2>(kLabelNames[2]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 3>(kLabelNames[3]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 4>(kLabelNames[4]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 5>(kLabelNames[5]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 6>(kLabelNames[6]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 7>(kLabelNames[7]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 8>(kLabelNames[8]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 9>(kLabelNames[9]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 10>(kLabelNames[10]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 11>(kLabelNames[11]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 12>(kLabelNames[12]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 13>(kLabelNames[13]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 14>(kLabelNames[14]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 15>(kLabelNames[15]),
        uiMember<&UIScrollSkillRight2::m_pzhuyi>("zhuyi"),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 16>(kLabelNames[16]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 17>(kLabelNames[17]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 18>(kLabelNames[18]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 19>(kLabelNames[19]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 20>(kLabelNames[20]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 21>(kLabelNames[21]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 22>(kLabelNames[22]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 23>(kLabelNames[23]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 24>(kLabelNames[24]),
        uiMember<&UIScrollSkillRight2::m_pbeiyi>("beiyi"),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 25>(kLabelNames[25]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 26>(kLabelNames[26]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 27>(kLabelNames[27]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 28>(kLabelNames[28]),
        uiMember<&UIScrollSkillRight2::m_pzhuwei>("zhuwei"),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 29>(kLabelNames[29]),
        uiMember<&UIScrollSkillRight2::m_pbeiwei>("beiwei"),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 30>(kLabelNames[30]),
        uiElement<&UIScrollSkillRight2::m_arrLabel, 31>(kLabelNames[31]),
        uiMember<&UIScrollSkillRight2::m_pqita>("qita"),
    };
    return rows;
}

const UILayoutButtons<UIScrollSkillRight2>& UIScrollSkillRight2::layoutButtons() {
    // Empty on purpose of the layout: the panel binds labels and nodes only, so no forwarders
    // follow.
    static const UILayoutButtons<UIScrollSkillRight2> rows = {

    };
    return rows;
}
