/*
 * Draws the item grid shared by bag and storage and opens the popup for a pressed cell. Events
 * reach onEvent, which finds the operation in eventTable and redraws or answers a query. A full
 * redraw runs from updateUI through pages and cells down to the badges, reusing nodes found in
 * m_pItemsLayer by tag and in m_arrBadges by cell number. A press shows its popup at once when the
 * details are at hand; otherwise it sends a look-up, and onLookUpAnswer finishes the job. Items,
 * page count and first cell position are empty answers here, so nothing is drawn unless a derived
 * class supplies them.
 */
#include "manager/ui/uimain/package/UIPack.h"

#include <cstdio>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomScrollView2.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/item/ItemPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/items/PackageItem.h"
#include "manager/sprite/player/Player.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/package/UIPack";
constexpr float kCellSide = 70;
// The labels use the project's default font.
constexpr const char* kLabelFont = "";
constexpr float kLabelSize = 24;
const engine::Colour3B kDescriptionColour(244, 214, 137);
// Compared with a goods row's f_kind to choose between the equipment popup and the item popup.
constexpr int kEquipmentKind = 2;
// The own piece worn at 15 is asked for as 16.
constexpr int kAskedNext = 15;
// Pieces on these points open the popup with its reduced button set.
constexpr int kReducedFirst = 15;
constexpr int kReducedLast = 16;
// Event ids raised by this window: the first when it hides, the other two to show the popup for a
// pressed cell.
constexpr int kItemInfoClose = 194;
constexpr int kShowItem = 198;
constexpr int kShowEquip = 199;

// The values index both m_arrBadges and kBadgeZ, so a new badge needs a place in each and the
// order must agree.
enum Badge { kQuality = 0, kBound = 1, kUnusable = 2, kTimeLimit = 3 };
// Buttons and descriptions sit at 0, so badges cover them. kTimeLimit is 3 and draws at 5, the
// same layer as the count label.
constexpr int kBadgeZ[] = {2, 3, 4, 5};
constexpr const char* kBoundFrame = "bangding.png";
constexpr const char* kUnusableFrame = "ui_item_red.png";

engine::SpriteFrame* frameNamed(const char* name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// A missing frame gives an empty sprite instead of null, so the badge can still be stored, placed
// and switched on or off.
engine::Sprite* spriteOfFrame(const char* name) {
    engine::SpriteFrame* frame = frameNamed(name);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

// The fight's current player is asked first; with no fight manager or no player in it, the id
// comes from DataManager.
int ownPlayerId() {
    FightManager* fight = FightManager::getExistingInstance();
    Player* own = fight ? fight->getCurrentPlayer() : nullptr;
    return own ? own->getID() : DataManager::getInstance()->getPlayerID();
}

void sendEquipLook(int cell, int mountId) {
    ItemPacket::requestEquipLook(ownPlayerId(), cell == kAskedNext ? kAskedNext + 1 : cell, mountId);
}

bool isMountPoint(int point) {
    return DataManager::getInstance()->IsHorseEquip(point);
}

bool isReducedPoint(int point) {
    return point >= kReducedFirst && point <= kReducedLast;
}

// Null means either that nothing is worn on the point or that the worn piece has no details;
// callers treat both as nothing to compare with.
EquipDynamicInfo* wornInfoAt(int point) {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    BaseGoods* worn = store ? store->getEquipPoint(static_cast<ITEM_EQUIPPOINT>(point)) : nullptr;
    return worn ? worn->getEquipDynamicInfo() : nullptr;
}

// The carried mount whose equipment holds a piece on the point, and that
// piece's slot there: the first carried mount is the one compared with.
HorseDataItem* mountWithPieceOn(int point) {
    HorseData* horses = DataManager::getInstance()->getHorseData();
    engine::IntDictionary* carried = horses ? horses->getHorseData(GOODS_TYPE_PACKAGE) : nullptr;
    if (!carried || carried->count() == 0)
        return nullptr;
    // front() needs a non-empty container, which the count check above ensures.
    auto* mount = dynamic_cast<HorseDataItem*>(carried->entries().front().second);
    DBManager* db = DBManager::getInstance();
    if (!mount || !db)
        return nullptr;
    // Each slot gets a new row. A slot whose id the database doesn't find is passed over, and null
    // is returned when no slot matches the point.
    for (int slot = 0; slot < mount->getEquipSlots(); ++slot) {
        GoodsItem* row = GoodsItem::createGoods();
        if (db->queryGood(mount->m_nEquipID[slot], row) && row->f_position == point)
            return mount;
    }
    return nullptr;
}

// pParam entries are read back as Ref pointers, as onLookUpAnswer does, so the window must be
// stored as its Ref part and not as a UIPack pointer.
engine::Ref* asRef(UIPack* window) {
    return static_cast<engine::Ref*>(static_cast<engine::Node*>(window));
}

} // namespace

// Each row pairs the bag's event with the storage's event for one operation. A 0 means that this
// kind of window has no such event: only the bag answers ItemIndexById.
const std::vector<PackEventRow>& UIPack::eventTable() {
    using Op = PackEventOp;
    static const std::vector<PackEventRow> rows = {
        {Events::CE_UI_PACKAGE_OPEN, Events::CE_UI_STORAGE_OPEN, Op::Show},
        {Events::CE_UI_PACKAGE_CLOSE, Events::CE_UI_STORAGE_CLOSE, Op::Hide},
        {Events::CE_UI_PACKAGE_UPDATE, Events::CE_UI_STORAGE_UPDATE, Op::Update},
        {Events::CE_UI_PACKAGE_UPDATEATTRIBUTE, Events::CE_UI_STORAGE_UPDATEATTRIBUTE, Op::UpdateAttribute},
        {Events::CE_UI_PACKAGE_UPDATEACTIVEPAGENUMBER, Events::CE_UI_STORAGE_UPDATEACTIVEPAGENUMBER,
         Op::UpdateActivePages},
        {Events::CE_UI_PACKAGE_UPDATEITEMNUM, Events::CE_UI_STORAGE_UPDATEITEMNUM, Op::UpdateItemNum},
        {Events::CE_UI_PACKAGE_CLEARALLITEM, Events::CE_UI_STORAGE_CLEARALLITEM, Op::ClearAll},
        {Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, Events::CE_UI_STORAGE_GETITEMNUMBYITEMID, Op::ItemNumById},
        {Events::CE_UI_PACKAGE_GETITEMINDEXBYITEMID, 0, Op::ItemIndexById},
        {Events::CE_UI_PACKAGE_GETWININFO, Events::CE_UI_STORAGE_GETWININFO, Op::WinInfo},
        {Events::CE_UI_PACKAGE_GETVISIBLE, Events::CE_UI_STORAGE_GETVISIBLE, Op::Visible},
    };
    return rows;
}

UIPack::UIPack(int type) : m_nType(type) {}

UIPack::~UIPack() {
    // The event system was given this object's pointer, so its registrations must not outlive it.
    Events::EventInterface::DelCallbackEventByObject(this);
}

bool UIPack::init() {
    if (!UIBaseLayer::init())
        return false;
    registerEvent();
    // One dictionary for each badge kind, keyed by cell number. A badge is thus found without a
    // tag of its own in the items layer.
    for (auto& badges : m_arrBadges)
        badges = engine::IntDictionary::create();
    return true;
}

// The scroll view must have been set before this runs, or the delegate, page count and items layer
// are not set up.
void UIPack::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    if (m_pScrollView) {
        m_pScrollView->setDelegate(this);
        m_pScrollView->m_bIsOnePage = true;
        // The count is signed and the view's field is not: a negative count would wrap to a huge
        // number of pages, so it becomes 0.
        const int pages = numberOfCellsInView(m_pScrollView.get());
        m_pScrollView->m_nPageNum = pages > 0 ? static_cast<unsigned int>(pages) : 0;
        // The layer is made once, so a second load does not leave two grids in the container.
        if (!m_pItemsLayer) {
            m_pItemsLayer = engine::Layer::create();
            m_pItemsLayer->setContentSize(m_pScrollView->getContentSize());
            if (engine::Node* container = m_pScrollView->getContainer())
                container->addChild(m_pItemsLayer.get());
        }
    }
    hideChild();
}

// No member is bound by name here and the two selector hooks below find no handler; the scroll
// view comes in through setScrollView.
bool UIPack::onAssignCCBMemberVariable(engine::Ref* /*target*/, const std::string& /*memberName*/,
                                       engine::Node* /*node*/) {
    return false;
}

engine::SelMenuHandler UIPack::onResolveCCBCCMenuItemSelector(engine::Ref* /*target*/,
                                                              const std::string& /*selectorName*/) {
    return nullptr;
}

engine::SelControlHandler UIPack::onResolveCCBCCControlSelector(engine::Ref* /*target*/,
                                                                const std::string& /*selectorName*/) {
    return nullptr;
}

void UIPack::setScrollView(CustomScrollView21* view) {
    m_pScrollView = view;
}

// May be called repeatedly: an event that already has this object's handler is skipped, so one
// event never runs onEvent twice through this method.
void UIPack::registerTableEvents() {
    const bool bag = m_nType == GOODS_TYPE_PACKAGE;
    for (const PackEventRow& row : eventTable()) {
        const int event = bag ? row.bag : row.storage;
        if (event != 0 && Events::EventInterface::GetCallbackEventCountByMemberFunc(
                              event, this, static_cast<Events::EVENT_EXE>(&UIPack::onEvent)) == 0)
            Events::EventInterface::PushCallbackEvent(event, this,
                                                      static_cast<Events::EVENT_EXE>(&UIPack::onEvent));
    }
}

// Searches only the column that belongs to this window's type, so a storage window does not
// recognise the bag's events, nor a bag the storage's.
const PackEventRow* UIPack::rowOf(int event) const {
    const bool bag = m_nType == GOODS_TYPE_PACKAGE;
    for (const PackEventRow& row : eventTable())
        if ((bag ? row.bag : row.storage) == event)
            return &row;
    return nullptr;
}

// Tells whether a button's position lies in the visible part of the view that holds the content.
// The position is in the space of the button's parent, so it goes through world space into the
// viewport's. Points on the edge count as outside: in a view 300 wide, x = 299 is inside and x =
// 300 is not.
bool UIPack::insideScrollView(const engine::Node* button, const engine::Node* content) {
    engine::Node* viewport = content ? content->getParent() : nullptr;
    if (!button || !button->getParent() || !viewport)
        return false;
    const engine::Point at =
        viewport->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    auto* view = dynamic_cast<engine::ScrollView*>(viewport);
    // A scroll view's content size can exceed what it shows, so its view size is the one to test
    // against.
    const engine::Size size = view ? view->getViewSize() : viewport->getContentSize();
    return at.x > 0 && at.x < size.width && at.y > 0 && at.y < size.height;
}

void UIPack::OnReset() {
    if (m_pItemsLayer)
        m_pItemsLayer->removeAllChildren();
}

int UIPack::onEvent(Events::EventInfo& info) {
    // The look-up answer is not in the table, so it must be taken out before rowOf, which would
    // report it as unknown.
    if (info.eventID == Events::CE_UI_EQUIP_LOOK)
        return onLookUpAnswer(info);
    const PackEventRow* row = rowOf(info.eventID);
    if (!row) {
        engine::checkLine(kSource, "onEvent", __LINE__);
        return kUnhandled;
    }
    Events::EVENTPARAM* param = info.executeParam;
    switch (row->op) {
    case PackEventOp::Show:
        showUI();
        break;
    case PackEventOp::Hide:
        hideUI();
        break;
    case PackEventOp::Update:
        updateUI();
        break;
    case PackEventOp::UpdateAttribute:
        updateAttribute();
        break;
    case PackEventOp::UpdateActivePages:
        updateActivePageNumber();
        break;
    case PackEventOp::UpdateItemNum:
        updateItemNum();
        break;
    case PackEventOp::ClearAll:
        // The badges stay in their dictionaries and come back at the next draw.
        if (m_pItemsLayer)
            m_pItemsLayer->removeAllChildren();
        break;
    case PackEventOp::ItemNumById:
    case PackEventOp::ItemIndexById:
    case PackEventOp::WinInfo:
    case PackEventOp::Visible:
        if (!param) {
            // A query without a payload has nowhere to write its answer.
            engine::checkLine(kSource, "onEvent", __LINE__);
            break;
        }
        // Both item queries read the goods id from nParam1[0] and write to nParam1[1]. The
        // visibility query writes over nParam1[0] itself, and the window query puts its pointer in
        // pParam[0].
        if (row->op == PackEventOp::ItemNumById)
            param->nParam1[1] = getItemNumByItemID(param->nParam1[0]);
        else if (row->op == PackEventOp::ItemIndexById)
            param->nParam1[1] = getItemIndexByItemID(param->nParam1[0]);
        else if (row->op == PackEventOp::WinInfo)
            param->pParam[0] = asRef(this);
        else
            param->nParam1[0] = isVisible() ? 1 : 0;
        break;
    }
    return 1;
}

void UIPack::scrollViewDidScroll(engine::ScrollView* view) {
    // Other scroll views may report here too; only the grid's own view moves the page marker.
    if (!view || view != m_pScrollView.get())
        return;
    selectTag(indexFromOffset(view->getContentOffset()));
    hideChild();
}

// With 0 pages cellSizeForView returns an empty size, the page index stays 0 and updateAllItem
// draws nothing.
int UIPack::numberOfCellsInView(engine::Node* /*view*/) {
    return 0;
}

// Pages lie side by side, so only the width is divided: content 1200 wide with 4 pages gives pages
// of 300 at full height. The pages <= 0 test also keeps the division from running on 0.
engine::Size UIPack::cellSizeForView(engine::Node* view) {
    auto* scroll = dynamic_cast<engine::ScrollView*>(view);
    const int pages = numberOfCellsInView(view);
    if (!scroll || pages <= 0)
        return engine::Size();
    const engine::Size content = scroll->getContentSize();
    return engine::Size(content.width / static_cast<float>(pages), content.height);
}

int UIPack::_indexFromOffset(const engine::Point& offset) {
    if (!m_pScrollView)
        return 0;
    const engine::Size page = cellSizeForView(m_pScrollView.get());
    const bool vertical = m_pScrollView->getDirection() == engine::ScrollViewDirection::Vertical;
    const float length = vertical ? page.height : page.width;
    // A page without size has no pages to tell apart.
    if (length <= 0)
        return 0;
    // Scrolling forward makes the offset negative, hence the sign change. With pages 300 wide, an
    // offset of -650 gives 2.17 and is cut to page 2. Dragging back past the start by 400 gives
    // -1, which indexFromOffset corrects.
    return static_cast<int>(-(vertical ? offset.y : offset.x) / length);
}

// Clamps the raw index to the pages there are: with 3 pages, 5 becomes 2 and -1 becomes 0. With no
// pages the answer is also 0, so selectTag must check it against the dots.
int UIPack::indexFromOffset(const engine::Point& offset) {
    const int pages = m_pScrollView ? numberOfCellsInView(m_pScrollView.get()) : 0;
    const int page = _indexFromOffset(offset);
    if (page >= pages)
        return pages > 0 ? pages - 1 : 0;
    return page < 0 ? 0 : page;
}

// The marker is laid over the dot of the page. A page without a dot leaves it where it was.
void UIPack::selectTag(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= m_vecPageDots.size())
        return;
    engine::Sprite* dot = m_vecPageDots[page].get();
    if (dot && m_pPageMarker)
        m_pPageMarker->setPosition(dot->getPosition());
}

// Callers take null as an empty container: counts become 0, an index search gives -1 and cells are
// cleared.
engine::IntDictionary* UIPack::getItems() {
    return nullptr;
}

bool UIPack::getFirstItemBtnAttr(engine::Point& /*first*/, engine::Size& /*cell*/) {
    return false;
}

// Adds up all stacks of the goods, so stacks of 20 and 5 give 25. Records whose getExpire() is 1
// are left out, while those with 2 still count.
int UIPack::getItemNumByItemID(int goodsId) {
    engine::IntDictionary* items = getItems();
    if (!items)
        return 0;
    int total = 0;
    for (const auto& entry : items->entries()) {
        auto* record = dynamic_cast<BaseGoods*>(entry.second);
        if (record && record->getId() == goodsId && record->getExpire() != 1)
            total += record->getCount();
    }
    return total;
}

// Returns the cell of the first match in container order, whatever its count or expire value, and
// -1 if there is none.
int UIPack::getItemIndexByItemID(int goodsId) {
    engine::IntDictionary* items = getItems();
    if (!items)
        return -1;
    for (const auto& entry : items->entries()) {
        auto* record = dynamic_cast<BaseGoods*>(entry.second);
        if (record && record->getId() == goodsId)
            return record->getIndex();
    }
    return -1;
}

int UIPack::useItem(int /*goodsId*/, int /*cell*/) {
    return 0;
}

void UIPack::showUI() {
    changeVisibleState();
    // Cells are redrawn only if the change left the window visible; a hidden window is brought up
    // to date at its next showing.
    if (isVisible())
        updateUI();
}

void UIPack::hideUI() {
    // A window already hidden returns here, so the close event for the item popup is not raised
    // again.
    if (!isVisible())
        return;
    changeVisibleState();
    Events::EventInterface::ExecuteCallbackEvent(kItemInfoClose);
}

void UIPack::updateUI() {
    updateActivePageNumber();
    updateItemNum();
    updateAttribute();
    updateAllItem();
}

void UIPack::updateItemNum() {
    engine::IntDictionary* items = getItems();
    // Counts records and not the sizes of their stacks, against the capacity of the active pages.
    // A null container counts as 0.
    setItemNum(items ? static_cast<int>(items->count()) : 0, getActivePageNumber() * kCellsPerPage);
}

void UIPack::updateAllItem() {
    int pages = getActivePageNumber();
    // Without a scroll view the limit is 0 and no page is drawn. With 5 active pages and a grid of
    // 4, the loop stops after the fourth.
    const int limit = m_pScrollView ? numberOfCellsInView(m_pScrollView.get()) : 0;
    if (pages > limit) {
        engine::checkLine(kSource, "updateAllItem", __LINE__);
        // Pages past the grid's own hold no cells of the container.
        pages = limit;
    }
    for (int page = 0; page < pages; ++page)
        updatePageItem(page);
}

void UIPack::updatePageItem(int page) {
    engine::Point first;
    engine::Size cell;
    // Without the position and size of the first cell there is nothing to lay the grid out from.
    if (!getFirstItemBtnAttr(first, cell))
        return;
    const float offset = static_cast<float>(page) * cellSizeForView(m_pScrollView.get()).width;
    // Cell numbers run on across pages and serve as container key, button tag and badge key alike.
    // The bag's page 0 starts at 100, its page 1 at 100 + kCellsPerPage.
    const int base = getBeginIndex() + page * kCellsPerPage;
    for (int k = 0; k < kCellsPerPage; ++k) {
        // Cells fill a row from left to right before the next one starts below: k = kColumns gives
        // row 1, column 0. Since y grows upwards, the row's height is subtracted.
        const int row = k / kColumns;
        const int column = k % kColumns;
        const engine::Point at(static_cast<float>(column) * cell.width + first.x + offset,
                               first.y - static_cast<float>(row) * cell.height);
        updateOneItem(base + k, at, cell);
    }
}

// A cell's three nodes share one layer and are told apart by tag: the cell number for the button,
// the number plus an offset for each label. The offsets must keep these ranges from meeting.
PackageItem* UIPack::getCellButton(int cell) const {
    return m_pItemsLayer ? dynamic_cast<PackageItem*>(m_pItemsLayer->getChildByTag(cell)) : nullptr;
}

engine::LabelTTF* UIPack::getCountLabel(int cell) const {
    return m_pItemsLayer ? dynamic_cast<engine::LabelTTF*>(m_pItemsLayer->getChildByTag(cell + kCountTag))
                         : nullptr;
}

engine::LabelTTF* UIPack::getDescriptionLabel(int cell) const {
    return m_pItemsLayer
               ? dynamic_cast<engine::LabelTTF*>(m_pItemsLayer->getChildByTag(cell + kDescriptionTag))
               : nullptr;
}

// Null for a badge number out of range, a kind without a dictionary or a cell without that badge.
engine::Sprite* UIPack::getBadge(int badge, int cell) const {
    if (badge < 0 || badge >= kBadges || !m_arrBadges[badge])
        return nullptr;
    return m_arrBadges[badge]->objectForKeyAs<engine::Sprite>(cell);
}

void UIPack::clearCell(int cell) {
    if (!m_pItemsLayer)
        return;
    for (int tag : {cell, cell + kCountTag, cell + kDescriptionTag})
        if (engine::Node* node = m_pItemsLayer->getChildByTag(tag))
            node->removeFromParent();
    for (auto& badges : m_arrBadges) {
        if (!badges)
            continue;
        // The badge must leave the layer before its entry goes. Badges carry no cell tag, so once
        // the entry is lost this cell could no longer find the sprite to remove it.
        if (auto* badge = badges->objectForKeyAs<engine::Node>(cell))
            badge->removeFromParent();
        badges->removeObjectForKey(cell);
    }
}

// Expects a record and an items layer, both checked by updateOneItem, and no nodes under this
// cell's tags. It stops before the labels if no button can be made, so the caller looks the nodes
// up again.
void UIPack::buildCell(int cell, BaseGoods* record, const engine::Point& position, const engine::Size& size) {
    GoodsItem* row = GoodsItem::createGoods();
    DBManager* db = DBManager::getInstance();
    if (!db || !db->queryGood(record->getId(), row))
        row = nullptr;
    const float low = Utils::getUIScaleLow();
    PackageItem* button = PackageItem::createWithGoodsItem(row, dynamic_cast<PackageGoods*>(record));
    if (!button)
        return;
    button->setOnClickItemCallback(this,
                                   static_cast<engine::SelControlHandler>(&UIPack::onClickItemCallback));
    button->setPosition(position);
    // The icon is the button's whole picture: sized to the cell, or every
    // relayout would shrink it to an empty caption's margins and cut its middle.
    button->setPreferredSize(engine::Size(kCellSide, kCellSide));
    button->setContentSize(engine::Size(kCellSide, kCellSide));
    button->setScale(low);
    // The tag is also compared with the record's index when the button is pressed.
    button->setTag(cell);
    m_pItemsLayer->addChild(button, 0);
    button->updateTouchPriority();

    engine::LabelTTF* count = engine::LabelTTF::create("", kLabelFont, kLabelSize);
    // Anchored at its bottom right corner, so longer numbers grow to the left. For a cell of 80 by
    // 80 at (100, 100) and a scale of 1, the corner lies at (136, 61).
    count->setAnchorPoint(engine::Point(1, 0));
    count->setPosition(
        engine::Point(position.x + size.width / 2 - 4, position.y - size.height / 2 * low + 1));
    count->setScale(low);
    count->setTag(cell + kCountTag);
    m_pItemsLayer->addChild(count, 5);

    engine::LabelTTF* description = engine::LabelTTF::create("", kLabelFont, kLabelSize);
    description->setColor(kDescriptionColour);
    // Anchored at the middle of its lower edge, left of and above the cell's centre: for the same
    // cell at (76, 112).
    description->setAnchorPoint(engine::Point(0.5f, 0));
    description->setPosition(engine::Point(position.x - size.width * 0.3f, position.y + size.height * 0.15f));
    description->setScale(low);
    description->setTag(cell + kDescriptionTag);
    m_pItemsLayer->addChild(description, 0);
}

// Brings one cell in line with its record: cleared if there is nothing to show, built if its nodes
// are absent, otherwise reused with new contents. Position and size matter only when it is built.
void UIPack::updateOneItem(int cell, const engine::Point& position, const engine::Size& size) {
    if (!m_pItemsLayer)
        return;
    engine::IntDictionary* items = getItems();
    auto* record = items ? items->objectForKeyAs<BaseGoods>(cell) : nullptr;
    // A record of count 0 stays in the container until the server deletes
    // it; its cell shows empty, as one without a record.
    if (!record || record->getCount() == 0) {
        clearCell(cell);
        return;
    }
    PackageItem* button = getCellButton(cell);
    engine::LabelTTF* count = getCountLabel(cell);
    engine::LabelTTF* description = getDescriptionLabel(cell);
    if (!button || !count || !description) {
        // The three nodes belong together. If only some are left they are removed first, or
        // buildCell would add a second node with the same tag and getChildByTag could return the
        // old one.
        if (button || count || description) {
            engine::checkLine(kSource, "updateOneItem", __LINE__);
            for (int tag : {cell, cell + kCountTag, cell + kDescriptionTag})
                if (engine::Node* node = m_pItemsLayer->getChildByTag(tag))
                    node->removeFromParent();
        }
        buildCell(cell, record, position, size);
        // buildCell returns nothing and may have stopped early, so the nodes are fetched again and
        // checked before use.
        button = getCellButton(cell);
        count = getCountLabel(cell);
        description = getDescriptionLabel(cell);
        if (!button || !count || !description)
            return;
    } else if (button->getPackageGoods() != record || !button->getGoodsItem() ||
               button->getGoodsItem()->f_id != record->getId()) {
        // The nodes are there but the button stands for another record object or other goods, so
        // it is given the new pair in place and keeps its position, tag and callback.
        GoodsItem* row = GoodsItem::createGoods();
        DBManager* db = DBManager::getInstance();
        if (!db || !db->queryGood(record->getId(), row))
            row = nullptr;
        button->init(row, dynamic_cast<PackageGoods*>(record));
        button->setContentSize(engine::Size(kCellSide, kCellSide));
    }
    if (record->getCount() < 0) {
        engine::checkLine(kSource, "updateOneItem", __LINE__);
    } else {
        // Room enough for any 32-bit number with its sign and ending zero. A negative count never
        // gets here and leaves the labels as they were.
        char text[16];
        std::snprintf(text, sizeof text, "%d", record->getCount());
        count->setString(text);
        DBManager* db = DBManager::getInstance();
        const std::string desc = db ? db->queryLianyaohuDesc(record->getId()) : std::string();
        description->setString(desc);
        // Goods without a description hide the label but keep it, since a missing label would make
        // the next draw rebuild the cell.
        description->setVisible(!desc.empty());
    }
    updateBadges(cell, record);
}

// Works in two steps: first each kind gets a sprite and a place in the layer, then each is set
// from the record. Badges are made at a cell's first draw and afterwards only changed.
void UIPack::updateBadges(int cell, BaseGoods* record) {
    PackageItem* button = getCellButton(cell);
    for (int badge = 0; badge < kBadges; ++badge) {
        engine::IntDictionary* badges = m_arrBadges[badge].get();
        if (!badges)
            continue;
        auto* node = badges->objectForKeyAs<engine::Sprite>(cell);
        if (!node) {
            switch (badge) {
            case kQuality:
                node = EffectEquipColor::createEffectEquipColor();
                break;
            case kBound:
                node = spriteOfFrame(kBoundFrame);
                break;
            case kUnusable:
                node = spriteOfFrame(kUnusableFrame);
                break;
            default:
                node = engine::Sprite::create();
                node->setVisible(false);
                break;
            }
            if (!node)
                continue;
            badges->setObject(node, cell);
        }
        // A stored badge can be without a parent after the layer was emptied, so it is attached
        // again here. Its position is taken from the button only at this point, not at each
        // update.
        if (!node->getParent()) {
            if (button)
                node->setPosition(button->getPosition());
            m_pItemsLayer->addChild(node, kBadgeZ[badge]);
        }
    }
    if (auto* quality = dynamic_cast<EffectEquipColor*>(getBadge(kQuality, cell)))
        quality->setEquipColor(record->getQuality());
    if (engine::Sprite* bound = getBadge(kBound, cell))
        bound->setVisible(record->getBinding() != 0);
    // Shown when getGoodsIsUse says no for the goods, so the result is inverted.
    if (engine::Sprite* unusable = getBadge(kUnusable, cell))
        unusable->setVisible(!DataManager::getInstance()->getGoodsIsUse(record->getId()));
    if (engine::Sprite* limit = getBadge(kTimeLimit, cell)) {
        // Values 1 and 2 pick different frames, with the file numbers crossed: 1 shows limit02 and
        // 2 shows limit01. Other values hide the badge.
        const int expire = record->getExpire();
        if (expire == 1 || expire == 2) {
            // Without its frame the badge keeps what it showed.
            if (engine::SpriteFrame* frame =
                    frameNamed(expire == 1 ? "ui_item_timelimit02.png" : "ui_item_timelimit01.png")) {
                limit->setDisplayFrame(frame);
                limit->setVisible(true);
            }
        } else {
            limit->setVisible(false);
        }
    }
}

// The first cell number of each container, which keeps their ranges apart: body from 1, bag from
// 100, storage from 1000. An unknown type is reported and gives -1.
int UIPack::getBeginIndex() const {
    switch (m_nType) {
    case GOODS_TYPE_BODY:
        return 1;
    case GOODS_TYPE_PACKAGE:
        return 100;
    case GOODS_TYPE_STORAGE:
        return 1000;
    default:
        engine::checkLine(kSource, "getBeginIndex", __LINE__);
        return -1;
    }
}

// ---- Pressing a cell ----

void UIPack::onClickItemCallback(engine::Ref* sender, engine::ControlEvent /*event*/) {
    // Kept after the press because a look-up answer arrives later and needs the button. A sender
    // of another type clears the selection, and the null then ends the press at its first check.
    m_pSelectItem = dynamic_cast<PackageItem*>(sender);
    onClickItemCallbackEx(m_pSelectItem.get());
}

// The reference keeps the button object valid but not on screen. Clearing the cell takes it out of
// the items layer, which the parent comparison detects.
bool UIPack::selectedStillShown() const {
    return m_pSelectItem && m_pItemsLayer && m_pSelectItem->getParent() == m_pItemsLayer.get();
}

void UIPack::waitForLookUp(int point) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIPack::onEvent);
    // One registration serves repeated presses: while one is waiting no second handler is added,
    // and an answer is applied to whatever button is selected when it arrives.
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_UI_EQUIP_LOOK, this, handler) >
        0)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = point;
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_EQUIP_LOOK, this, handler, &param);
}

void UIPack::onClickItemCallbackEx(PackageItem* item) {
    GoodsItem* row = item ? item->getGoodsItem() : nullptr;
    PackageGoods* record = item ? item->getPackageGoods() : nullptr;
    // Row, record and tag must still describe the same cell. If the record now has other goods or
    // another index than the button was drawn for, the press is ignored.
    if (!row || !record || record->getId() != row->f_id || record->getIndex() != item->getTag())
        return;
    const int point = row->f_position;
    EquipDynamicInfo* info = record->getEquipDynamicInfo();
    // The piece's own details are missing, so they are asked for with mount id 0 and the popup
    // waits for onLookUpAnswer.
    if (!info) {
        sendEquipLook(record->getIndex(), 0);
        waitForLookUp(point);
        return;
    }
    const bool equipment = row->f_kind == kEquipmentKind;
    // A mount's piece is compared with the one on the carried mount, whose details must be looked
    // up first. If that mount has none on the point, the popup opens at once from the code below.
    if (equipment && isMountPoint(point)) {
        if (HorseDataItem* mount = mountWithPieceOn(point)) {
            sendEquipLook(point, mount->m_nHorseID);
            waitForLookUp(point);
            return;
        }
    }
    Events::EVENTPARAM param;
    param.pParam[6] = asRef(this);
    if (equipment) {
        // The pressed piece goes in pParam[1] and the worn one in pParam[2]. nParam1[0] is 5 when
        // there is a worn piece to compare with and 4 when there is not.
        EquipDynamicInfo* worn = wornInfoAt(point);
        param.nParam1[0] = worn ? 5 : 4;
        param.nParam1[3] = isReducedPoint(point) ? 1 : 0;
        param.nParam1[4] = 2;
        param.nParam1[7] = 0;
        param.pParam[1] = static_cast<engine::Ref*>(info);
        param.pParam[2] = worn ? static_cast<engine::Ref*>(worn) : nullptr;
        Events::EventInterface::ExecuteCallbackEvent(kShowEquip, &param);
        return;
    }
    // Other goods have nothing to compare with, so the popup gets id, cell and binding with the
    // details in pParam[3].
    param.nParam1[0] = 4;
    param.nParam1[1] = record->getId();
    param.nParam1[2] = record->getIndex();
    param.nParam1[4] = 1;
    param.nParam1[5] = record->getBinding();
    param.pParam[3] = static_cast<engine::Ref*>(info);
    Events::EventInterface::ExecuteCallbackEvent(kShowItem, &param);
}

int UIPack::onLookUpAnswer(Events::EventInfo& info) {
    // The button may have been cleared or replaced while the answer was on its way; then no popup
    // is raised.
    if (!selectedStillShown()) {
        engine::checkLine(kSource, "onEvent", __LINE__);
        return kUnhandled;
    }
    auto* ref = info.executeParam ? static_cast<engine::Ref*>(info.executeParam->pParam[0]) : nullptr;
    // A missing answer or one of another type becomes null. The popup is still raised, with that
    // entry empty.
    EquipDynamicInfo* looked = ref ? dynamic_cast<EquipDynamicInfo*>(ref) : nullptr;
    GoodsItem* row = m_pSelectItem->getGoodsItem();
    PackageGoods* record = m_pSelectItem->getPackageGoods();
    const int point = row ? row->f_position : 0;
    Events::EVENTPARAM param;
    param.pParam[6] = asRef(this);
    if (row && row->f_kind == kEquipmentKind) {
        param.nParam1[4] = 1;
        param.nParam1[7] = 0;
        if (isMountPoint(point)) {
            // Here the answer describes the mount's piece, so it goes in pParam[2] as the one
            // compared with, and the pressed piece's own details go in pParam[1].
            param.nParam1[0] = looked ? 5 : 1;
            EquipDynamicInfo* own = record ? record->getEquipDynamicInfo() : nullptr;
            param.pParam[1] = own ? static_cast<engine::Ref*>(own) : nullptr;
            param.pParam[2] = looked ? static_cast<engine::Ref*>(looked) : nullptr;
        } else {
            // Here the answer describes the pressed piece itself, so it takes pParam[1] and the
            // worn piece is read locally for pParam[2]. For point 15 nParam1[3] is 1, for 14 it is
            // 0.
            EquipDynamicInfo* worn = wornInfoAt(point);
            param.nParam1[0] = worn ? 5 : 4;
            param.nParam1[3] = isReducedPoint(point) ? 1 : 0;
            param.pParam[1] = looked ? static_cast<engine::Ref*>(looked) : nullptr;
            param.pParam[2] = worn ? static_cast<engine::Ref*>(worn) : nullptr;
        }
        Events::EventInterface::ExecuteCallbackEvent(kShowEquip, &param);
    } else {
        // Unlike the direct press, this path sends cell 0 and binding -1 in place of the record's
        // own values.
        param.nParam1[0] = 4;
        param.nParam1[1] = record ? record->getId() : 0;
        param.nParam1[2] = 0;
        param.nParam1[4] = 0;
        param.nParam1[5] = -1;
        param.pParam[3] = looked ? static_cast<engine::Ref*>(looked) : nullptr;
        Events::EventInterface::ExecuteCallbackEvent(kShowItem, &param);
    }
    // Only this window's wait ends: other windows' look-ups stay registered.
    return 0;
}

void UIPack::setResolvePiece(int cell, int goodsId) {
    m_nResolveCell = cell;
    m_nResolveGoodsId = goodsId;
}

// Hands the stored piece over once. A negative cell marks the store as empty, so after
// setResolvePiece(105, 7) the first call gives 105 and 7, and the next returns false and leaves
// the caller's variables untouched.
bool UIPack::takeResolvePiece(int& cell, int& goodsId) {
    if (m_nResolveCell < 0)
        return false;
    cell = m_nResolveCell;
    goodsId = m_nResolveGoodsId;
    m_nResolveCell = -1;
    m_nResolveGoodsId = 0;
    return true;
}
