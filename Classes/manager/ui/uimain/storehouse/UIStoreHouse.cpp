/*
 * Fits the warehouse into the paged item grid of UIPack: the base class runs the grid, and the
 * overrides here supply its items, cell geometry, page count and open pages. Loading hands the
 * scroll view, page marker and dots to the base before the base's own loading step. The lock state
 * of the pages lives in the UIScrollStoreHouse inside the scroll view, reached through
 * getPageContent(). The money exchange is a separate window, opened and closed from here through
 * events.
 */
#include "manager/ui/uimain/storehouse/UIStoreHouse.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/item/ItemPacket.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/storehouse/UIScrollStoreHouse.h"

UI_LAYOUT_CREATE(UIStoreHouse)

namespace {

constexpr int kItemInfoClose = 194;

// In page order: addDotRows() binds entry i to m_arrDots[i], so the first name belongs to page 0.
const char* const kDotNames[UIStoreHouse::kPages] = {"StoreHouseLabelTTf2", "StoreHouseLabelTTf3",
                                                     "StoreHouseLabelTTf4", "StoreHouseLabelTTf5",
                                                     "StoreHouseLabelTTf6"};

// Pairs a selector name from the layout, trailing colon included, with the method that answers it.
struct StoreHouseButton {
    const char* selector;
    void (UIStoreHouse::*handler)(engine::Ref*, engine::ControlEvent);
};
const StoreHouseButton kButtons[] = {
    {"StoreHouseCloseBtn:", &UIStoreHouse::onClickButtonCallBack_StoreHouseCloseBtn},
    {"StoreHouseTidyBtn:", &UIStoreHouse::onClickButtonCallBack_StoreHouseTidyBtn},
    {"StoreHouseExchangeBtn:", &UIStoreHouse::onClickButtonCallBack_StoreHouseExchangeBtn},
};

void raise(int event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

} // namespace

// The container type tells the base which goods this grid stands for; getItems() has to read the
// same one.
UIStoreHouse::UIStoreHouse() : UIPack(GOODS_TYPE_STORAGE) {}

template <std::size_t... I>
void UIStoreHouse::addDotRows(UILayoutMembers<UIStoreHouse>& rows, std::index_sequence<I...>) {
    (rows.push_back(uiElement<&UIStoreHouse::m_arrDots, I>(kDotNames[I])), ...);
}

const UILayoutMembers<UIStoreHouse>& UIStoreHouse::layoutMembers() {
    static const UILayoutMembers<UIStoreHouse> rows = [] {
        UILayoutMembers<UIStoreHouse> made = {
            uiMember<&UIStoreHouse::m_pUIScrollStoreHouse>("UIScrollStoreHouse"),
            uiMember<&UIStoreHouse::m_pStoreHouseLabelTTf1>("StoreHouseLabelTTf1"),
            uiMember<&UIStoreHouse::m_pStoreHouseLabelTTf7>("StoreHouseLabelTTf7"),
            uiMember<&UIStoreHouse::m_pStoreHouseCloseBtn>("StoreHouseCloseBtn"),
            uiMember<&UIStoreHouse::m_pStoreHouseTidyBtn>("StoreHouseTidyBtn"),
            uiMember<&UIStoreHouse::m_pStoreHouseExchangeBtn>("StoreHouseExchangeBtn"),
        };
        addDotRows(made, std::make_index_sequence<kPages>());
        return made;
    }();
    return rows;
}

// Takes just the names addressed to this window. For another target it returns false and assigns
// nothing.
bool UIStoreHouse::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                             engine::Node* node) {
    if (target != static_cast<engine::Node*>(this))
        return false;
    return uilayout::assignMember(*this, layoutMembers(), memberName, node);
}

// The name must match a table entry exactly, colon included. Another target or an unknown name
// gives null.
engine::SelControlHandler UIStoreHouse::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    if (target != static_cast<engine::Node*>(this))
        return nullptr;
    for (const StoreHouseButton& button : kButtons)
        if (selectorName == button.selector)
            return engine::controlSelector(button.handler);
    return nullptr;
}

void UIStoreHouse::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    // The base gets its parts before its own onNodeLoaded() runs, so that they are in place for
    // whatever it does with them there.
    setScrollView(m_pUIScrollStoreHouse.get());
    setPageMarker(m_pStoreHouseLabelTTf7.get());
    setPageDots(std::vector<engine::RefPtr<engine::Sprite>>(m_arrDots.begin(), m_arrDots.end()));
    UIPack::onNodeLoaded(node, loader);
}

// The grid is reset first, then the locks, so that one page is left open, and last the view goes
// back to the left. Content or scroll view may be missing; the other steps still run.
void UIStoreHouse::OnReset() {
    UIPack::OnReset();
    if (UIScrollStoreHouse* content = getPageContent())
        content->OnReset();
    if (m_pUIScrollStoreHouse)
        m_pUIScrollStoreHouse->toContentLeft(false);
}

void UIStoreHouse::registerEvent() {
    registerTableEvents();
}

// Changes one answer of the base: kUnhandled becomes 2, while every other answer passes through as
// it is.
int UIStoreHouse::onEvent(Events::EventInfo& info) {
    const int answer = UIPack::onEvent(info);
    return answer == kUnhandled ? 2 : answer;
}

void UIStoreHouse::hideChild() {
    // UIMoneyExchange answers this event by hiding and releasing itself. With no such window
    // registered, the event does not reach one.
    raise(Events::CE_UI_MONEYEXCHANGE_CLOSE);
}

// Closed pages count too: the answer is 5 for this window's scroll view, however many pages are
// open. A null or foreign view is logged and gives 0.
int UIStoreHouse::numberOfCellsInView(engine::Node* view) {
    if (view && view == m_pUIScrollStoreHouse.get())
        return kPages;
    engine::log("number invalid");
    return 0;
}

// May return null when there is no goods data or no storage container, so the caller must check.
engine::IntDictionary* UIStoreHouse::getItems() {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* items = store ? store->getGoods(GOODS_TYPE_STORAGE) : nullptr;
    if (!items)
        engine::log("getItems");
    return items;
}

bool UIStoreHouse::getFirstItemBtnAttr(engine::Point& first, engine::Size& cell) {
    UIScrollStoreHouse* content = getPageContent();
    engine::Sprite* first1 = content ? content->getFirstCellMarker() : nullptr;
    engine::Sprite* right = content ? content->getRightCellMarker() : nullptr;
    engine::Sprite* below = content ? content->getBelowCellMarker() : nullptr;
    if (!first1 || !right || !below)
        return false;
    first = first1->getPosition();
    // The cell size is the distance between markers, so it includes any gap between cells. Heights
    // grow upwards, hence first minus below: markers at (40, 300), (120, 300) and (40, 210) give a
    // cell of 80 by 90. With a marker missing, the method has returned false and left both outputs
    // untouched.
    cell = engine::Size(right->getPosition().x - first.x, first.y - below->getPosition().y);
    return true;
}

// Without player attributes it logs and reports 0, and SetActivePageNumber() then opens nothing.
int UIStoreHouse::getActivePageNumber() {
    DataManager* data = DataManager::getInstance();
    PlayerBaseAttribute* attributes = data ? data->getPlayerBaseAttribute() : nullptr;
    if (!attributes) {
        engine::log("getActivePageNumber");
        return 0;
    }
    return attributes->m_uStorePage;
}

void UIStoreHouse::setItemNum(int count, int capacity) {
    if (!m_pStoreHouseLabelTTf1)
        return;
    // Large enough for any two 32-bit values: 11 characters each, the slash and the terminator
    // make 24.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", count, capacity);
    m_pStoreHouseLabelTTf1->setString(text);
}

void UIStoreHouse::showUI() {
    UIPack::showUI();
    // Read after the base has done its work, so the event is raised only if the window ended up
    // shown.
    if (isVisible())
        raise(Events::CE_UI_MONEYEXCHANGE_CLOSE);
}

// The lock display and the scroll view's page limit take the same count: with 3 open pages, pages
// 0 to 2 lose their locks and m_nValidPageNum becomes 3. A hidden window is skipped, so the count
// must be applied again once it is shown.
void UIStoreHouse::updateActivePageNumber() {
    if (!isVisible())
        return;
    const int open = getActivePageNumber();
    if (UIScrollStoreHouse* content = getPageContent())
        content->SetActivePageNumber(open);
    if (m_pUIScrollStoreHouse)
        m_pUIScrollStoreHouse->m_nValidPageNum = static_cast<unsigned int>(open);
}

// A hosted window of another type fails the cast and is left alone.
void UIStoreHouse::resetHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    if (auto* warehouse = dynamic_cast<UIStoreHouse*>(&window))
        warehouse->OnReset();
}

// Null when the scroll view is missing or holds content of another type; callers check for both at
// once.
UIScrollStoreHouse* UIStoreHouse::getPageContent() const {
    return m_pUIScrollStoreHouse ? dynamic_cast<UIScrollStoreHouse*>(m_pUIScrollStoreHouse->getContainer())
                                 : nullptr;
}

void UIStoreHouse::onClickButtonCallBack_StoreHouseCloseBtn(engine::Ref* /*sender*/,
                                                            engine::ControlEvent /*event*/) {
    hideUI();
}

// Nothing is rearranged here: the method just sends the request and then raises the event.
void UIStoreHouse::onClickButtonCallBack_StoreHouseTidyBtn(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {
    ItemPacket::requestStorageTidy();
    raise(kItemInfoClose);
}

void UIStoreHouse::onClickButtonCallBack_StoreHouseExchangeBtn(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    // The exchange window must exist before the open event is raised, because it registers for
    // that event while loading. The event is raised even if there is no HUD to create the window.
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr)
        logic->initUIMoneyExchange();
    raise(Events::CE_UI_MONEYEXCHANGE_OPEN);
}
