/*
 * Turns the client state into a grid of reward cells and fits the panel around it. setData clears
 * the old cells, adds up to three groups in a fixed order (gift pack, activity list, online
 * reward), places each cell by a running index and finally calls setViewSize with the total. Cells
 * are first laid out downward, and setViewSize then lifts them all so that the last row rests on
 * the base line. A press comes back through the button's tag, runs that entry and removes the
 * panel.
 */
#include "manager/ui/uimain/Reward/UIMainButtonTipsLogic.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/activity/ActivityOnLineData.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Activity/ActivityEntries.h"
#include "manager/ui/uimain/Activity/UIActivityButtonLayer.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"

namespace {
// Room the background keeps beside the cells.
constexpr float kSideRoom = 5;
} // namespace

UIMainButtonTipsLogic* UIMainButtonTipsLogic::create() {
    auto* logic = new UIMainButtonTipsLogic();
    logic->autorelease();
    return logic;
}

UIMainButtonTipsLogic::~UIMainButtonTipsLogic() {
    // Defined in this file because the header only forward-declares the cell type, which has to be
    // complete when the references are released.
    m_vecCells.clear();
}

void UIMainButtonTipsLogic::initView(UIMainButtonTips* panel) {
    // The sheet's frames are loaded before setData builds the cells.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_pPanel = panel;
    setData();
}

void UIMainButtonTipsLogic::clearCells() {
    // The vector still holds a reference while each cell leaves its parent, so the cells stay
    // alive until the clear below.
    for (const auto& cell : m_vecCells) {
        cell->setVisible(false);
        cell->removeFromParent();
    }
    m_vecCells.clear();
}

void UIMainButtonTipsLogic::setData() {
    if (!m_pPanel)
        return;
    clearCells();
    const DataManager* state = DataManager::getInstance();
    // One index runs through all three groups and moves on only when a cell is made, so a group
    // that is absent leaves no hole in the grid.
    int index = 0;
    if (state->newcomerGiftShown) {
        UIMainButtonTips01* cell = createItem(activity_entries::kGiftPack, state->newcomerGiftReachable);
        setButtonItemPosition(cell, index++);
        cell->setTag(activity_entries::kGiftPack);
        // The gift button is enabled even when the gift is not yet reachable; only the glow and
        // the level overlay tell the difference.
        if (engine::ControlButton* button = cell->getButton())
            button->setEnabled(true);
        if (auto* level = dynamic_cast<UIActivityButtonLayer*>(
                CCBLoader::GetMe()->GetNode(UIActivityButtonLayer::kLayoutPath, cell))) {
            level->initView(state->newcomerGiftReachable, state->newcomerGiftLevel);
            cell->addChild(level);
        }
    }
    for (const ActivityRewardEntry& entry : state->activityRewards) {
        UIMainButtonTips01* cell = createItem(entry.type, entry.state != 0);
        setButtonItemPosition(cell, index++);
        cell->setTag(entry.type);
    }
    const ActivityOnLineData* online = state->getActivityOnLineData();
    if (online && online->getIsHaveActivity()) {
        const bool ready = online->getIsActivityEnd();
        UIMainButtonTips01* cell = createItem(activity_entries::kOnlineReward, ready);
        setButtonItemPosition(cell, index++);
        cell->setTag(activity_entries::kOnlineReward);
        // Unlike the gift pack, the online reward can be pressed only once its countdown has
        // ended.
        if (engine::ControlButton* button = cell->getButton())
            button->setEnabled(ready);
        if (auto* countdown = dynamic_cast<UIActivityButtonLayer02*>(
                CCBLoader::GetMe()->GetNode(UIActivityButtonLayer02::kLayoutPath, cell))) {
            countdown->initView(online->getTime());
            cell->addChild(countdown);
        }
    }
    setViewSize(index);
}

UIMainButtonTips01* UIMainButtonTipsLogic::createItem(int type, bool lit) {
    auto* cell = dynamic_cast<UIMainButtonTips01*>(
        CCBLoader::GetMe()->GetNode(UIMainButtonTips01::kLayoutPath, m_pPanel));
    // When the layout gives no cell, a bare one stands in. Its button and effect may be null,
    // which is why initData and setData test them.
    if (!cell)
        cell = UIMainButtonTips01::create();
    m_pPanel->addChild(cell);
    cell->setUIMainButtonTipsLogic(this);
    cell->initData(type, lit);
    m_vecCells.emplace_back(cell);
    return cell;
}

void UIMainButtonTipsLogic::setButtonItemPosition(UIMainButtonTips01* cell, int index) {
    UIMainButtonTips01* first = m_pPanel->getTemplate(0);
    UIMainButtonTips01* second = m_pPanel->getTemplate(1);
    UIMainButtonTips01* below = m_pPanel->getTemplate(2);
    if (!cell || !first || !second || !below)
        return;
    const engine::Point p1 = first->getPosition();
    const engine::Point p2 = second->getPosition();
    const engine::Point p3 = below->getPosition();
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Row 0 starts on the third template's line and further rows go down. With p1.y = 200 and p3.y
    // = 100, row 0 is at 100 and row 1 at 0, until setViewSize raises them. Index 5 falls in
    // column 1 of row 1.
    cell->setPosition(engine::Point(p1.x + (p2.x - p1.x) * column, p3.y - (p1.y - p3.y) * row));
}

void UIMainButtonTipsLogic::setViewSize(int count) {
    UIMainButtonTips01* first = m_pPanel->getTemplate(0);
    engine::Scale9Sprite* back = m_pPanel->getBackground();
    if (!first || !back)
        return;
    const engine::Size cell = first->getContentSize();
    const int columns = count >= kColumns ? kColumns : count;
    // Rounds up to whole rows: 4 cells give 7 / 4 = 1 row and 5 cells give 8 / 4 = 2.
    const int rows = (count + kColumns - 1) / kColumns;
    // The insets of the background's cut.
    const engine::Rect cut = back->getCapInsets();
    const engine::Size whole = back->getOriginalSize();
    const float left = cut.origin.x;
    const float top = cut.origin.y;
    // The far margin is what remains after the near margin and the middle: 100 wide, starting at
    // 30 with a middle of 40, leaves 30. A cut without a middle gives 0.
    const float right = cut.size.width > 0 ? whole.width - cut.origin.x - cut.size.width : 0;
    const float bottom = cut.size.height > 0 ? whole.height - cut.origin.y - cut.size.height : 0;
    const float gapX = m_pPanel->getGapX();
    const float gapY = m_pPanel->getGapY();
    const float width = left + right + kSideRoom + (columns - 1) * gapX + columns * cell.width;
    const float height = bottom + top + (rows - 1) * gapY + rows * cell.height;
    const engine::Size size(width, height);
    back->setPreferredSize(size);
    if (engine::ControlButton* button = m_pPanel->getBackButton())
        button->setPreferredSize(size);
    m_pPanel->setContentSize(size);
    // Lifts each cell by one step for every row after the first, so the first row ends at the top.
    // The lift is added to the current positions, so setViewSize must run just once after the
    // cells are placed; a second run would raise them again.
    const float rise = (rows - 1) * (cell.height + gapY);
    for (const auto& made : m_vecCells)
        made->setPosition(engine::Point(made->getPosition().x, made->getPosition().y + rise));
}

void UIMainButtonTipsLogic::onClickButtonCallBack_UIMainButtonTipsBtn01(engine::Ref* sender,
                                                                        engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !m_pPanel)
        return;
    // The panel and this logic may go with the press: keep both to the end.
    engine::RefPtr<engine::Ref> self(this);
    engine::RefPtr<UIMainButtonTips> panel(m_pPanel);
    activity_entries::press(button->getTag(), true);
    panel->setIsClickAndVisible(false, true);
    panel->removeMe();
}
