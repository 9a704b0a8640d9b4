/*
 * Fills the bag page of the chat's insert panel from the player's goods and announces the item
 * tapped there. Package updates and the bag tab's event lead to updateAllItem, which first matches
 * the number of sheets to the player's bag pages and then fills every cell; event 387 hides the
 * panel. The sheets in m_vecPages decide the dots, the content width and the page arithmetic, so
 * they must be settled before any of these. When a scroll has stopped, the offset is turned into a
 * page and the marker moves to its dot. A tap raises an event with the item's data instead of
 * calling the chat controller.
 */
#include "manager/ui/uimain/uichat/UIChatPackLogic.h"

#include <algorithm>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsType.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/uichat/UIChatInsert.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/uichat/UIChatPackLogic";
constexpr int kBagTab = 386;
constexpr int kHidePanel = 387;

engine::Sprite* newDot() {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(UIChatPackLogic::kDotFrame);
    // Without the frame an empty sprite stands in, so there is still one dot per page to place the
    // marker on.
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

} // namespace

UIChatPackLogic* UIChatPackLogic::create(CustomScrollView* bagView, UIChatInsert* panel) {
    auto* logic = new UIChatPackLogic();
    // These are set before init, which reads the view and the panel. The result is auto-released,
    // so the caller has to keep a reference, as the chat controller does.
    logic->m_pBagView = bagView;
    logic->m_pPanel = panel;
    logic->m_nGoodsType = GOODS_TYPE_PACKAGE;
    if (!logic->init()) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

UIChatPackLogic::~UIChatPackLogic() {
    // The view may be gone or may have been given another delegate, so it is cleared only while it
    // still points here. The event registrations name this object as well and must not outlive it.
    if (CustomScrollView* view = m_pBagView.get())
        if (view->getDelegate() == this)
            view->setDelegate(nullptr);
    Events::EventInterface::DelCallbackEventByObject(this);
}

void UIChatPackLogic::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {}

bool UIChatPackLogic::init() {
    // Registered before the view is looked at, so a logic without a view still counts as created
    // and still answers event 387.
    registerEvent();
    CustomScrollView* view = m_pBagView.get();
    if (!view)
        return true;
    view->setDelegate(this);
    view->setPageNum(1);
    view->setHideEvent(true);
    view->setIsOnePage(true);
    if (UIChatInsert* panel = m_pPanel.get())
        m_pMarker = panel->getBagMarker();
    // The layout's own sheet becomes page 0. It is the model for the position and anchor of later
    // sheets; without it updateAllItem does nothing.
    if (auto* first = dynamic_cast<UIScrollChatInsert03*>(view->getContainer()))
        if (UIScrollChatInsert02* page = first->getFirstPage())
            m_vecPages.emplace_back(page);
    return true;
}

void UIChatPackLogic::registerEvent() {
    for (int id : {static_cast<int>(Events::CE_UI_PACKAGE_UPDATE),
                   static_cast<int>(Events::CE_UI_PACKAGE_UPDATEACTIVEPAGENUMBER), kBagTab, kHidePanel})
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&UIChatPackLogic::onEvent));
}

int UIChatPackLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_PACKAGE_UPDATE:
        case Events::CE_UI_PACKAGE_UPDATEACTIVEPAGENUMBER:
            updateUI();
            break;
        case kBagTab:
            showUI();
            break;
        case kHidePanel:
            hideUI();
            break;
        default:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    // The result is 1 for every event, also for an unhandled id and after a caught exception.
    return 1;
}

void UIChatPackLogic::scrollViewDidScroll(engine::ScrollView* view) {
    auto* bag = dynamic_cast<CustomScrollView*>(view);
    // The view tells no stop of its own: a scroll report after it stopped is one.
    if (!bag || bag != m_pBagView.get() || !bag->getStoppedAnimatedScroll())
        return;
    selectTag(indexFromOffset(bag->getContentOffset()));
}

engine::Size UIChatPackLogic::cellSizeForView(engine::ScrollView* view) {
    const int pages = static_cast<int>(m_vecPages.size());
    // No sheets gives a zero size, which _indexFromOffset turns into page 0 instead of dividing by
    // zero.
    if (!view || pages <= 0)
        return engine::Size();
    return engine::Size(view->getContentSize().width / static_cast<float>(pages),
                        view->getContentSize().height);
}

int UIChatPackLogic::_indexFromOffset(const engine::Point& offset) {
    const float width = cellSizeForView(m_pBagView.get()).width;
    // The bag scrolls sideways only, so just x counts. With sheets 400 wide, an offset of -800
    // gives 2 and -790 gives 1, as the cast drops the fraction.
    return width > 0 ? static_cast<int>(-offset.x / width) : 0;
}

int UIChatPackLogic::indexFromOffset(const engine::Point& offset) {
    const int pages = static_cast<int>(m_vecPages.size());
    const int page = _indexFromOffset(offset);
    // Keeps the page within the sheets when the view is dragged past either end.
    if (page >= pages)
        return pages > 0 ? pages - 1 : 0;
    return page < 0 ? 0 : page;
}

void UIChatPackLogic::selectTag(int page) {
    engine::Sprite* marker = m_pMarker.get();
    // Dots can be fewer than sheets, for example none when setPageTag lacked its templates; the
    // marker then stays put.
    if (page < 0 || static_cast<std::size_t>(page) >= m_vecDots.size() || !marker)
        return;
    marker->setPosition(m_vecDots[page]->getPosition());
}

// Looked up anew on each call and not kept. Null is reported by the check line, and callers have
// to test for it.
engine::IntDictionary* UIChatPackLogic::getItems() {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* items = goods ? goods->getGoods(static_cast<GoodsType>(m_nGoodsType)) : nullptr;
    if (!items)
        engine::checkLine(kSource, "getItems", __LINE__);
    return items;
}

int UIChatPackLogic::getActivePageNumber() {
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    // Without player data this is 0, which updateAllItem raises to 1.
    return attributes ? attributes->m_uBagPage : 0;
}

int UIChatPackLogic::getItemNumByItemID(int goodsId) {
    engine::IntDictionary* items = getItems();
    int total = 0;
    if (items)
        for (const auto& entry : items->entries()) {
            auto* goods = dynamic_cast<BaseGoods*>(entry.second);
            // Adds up all stacks of the item but leaves out those whose getExpire() is 1: stacks
            // of 5 and 3 plus such a stack of 2 give 8.
            if (goods && goods->getId() == goodsId && goods->getExpire() != 1)
                total += goods->getCount();
        }
    return total;
}

int UIChatPackLogic::getItemIndexByItemID(int goodsId) {
    if (engine::IntDictionary* items = getItems())
        for (const auto& entry : items->entries()) {
            auto* goods = dynamic_cast<BaseGoods*>(entry.second);
            // Takes the first match in the dictionary's order and, unlike the count above, does
            // not look at getExpire(). No match gives -1.
            if (goods && goods->getId() == goodsId)
                return goods->getIndex();
        }
    return -1;
}

void UIChatPackLogic::showUI() {
    updateUI();
}

void UIChatPackLogic::hideUI() {
    // Hides the whole insert panel, emote page included, not just the bag page.
    if (UIChatInsert* panel = m_pPanel.get())
        panel->setIsClickAndVisible(false, true);
}

void UIChatPackLogic::updateUI() {
    updateAllItem();
    if (CustomScrollView* view = m_pBagView.get())
        view->reSetButtonEvent();
}

float UIChatPackLogic::pageWidth() const {
    CustomScrollView* view = m_pBagView.get();
    // A sheet is as wide as the visible part of the view, so one sheet fills it.
    return view ? view->getViewSize().width : 0;
}

void UIChatPackLogic::updateAllItem() {
    CustomScrollView* view = m_pBagView.get();
    engine::Node* container = view ? view->getContainer() : nullptr;
    if (!container || m_vecPages.empty())
        return;
    // The first page belongs to the layout and stays, even before the
    // player's pages are known.
    const int wanted = std::max(1, getActivePageNumber());
    const float width = pageWidth();
    // Surplus sheets go from the back. As wanted is at least 1, the layout's sheet at the front is
    // never removed.
    while (static_cast<int>(m_vecPages.size()) > wanted) {
        m_vecPages.back()->removeFromParent();
        m_vecPages.pop_back();
    }
    UIScrollChatInsert02* first = m_vecPages.front().get();
    // Adds only the missing sheets, side by side. With a width of 400 and the first sheet at x 10,
    // sheet 2 is placed at 2 * 400 + 10 = 810.
    for (int k = static_cast<int>(m_vecPages.size()); k < wanted; ++k) {
        auto* page = dynamic_cast<UIScrollChatInsert02*>(CCBLoader::GetMe()->GetNode(kPageLayout, container));
        if (!page) {
            engine::log("UIScrollChatInsert02 did not load from %s", kPageLayout);
            // Stops at the first failure, so the sheets stay without gaps; the next update tries
            // again.
            break;
        }
        page->setAnchorPoint(first->getAnchorPoint());
        page->setPosition(
            engine::Point(static_cast<float>(k) * width + first->getPosition().x, first->getPosition().y));
        container->addChild(page);
        m_vecPages.emplace_back(page);
    }
    // Counted again because a failed load can leave fewer sheets than wanted. Dots, content width
    // and page number all follow the real count.
    const int pages = static_cast<int>(m_vecPages.size());
    setPageTag(pages);
    view->setContentSize(engine::Size(static_cast<float>(pages) * width, container->getContentSize().height));
    view->setPageNum(pages);
    for (int k = 0; k < pages; ++k)
        updatePageItem(k);
    view->setHideEvent(true);
}

void UIChatPackLogic::updatePageItem(int page) {
    // Cells are numbered on across the pages, starting at kFirstCell. If a page had 16 cells and
    // the first were 1, slot 3 of page 2 would be cell 2 * 16 + 3 + 1 = 36.
    for (int i = 0; i < kCellsPerPage; ++i)
        updateOneItem(page, page * kCellsPerPage + i + kFirstCell);
}

void UIChatPackLogic::updateOneItem(int page, int cell) {
    UIScrollChatInsert02* sheet = getPage(static_cast<std::size_t>(page));
    // Undoes the numbering of updatePageItem to get the slot on the sheet: in that example 36 - 32
    // - 1 = 3.
    UIItemActionClick* slot =
        sheet ? sheet->getSlot(static_cast<std::size_t>(cell - page * kCellsPerPage - kFirstCell)) : nullptr;
    if (!slot)
        return;
    engine::IntDictionary* items = getItems();
    auto* goods = items ? dynamic_cast<BaseGoods*>(items->objectForKey(cell)) : nullptr;
    if (!goods) {
        // Slots are reused from update to update, so both outcomes must set this flag: false for a
        // cell without goods, true for a filled one.
        slot->setIsHide(false);
        return;
    }
    // The slot carries the cell number, not the goods, and hands it to onClickItemCallback when
    // tapped.
    slot->initView(goods->getId(), goods->getCount(), this,
                   static_cast<UIItemActionClick::SelCallFuncO>(&UIChatPackLogic::onClickItemCallback),
                   engine::Integer::create(cell), 0);
    slot->setEquipColor(goods->getQuality());
    slot->setEquipBinds(goods->getBinding() != 0);
    slot->setEquipNoUse(true);
    slot->setIsHide(true);
}

UIScrollChatInsert02* UIChatPackLogic::getPage(std::size_t i) const {
    return i < m_vecPages.size() ? m_vecPages[i].get() : nullptr;
}

void UIChatPackLogic::onClickItemCallback(engine::Ref* userObject) {
    try {
        const auto* cell = dynamic_cast<const engine::Integer*>(userObject);
        engine::IntDictionary* items = getItems();
        // The goods are looked up again at the tap, so a cell emptied since it was drawn raises
        // nothing.
        auto* goods =
            cell && items ? dynamic_cast<BaseGoods*>(items->objectForKey(cell->getValue())) : nullptr;
        if (!goods)
            return;
        FightManager* fight = FightManager::getExistingInstance();
        Player* own = fight ? fight->getCurrentPlayer() : nullptr;
        // A missing player is only reported; the event still goes out, with 0 as the mount.
        if (!own)
            engine::checkLine(kSource, "onClickItemCallback", __LINE__);
        Events::EVENTPARAM param;
        // Slots 1 to 5 hold goods id, owner id, cell, mount id and quality, the same order as the
        // parameters of UIChatLogic::selectChatItem. Listeners depend on these positions.
        param.nParam1[1] = goods->getId();
        const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
        param.nParam1[2] = player ? player->m_nPlayerID : 0;
        param.nParam1[3] = cell->getValue();
        param.nParam1[4] = own ? own->getHorseId() : 0;
        param.nParam1[5] = goods->getQuality();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_INSERT_GOOD, &param);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickItemCallback", "FALSE", "%s", "");
    }
}

void UIChatPackLogic::setPageTag(int pages) {
    UIChatInsert* panel = m_pPanel.get();
    engine::Node* layer = panel ? panel->getBagLayer() : nullptr;
    engine::Sprite* third = panel ? panel->getBagDotTemplate(3) : nullptr;
    engine::Sprite* fourth = panel ? panel->getBagDotTemplate(4) : nullptr;
    // With an unchanged number of pages the dots and the marker stay as they are, so a plain item
    // update does not send the marker back to the first dot.
    if (static_cast<int>(m_vecDots.size()) == pages || !layer || !third || !fourth)
        return;
    for (const engine::RefPtr<engine::Sprite>& dot : m_vecDots)
        dot->removeFromParent();
    m_vecDots.clear();
    const float spacing = fourth->getPosition().x - third->getPosition().x;
    // Centres the row on the fourth template, with the gap between the third and fourth as
    // spacing. With those at x 100 and 120, three pages give 120 - 1 * 20 = 100, so dots at 100,
    // 120 and 140; four pages start at 90.
    const float firstX = fourth->getPosition().x - static_cast<float>(pages - 1) * 0.5f * spacing;
    for (int i = 0; i < pages; ++i) {
        engine::Sprite* dot = newDot();
        dot->setPosition(engine::Point(firstX + static_cast<float>(i) * spacing, fourth->getPosition().y));
        dot->setAnchorPoint(fourth->getAnchorPoint());
        layer->addChild(dot);
        m_vecDots.emplace_back(dot);
    }
    if (engine::Sprite* marker = m_pMarker.get()) {
        // Holds the marker while it has no parent, since removal could otherwise free it. Adding
        // it again after the new dots makes it draw over them, and it starts on the first one.
        engine::RefPtr<engine::Sprite> keep(marker);
        marker->removeFromParent();
        if (!m_vecDots.empty())
            marker->setPosition(m_vecDots.front()->getPosition());
        layer->addChild(marker);
    }
}
