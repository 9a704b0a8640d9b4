/*
 * Fills and lays out the equipment description in two passes. The first, showUI, splits the texts
 * of the equipment record into number groups, writes them into fixed label rows and hides the rows
 * without data. The second, resetUIWithScrollView, walks down the same rows and gives a line only
 * to what is still visible, so it must follow showUI. Besides visibility, the passes share the gem
 * hole kind, which decides the caption shown when nothing is inlaid.
 */
#include "manager/ui/uimain/itemInfo/EquipTipView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/equip/EquipDynamicInfoTool.h"
#include "db/DBManager.h"

namespace {
constexpr int kFullText = 58;
constexpr int kStrengthenText = 59;
constexpr int kLimitText = 68;
constexpr int kLimitReachedText = 71;
constexpr int kGradeText = 3160;
constexpr float kGemIconScale = 0.48f;
constexpr int kTop = 790;
constexpr int kLineStep = 30;

// The gem holes of the equip points: [first, last] point, caption kind.
struct HoleRow {
    int first;
    int last;
    int kind;
};
// Both ends of a range belong to it, and kind 0 means the point has no holes. Points outside the
// ranges fall to kOtherHoles.
constexpr HoleRow kHoleRows[] = {
    {3, 6, 2},
    {7, 12, 3},
    {15, 16, 0},
    {21, 24, 4},
};
constexpr int kOtherHoles = 1;

// One entry of an attribute text: its numbers, a missing number 0; a
// missing entry, or one without a type, reads as type -1.
struct Entry {
    std::vector<int> numbers;
    int type() const { return numbers.empty() ? -1 : numbers[0]; }
    // Short entries are normal input: reading past the end gives 0, so callers need no length
    // checks.
    int at(std::size_t i) const { return i < numbers.size() ? numbers[i] : 0; }
};

std::vector<std::vector<int>> entriesOf(const std::string& text) {
    std::vector<std::vector<int>> groups;
    EquipDynamicInfoTool::splitAttribute(text, groups);
    return groups;
}

// A row beyond the parsed groups becomes an empty entry of type -1, which is how surplus label
// rows get hidden.
Entry entryAt(const std::vector<std::vector<int>>& groups, std::size_t row) {
    return row < groups.size() ? Entry{groups[row]} : Entry{};
}

std::string plus(int value) {
    return "+" + std::to_string(value);
}

// Rows store plain nodes because a gem row mixes a sprite with labels. The cast finds the labels
// and passes over null or other nodes.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
        label->setString(text);
}

void setColour(engine::Node* node, const engine::Colour3B& colour) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
        label->setColor(colour);
}
} // namespace

// The vectors get their full size here with null nodes, so the fill and layout loops can index
// each row even where the layout has bound nothing.
EquipTipView::EquipTipView()
    : m_fontColor(255, 255, 254), m_vecStars(kStars, nullptr), m_vecBaseRows(kBaseRows, Row{}),
      m_vecAppendRows(kAppendRows, Row{}), m_vecGemRows(kGemRows, Row{}) {}

// The first matching range wins: point 5 lies in 3 to 6 and gives 2, point 15 gives 0, and point
// 20 matches no range and gives 1.
int EquipTipView::gemHoleKind(int position) {
    for (const HoleRow& row : kHoleRows)
        if (position >= row.first && position <= row.last)
            return row.kind;
    return kOtherHoles;
}

void EquipTipView::showUI(GoodsItem* item, EquipDynamicInfo* info) {
    if (!item || !info) {
        MyAssert("Classes/manager/ui/uimain/itemInfo/EquipTipView", __LINE__, "showUI", "item && info",
                 "no goods row or no equipment record");
        return;
    }
    if (m_pName)
        m_pName->setColor(getFontColor());
    TipView::showUI(item, info);
    setText(m_pPoint, LanguageEx::GetEquipPointName(item->f_position));
    setText(m_pGrade, std::to_string(item->f_grade) + Language::GetText(kGradeText));
    // Kept for resetUIWithScrollView, which does not receive the goods row.
    m_nGemHoleKind = gemHoleKind(item->f_position);
    showStrengthen(*info);
    showBase(*info);
    showAppend(*info);
    showInlay(*info);
}

void EquipTipView::updateUI(GoodsItem* /*item*/, EquipDynamicInfo* /*info*/) {}

void EquipTipView::showStrengthen(EquipDynamicInfo& info) {
    bool full = false;
    int level = 0;
    EquipDynamicInfoTool::parseStrengthen(info.strengthenText, full, level);
    setVisibleState(m_pStrengthenFlag, true);
    setText(m_pStrengthenFlag, Language::GetText(full ? kFullText : kStrengthenText, "%d", level));
    setText(m_pStrengthenLevel, "");
    setVisibleState(m_pStrengthenStar, full);
    // Level 3 lights the stars with index 0 to 2; a level above the number of stars lights them
    // all.
    for (std::size_t i = 0; i < m_vecStars.size(); ++i)
        setVisibleState(m_vecStars[i], static_cast<int>(i) < level);
}

void EquipTipView::showBase(EquipDynamicInfo& info) {
    const auto groups = entriesOf(info.attributeText);
    // setVisibleState answers the flag it was given, not the node's state, so the rows are still
    // filled when the header node is missing.
    const bool header = setVisibleState(m_pEffectFlag, !groups.empty());
    for (std::size_t r = 0; r < m_vecBaseRows.size(); ++r) {
        const Entry entry = entryAt(groups, r);
        Row& row = m_vecBaseRows[r];
        const bool first = header && entry.type() != -1;
        setVisibleState(row[0], first);
        setVisibleState(row[1], first);
        if (first) {
            setLabel(row[0], LanguageEx::GetItemAttributeName(entry.type()));
            // An entry reads as type, two parts of the first value, then a second value. With 5,
            // 100, 20, 7 the first pair shows the name of type 5 and +120, the second pair the
            // name of type 0 and +7.
            setLabel(row[1], plus(entry.at(1) + entry.at(2)));
        }
        // The second pair depends on its own number alone; 0 or a missing fourth number hides it.
        const bool second = header && entry.at(3) > 0;
        setVisibleState(row[2], second);
        setVisibleState(row[3], second);
        if (second) {
            setLabel(row[2], LanguageEx::GetItemAttributeName(0));
            setLabel(row[3], plus(entry.at(3)));
        }
    }
}

void EquipTipView::showAppend(EquipDynamicInfo& info) {
    const auto groups = entriesOf(info.appendText);
    const bool header = setVisibleState(m_pAddEffectFlag, !groups.empty());
    for (std::size_t r = 0; r < m_vecAppendRows.size(); ++r) {
        const Entry entry = entryAt(groups, r);
        Row& row = m_vecAppendRows[r];
        const bool visible = header && entry.type() != -1;
        for (int node = 0; node < 3; ++node)
            setVisibleState(row[node], visible);
        // Caption and limit share the label row[2], so the separate limit value node stays hidden.
        setVisibleState(row[3], false);
        if (!visible)
            continue;
        setLabel(row[0], LanguageEx::GetItemAttributeName(entry.type()));
        setLabel(row[1], plus(entry.at(1)));
        setColour(row[0], getFontColor());
        setColour(row[1], getFontColor());
        // A nonzero fourth number replaces the limit with the reached text. The entry 7, 15, 40, 0
        // shows +15 and the limit caption followed by 40.
        setLabel(row[2], entry.at(3) != 0 ? Language::GetText(kLimitReachedText)
                                          : Language::GetText(kLimitText) + std::to_string(entry.at(2)));
    }
}

void EquipTipView::showInlay(EquipDynamicInfo& info) {
    const auto groups = entriesOf(info.inlayText);
    const bool header = setVisibleState(m_pGems, !groups.empty());
    for (std::size_t r = 0; r < m_vecGemRows.size(); ++r) {
        const Entry entry = entryAt(groups, r);
        // The attribute type is the entry's second number.
        const int type = entry.numbers.size() >= 2 ? entry.at(1) : -1;
        Row& row = m_vecGemRows[r];
        const bool visible = header && type != -1;
        for (engine::Node* node : row)
            setVisibleState(node, visible);
        if (!visible)
            continue;
        const int gem = entry.at(0);
        if (auto* icon = dynamic_cast<engine::Sprite*>(row[0])) {
            Utils::setTexture2DByIconID(icon, DBManager::getInstance()->queryGoodBigIcon(gem));
            icon->setScale(kGemIconScale);
        }
        setLabel(row[1], DBManager::getInstance()->queryGoodName(gem));
        setLabel(row[2], LanguageEx::GetItemAttributeName(type));
        // The entry 2001, 5, 30 shows the icon and name of goods 2001, the name of attribute 5 and
        // +30.
        setLabel(row[3], plus(entry.at(2)));
    }
}

int EquipTipView::placeTail(int z, engine::Node* scroll, const engine::Size& contentSize,
                            engine::Node* container) {
    // The binding line keeps its place even when hidden, while each time line takes space only
    // when shown. From z 400 with both time lines, the binding sits at 400, the time lines at 370
    // and 340 and the description at 310, which is the answer.
    setY(m_pBinding, z);
    int w = z - kLineStep;
    if (shown(m_pTimeFlag)) {
        setY(m_pTimeFlag, w);
        w -= kLineStep;
    }
    if (shown(m_pTime)) {
        setY(m_pTime, w);
        w -= kLineStep;
    }
    setY(m_pDescribe, w);
    // Must come after the description is placed, because fitScroll measures the content from its
    // y.
    fitScroll(scroll, contentSize, container);
    return w;
}

int EquipTipView::resetUIWithScrollView(engine::Node* scroll, const engine::Size& contentSize,
                                        engine::Node* container) {
    int y = kTop;
    for (Row& row : m_vecBaseRows) {
        if (!shown(row[0]))
            continue;
        for (engine::Node* node : row)
            setY(node, y);
        y -= kLineStep;
    }
    // The separator takes the line after the last visible base row: two rows at 790 and 760 put it
    // at 730, and the next block starts at 700.
    setY(m_pLine, y);

    int z = y - kLineStep;
    if (shown(m_pAddEffectFlag)) {
        setY(m_pAddEffectFlag, z);
        // One step below the header just placed at y - kLineStep, so the first appended row does
        // not cover it.
        z = y - 2 * kLineStep;
        for (Row& row : m_vecAppendRows) {
            if (!shown(row[0]))
                continue;
            for (engine::Node* node : row)
                setY(node, z);
            z -= kLineStep;
        }
    }
    if (shown(m_pGems)) {
        setY(m_pGems, z);
        z -= kLineStep;
        for (Row& row : m_vecGemRows) {
            if (!shown(row[0]))
                continue;
            // The icon is raised by a fifth of its height against the labels of its row; a height
            // of 50 gives 10.
            setY(row[0], z + static_cast<int>(0.2f * row[0]->getContentSize().height));
            for (int node = 1; node < 4; ++node)
                setY(row[node], z);
            z -= kLineStep;
        }
        for (engine::Node* caption : m_arrHoleCaptions)
            setVisibleState(caption, false);
    } else if (m_nGemHoleKind != 0) {
        // Nothing is inlaid but the point has holes, so the header that showInlay hid comes back
        // above one caption. This makes shown(m_pGems) true, so showUI must run again before
        // another layout pass, or that pass takes the branch for inlaid gems.
        setVisibleState(m_pGems, true);
        setY(m_pGems, z);
        for (int k = 1; k <= kHoleKinds; ++k) {
            // Kinds count from 1 and the array from 0.
            engine::Node* caption = m_arrHoleCaptions[k - 1];
            setVisibleState(caption, k == m_nGemHoleKind);
            setY(caption, z - 20);
        }
        // Reserves the header and a caption that grows with the kind: kinds 1 and 2 take 90, kind
        // 3 takes 120 and kind 4 takes 150.
        z -= 2 * kLineStep + kLineStep * std::max(m_nGemHoleKind - 1, 1);
    } else {
        // Neither gems nor holes: z stays as it is, so the tail moves up into this space.
        for (engine::Node* caption : m_arrHoleCaptions)
            setVisibleState(caption, false);
    }
    return placeTail(z, scroll, contentSize, container);
}
