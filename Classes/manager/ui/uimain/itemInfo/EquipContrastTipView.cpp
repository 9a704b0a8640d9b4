/*
 * Stacks the visible lines of the compare layout downwards, starting from a header height picked
 * by the star rows that show. Visibility is the only input about the content, so showUI has to set
 * it before the layout runs; a row whose first node is hidden takes no space. The shared placeTail
 * finishes the column and fits the scroll.
 */
#include "manager/ui/uimain/itemInfo/EquipContrastTipView.h"

namespace {
constexpr int kLineStep = 30;
// The attribute header's y by the star rows shown: both, the first only, none.
constexpr int kHeaderTwoRows = 1500;
constexpr int kHeaderOneRow = 1530;
constexpr int kHeaderNoRow = 1560;
constexpr int kSecondRowStar = 5;
} // namespace

int EquipContrastTipView::resetUIWithScrollView(engine::Node* scroll, const engine::Size& contentSize,
                                                engine::Node* container) {
    const bool firstRow = shown(m_vecStars[0]);
    const bool secondRow = shown(m_vecStars[kSecondRowStar]);
    // Level 0 shows no star and gives 1560, level 5 fills the first row and gives 1530, level 6
    // lights star index 5 and gives 1500.
    const int header = !firstRow ? kHeaderNoRow : secondRow ? kHeaderTwoRows : kHeaderOneRow;
    setY(m_pEffectFlag, header);
    int y = header - kLineStep;
    for (Row& row : m_vecBaseRows) {
        if (!shown(row[0]))
            continue;
        for (engine::Node* node : row)
            setY(node, y);
        y -= kLineStep;
    }
    if (shown(m_pAddEffectFlag)) {
        setY(m_pAddEffectFlag, y);
        y -= kLineStep;
        for (Row& row : m_vecAppendRows) {
            if (!shown(row[0]))
                continue;
            setY(row[0], y);
            setY(row[1], y - kLineStep);
            // The fourth node gets no y, because showAppend keeps it hidden.
            setY(row[2], y - 2 * kLineStep);
            y -= 3 * kLineStep;
        }
    }
    if (shown(m_pGems)) {
        setY(m_pGems, y);
        y -= kLineStep;
        for (Row& row : m_vecGemRows) {
            if (!shown(row[0]))
                continue;
            setY(row[0], y + static_cast<int>(0.2f * row[0]->getContentSize().height));
            setY(row[1], y);
            setY(row[2], y - kLineStep);
            setY(row[3], y - kLineStep);
            y -= 2 * kLineStep;
        }
    }
    return placeTail(y, scroll, contentSize, container);
}
