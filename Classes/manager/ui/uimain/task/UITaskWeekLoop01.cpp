/*
 * Binds the parts and buttons of the four weekly loop layouts and hands presses to the shared
 * logic. The main window attaches itself to that logic in setUILogic, which then has it build the
 * star window and the reward list, and signs off in its destructor. Those two side windows are
 * given their logic by the logic itself. createScrollChilds loads the cells of the reward list,
 * which the logic fills later. Each binding table is a function-local static, built at the first
 * call and shared by the windows of its class.
 */
#include "manager/ui/uimain/task/UITaskWeekLoop01.h"

#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/task/UITaskWeekLoopNewLogic.h"

UI_LAYOUT_CREATE(UITaskWeekLoop01)
UI_LAYOUT_CREATE(UITaskWeekLoop02)
UI_LAYOUT_CREATE(UIScrollTaskWeekLoopItem)
UI_LAYOUT_CREATE(UITaskWeekLoopItem)

// ---- main window ----

UITaskWeekLoop01::~UITaskWeekLoop01() {
    // The logic's destructor clears this pointer through detachLogic, so the test keeps a window
    // that outlives its logic from calling a dead object.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

// The strings are the names of the parts in the layout and must match it. An element's number is
// the position the logic uses: star i is lit when i is below the star level, and slot k shows
// reward k.
const UILayoutMembers<UITaskWeekLoop01>& UITaskWeekLoop01::layoutMembers() {
    using W = UITaskWeekLoop01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTaskWeekLoopCloseBtn>("TaskWeekLoopCloseBtn"),
        uiElement<&W::m_arrStar, 0>("TaskWeekLoopStar1"),
        uiElement<&W::m_arrStar, 1>("TaskWeekLoopStar2"),
        uiElement<&W::m_arrStar, 2>("TaskWeekLoopStar3"),
        uiElement<&W::m_arrStar, 3>("TaskWeekLoopStar4"),
        uiElement<&W::m_arrStar, 4>("TaskWeekLoopStar5"),
        uiMember<&W::m_pTaskWeekLoopTarget>("TaskWeekLoopTarget"),
        uiMember<&W::m_pTaskWeekLoopTarget01>("TaskWeekLoopTarget01"),
        uiMember<&W::m_pTaskWeekLoopRewardAttribute>("TaskWeekLoopRewardAttribute"),
        uiMember<&W::m_pTaskWeekLookBtn>("TaskWeekLookBtn"),
        uiMember<&W::m_pUITWLTxtNum001>("UITWLTxtNum001"),
        uiMember<&W::m_pBZyiJQNum>("BZyiJQNum"),
        uiMember<&W::m_pBZyiWCNum>("BZyiWCNum"),
        uiMember<&W::m_pTaskWeekLoopRefreshStarBtn>("TaskWeekLoopRefreshStarBtn"),
        uiMember<&W::m_pTaskWeekLoopAcceptBtn>("TaskWeekLoopAcceptBtn"),
        uiMember<&W::m_pTaskWeekLoopCompleteBtn>("TaskWeekLoopCompleteBtn"),
        uiElement<&W::m_arrRewardSlot, 0>("UIStwlItemBtn01"),
        uiElement<&W::m_arrRewardSlot, 1>("UIStwlItemBtn02"),
        uiElement<&W::m_arrRewardSlot, 2>("UIStwlItemBtn03"),
    };
    return rows;
}

const UILayoutButtons<UITaskWeekLoop01>& UITaskWeekLoop01::layoutButtons() {
    using W = UITaskWeekLoop01;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, TaskWeekLoopCloseBtn),       UI_BUTTON(W, TaskWeekLookBtn),
        UI_BUTTON(W, TaskWeekLoopRefreshStarBtn), UI_BUTTON(W, TaskWeekLoopAcceptBtn),
        UI_BUTTON(W, TaskWeekLoopCompleteBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskWeekLoop01, TaskWeekLoopCloseBtn)
UI_FORWARD_BUTTON(UITaskWeekLoop01, TaskWeekLookBtn)
UI_FORWARD_BUTTON(UITaskWeekLoop01, TaskWeekLoopAcceptBtn)
UI_FORWARD_BUTTON(UITaskWeekLoop01, TaskWeekLoopCompleteBtn)

void UITaskWeekLoop01::onClickButtonCallBack_TaskWeekLoopRefreshStarBtn(engine::Ref*, engine::ControlEvent) {
    // The star window has a button of the same name that refreshes instead, so this press is
    // routed by hand and not by the forwarding macro.
    if (m_pLogic)
        m_pLogic->toggleStarWindow();
}

engine::Ref* UITaskWeekLoop01::createLogic() {
    return UITaskWeekLoopNewLogic::create();
}

void UITaskWeekLoop01::setUILogic(UIBaseLogic* logic) {
    // The cast also gives null for a null logic; in both cases the window keeps the logic it had.
    auto* loop = dynamic_cast<UITaskWeekLoopNewLogic*>(logic);
    if (!loop)
        return;
    m_pLogic = loop;
    // initChildUI returns at once while the logic has no main window, so setUI has to come first.
    loop->setUI(this);
    loop->initChildUI();
}

// ---- star window ----

UITaskWeekLoop02::~UITaskWeekLoop02() = default;

// Star i and text i belong to the same index in the logic's loops: the text takes piece i of the
// comma-separated star texts.
const UILayoutMembers<UITaskWeekLoop02>& UITaskWeekLoop02::layoutMembers() {
    using W = UITaskWeekLoop02;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTaskWeekLoop02CloseBtn>("TaskWeekLoop02CloseBtn"),
        uiMember<&W::m_pTaskWeekLoopRefreshStarBtn>("TaskWeekLoopRefreshStarBtn"),
        uiMember<&W::m_pTaskWeekLoopRefreshStarItemIcon>("TaskWeekLoopRefreshStarItemIcon"),
        uiMember<&W::m_pTaskWeekLoopRefreshStarItemHaveNum>("TaskWeekLoopRefreshStarItemHaveNum"),
        uiMember<&W::m_pTaskWeekLoopRefreshStarItemName>("TaskWeekLoopRefreshStarItemName"),
        uiMember<&W::m_pTaskWeekLoopRefreshStarItemNum>("TaskWeekLoopRefreshStarItemNum"),
        uiElement<&W::m_arrStar, 0>("TaskWeekLoop02Star1"),
        uiElement<&W::m_arrStar, 1>("TaskWeekLoop02Star2"),
        uiElement<&W::m_arrStar, 2>("TaskWeekLoop02Star3"),
        uiElement<&W::m_arrStar, 3>("TaskWeekLoop02Star4"),
        uiElement<&W::m_arrStar, 4>("TaskWeekLoop02Star5"),
        uiElement<&W::m_arrStarText, 0>("TaskWeekLoopRewardAttrStar1"),
        uiElement<&W::m_arrStarText, 1>("TaskWeekLoopRewardAttrStar2"),
        uiElement<&W::m_arrStarText, 2>("TaskWeekLoopRewardAttrStar3"),
        uiElement<&W::m_arrStarText, 3>("TaskWeekLoopRewardAttrStar4"),
        uiElement<&W::m_arrStarText, 4>("TaskWeekLoopRewardAttrStar5"),
        uiMember<&W::m_pTaskWeekLoopBuyRefreshStarItemBtn>("TaskWeekLoopBuyRefreshStarItemBtn"),
    };
    return rows;
}

const UILayoutButtons<UITaskWeekLoop02>& UITaskWeekLoop02::layoutButtons() {
    using W = UITaskWeekLoop02;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, TaskWeekLoop02CloseBtn),
        UI_BUTTON(W, TaskWeekLoopRefreshStarBtn),
        UI_BUTTON(W, TaskWeekLoopBuyRefreshStarItemBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskWeekLoop02, TaskWeekLoop02CloseBtn)
UI_FORWARD_BUTTON(UITaskWeekLoop02, TaskWeekLoopBuyRefreshStarItemBtn)

void UITaskWeekLoop02::onClickButtonCallBack_TaskWeekLoopRefreshStarBtn(engine::Ref*, engine::ControlEvent) {
    // The logic decides whether to send the request at once or to ask the player first.
    if (m_pLogic)
        m_pLogic->refreshStar();
}

// ---- reward list cell ----

const UILayoutMembers<UIScrollTaskWeekLoopItem>& UIScrollTaskWeekLoopItem::layoutMembers() {
    using W = UIScrollTaskWeekLoopItem;
    // The three slot names also occur in the main window's table; the tables belong to different
    // classes and layouts, so they do not clash.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrIcon, 0>("UIStwlItemIcon01"), uiElement<&W::m_arrIcon, 1>("UIStwlItemIcon02"),
        uiElement<&W::m_arrIcon, 2>("UIStwlItemIcon03"), uiMember<&W::m_pUIStwlItemNum01>("UIStwlItemNum01"),
        uiElement<&W::m_arrSlot, 0>("UIStwlItemBtn01"),  uiElement<&W::m_arrSlot, 1>("UIStwlItemBtn02"),
        uiElement<&W::m_arrSlot, 2>("UIStwlItemBtn03"),
    };
    return rows;
}

// The table is empty because slot presses do not come through button names: updateTaskItem gives
// each filled slot its callback with initView.
const UILayoutButtons<UIScrollTaskWeekLoopItem>& UIScrollTaskWeekLoopItem::layoutButtons() {
    static const UILayoutButtons<UIScrollTaskWeekLoopItem> rows;
    return rows;
}

// ---- reward list ----

UITaskWeekLoopItem::~UITaskWeekLoopItem() = default;

const UILayoutMembers<UITaskWeekLoopItem>& UITaskWeekLoopItem::layoutMembers() {
    using W = UITaskWeekLoopItem;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUITaskWeekLoopItemCloseBtn>("UITaskWeekLoopItemCloseBtn"),
        uiMember<&W::m_pUITWLIView>("UITWLIView"),
    };
    return rows;
}

const UILayoutButtons<UITaskWeekLoopItem>& UITaskWeekLoopItem::layoutButtons() {
    static const UILayoutButtons<UITaskWeekLoopItem> rows = {
        UI_BUTTON(UITaskWeekLoopItem, UITaskWeekLoopItemCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskWeekLoopItem, UITaskWeekLoopItemCloseBtn)

void UITaskWeekLoopItem::createScrollChilds() {
    CustomScrollView* view = m_pUITWLIView.get();
    if (!view)
        return;
    const engine::Size viewSize = view->getViewSize();
    // The height is fixed for the full list, 20 cells * 110 = 2200, even if a cell fails to load.
    view->setContentSize(engine::Size(viewSize.width, kContentHeight));
    // Heights count from the bottom, so the content is shifted down by its excess to show its top:
    // a view 500 high gives 500 - 2200 = -1700.
    view->setContentOffset(engine::Point(0, viewSize.height - kContentHeight));
    // This drops only the vector's references; cells added earlier stay in the view. The method is
    // therefore for a freshly loaded window, as initChildUI uses it.
    m_vecCells.clear();
    for (int i = 0; i < kCells; ++i) {
        auto* cell = dynamic_cast<UIScrollTaskWeekLoopItem*>(
            CCBLoader::GetMe()->GetNode(UIScrollTaskWeekLoopItem::kLayoutPath, nullptr));
        // A failed cell is left out instead of being stored as null, because updateTaskItem uses
        // the entries without a test.
        if (!cell)
            continue;
        view->addChild(cell);
        // Cell 0 sits at 2200 - 110 = 2090 and cell 19 at 2200 - 2200 = 0, so lower indexes are
        // higher up.
        cell->setPosition(engine::Point(0, kContentHeight - kCellHeight * (i + 1)));
        cell->setVisible(true);
        m_vecCells.emplace_back(cell);
    }
}
