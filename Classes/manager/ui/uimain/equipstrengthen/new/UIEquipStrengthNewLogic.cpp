/*
 * Drives the six forge pages of one window: it lists the equipment or gems, asks the server about
 * the selected entry, draws the answers and sends the operations. Showing a page resets the shell,
 * rebuilds its list and selects a row, which sends the query whose answer comes back through
 * refreshView or setLayerPropery. The answers leave costs and odds in m_state, and the later
 * presses work from those figures. A press that lacks material may first buy it; the purchase's
 * answer then resumes the same operation, until nothing more is to be bought and the request goes
 * out.
 */
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

#include "Packets/Item/CGInlayGem.h"
#include "Packets/Item/CGPopGem.h"
#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/equipstrengthen/CGEquipDegreePromote.h"
#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipPropertyChange.h"
#include "Packets/equipstrengthen/CGEquipPropertyReset.h"
#include "Packets/equipstrengthen/CGEquipStrengThen.h"
#include "Packets/equipstrengthen/CGEquipStrengthQuery.h"
#include "Packets/equipstrengthen/CGSyntheticGems.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CheckImages.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthPages.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthScroll.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic";

// Goods whose model has another kind stay out of the equipment list.
constexpr int kEquipmentKind = 2;
// Worn points that are never forged here.
constexpr int kSkippedPoints[] = {15, 16};
// Seconds between a purchase's answer and the star-up or grade-up send.
constexpr float kResendDelay = 0.1f;

// equipStrengthPage uses the kind as an index here, so the rows have to stand in the order of the
// kind values. The third column is the tab button, and it departs from the row order in the last
// two rows, which sit on tabs 6 and 5. The two attribute pages have query 0 because selectForIndex
// asks for their lines with a packet of their own instead.
constexpr EquipStrengthPage kPages[] = {
    {UIEQUIPSTRENGTHNEW_TYPE_SHENGXING, "UIEquipStrengthLayer1New", 1, Packets::EQUIP_QUERY_STAR_UP},
    {UIEQUIPSTRENGTHNEW_TYPE_SHUXING, "UIEquipStrengthLayer2New", 2, 0},
    {UIEQUIPSTRENGTHNEW_TYPE_SHUZHI, "UIEquipStrengthLayer3New", 3, 0},
    {UIEQUIPSTRENGTHNEW_TYPE_SHENJIE, "UIEquipStrengthLayer4New", 4, Packets::EQUIP_QUERY_GRADE_UP},
    {UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN, "UIEquipStrengthLayer5New", 6, Packets::EQUIP_QUERY_GEMS},
    {UIEQUIPSTRENGTHNEW_TYPE_HECHENG, "UIEquipStrengthLayer6New", 5, Packets::EQUIP_QUERY_GEM_SYNTHESIS},
};

GoodsData* goodsStore() {
    return DataManager::getInstance()->getGoodsData();
}

// Gives null when the store, the container or the cell's record is missing, so callers test the
// result before use. The record stays the store's.
BaseGoods* recordAt(GoodsType type, int cell) {
    GoodsData* store = goodsStore();
    engine::IntDictionary* cells = store ? store->getGoods(type) : nullptr;
    return cells ? cells->objectForKeyAs<BaseGoods>(cell) : nullptr;
}

// Appends the cells of one container's equipment to the list; worn pieces
// skip the points the forge leaves alone.
void collectEquipment(GoodsType type, bool worn, std::vector<int>& cells) {
    GoodsData* store = goodsStore();
    engine::IntDictionary* records = store ? store->getGoods(type) : nullptr;
    DBManager* db = DBManager::getInstance();
    if (!records || !db)
        return;
    for (int key : records->allKeys()) {
        auto* goods = records->objectForKeyAs<BaseGoods>(key);
        GoodsItem* model = goods ? GoodsItem::createGoods() : nullptr;
        // Goods the table does not know are left out together with those of another kind, because
        // without a model neither kind nor position can be checked.
        if (!model || !db->queryGood(goods->getId(), model) || model->f_kind != kEquipmentKind)
            continue;
        if (worn && std::find(std::begin(kSkippedPoints), std::end(kSkippedPoints), model->f_position) !=
                        std::end(kSkippedPoints))
            continue;
        // The record's own index is kept, not a pointer. It serves twice later: as the key for
        // recordAt and as the cell number in the packets.
        cells.push_back(goods->getIndex());
    }
}

// Asks for the figures of one kind about the goods in a cell. The goods id goes along with the
// cell number, so the request names both the place and what the client believes lies there.
// refreshView sorts the answers by the same kinds.
void sendQuery(int cell, int goodsId, int kind) {
    Packets::CGEquipStrengthQuery packet;
    packet.m_nIndex = static_cast<int16_t>(cell);
    packet.m_nGoodsID = goodsId;
    packet.m_nKind = static_cast<uint8_t>(kind);
    SocketOutputStream::SendPacket(&packet);
}

// Only a purchase made goes on; any other answer ends the press's chain
// (the listener is gone once it has run).
bool purchaseMade(const Events::EventInfo& info) {
    // The parameter is taken as a general packet first, and the dynamic cast then decides whether
    // it is a shop answer. A missing parameter or another packet counts as no purchase.
    auto* answer = info.executeParam ? dynamic_cast<Packets::GCShopItemBuy*>(
                                           static_cast<Packets::Packet*>(info.executeParam->pParam[0]))
                                     : nullptr;
    return answer && answer->m_nResult == Packets::GCShopItemBuy::RESULT_BOUGHT;
}

} // namespace

// Null for a kind outside the table; showUI relies on this to refuse unknown pages.
const EquipStrengthPage* equipStrengthPage(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kPages)) ? &kPages[kind] : nullptr;
}

// Searches the tab column, since tab numbers and kinds do not line up: tab 5 gives the synthesis
// page and tab 6 the inlay page. An unknown tab gives -1, which equipStrengthPage then turns into
// null.
int equipStrengthPageOfTab(int tab) {
    for (const EquipStrengthPage& page : kPages)
        if (page.tab == tab)
            return page.kind;
    return -1;
}

// Runs one operation and reports whatever it throws under the operation's name, so the exception
// does not travel on into the caller. Nothing is rolled back: fields set before the throw keep
// their new values. A return inside a step leaves just that step, so code after the guard call
// still runs, which is how buyMissing hands back its result. The line number reported is the one
// in this helper, so the name is what tells the operations apart.
template <class Step> void UIEquipStrengthNewLogic::guard(const char* name, Step step) {
    try {
        step();
    } catch (...) {
        MyAssert(kSource, __LINE__, name, "FALSE", "%s", "");
    }
}

UIEquipStrengthNewLogic::UIEquipStrengthNewLogic() = default;

UIEquipStrengthNewLogic* UIEquipStrengthNewLogic::CreateLogic(UIEquipStrengthNew* window) {
    // The non-throwing new yields null when memory runs out, and that is passed on to the caller
    // as null.
    auto* logic = engine::adoptCreated(new (std::nothrow) UIEquipStrengthNewLogic,
                                       [](UIEquipStrengthNewLogic*) { return true; });
    if (!logic)
        return nullptr;
    // The three row arrays are made before anything can be shown, because the list builders add to
    // them without a test. Then the page layers that accept a controller get this one, so that
    // their buttons reach it.
    logic->m_pUIEquipStrengthNew = window;
    logic->m_arrEquipRows = engine::Array::create();
    logic->m_arrInlayGemRows = engine::Array::create();
    logic->m_arrSynthesisGemRows = engine::Array::create();
    if (window)
        for (int kind = 0; kind < UIEquipStrengthNew::kPages; ++kind)
            if (auto* page = dynamic_cast<UIEquipStrengthNewLogicHolder*>(window->getPageLayer(kind)))
                page->setUIEquipStrengthNewLogic(logic);
    return logic;
}

UIEquipStrengthNewLogic::~UIEquipStrengthNewLogic() {
    // No purchase answer or delayed send may reach a destroyed controller.
    cancelPurchases();
}

// --- pages ---

void UIEquipStrengthNewLogic::showUI(int type) {
    guard("showUI", [&] {
        if (!equipStrengthPage(type))
            return;
        // The type is set before the page is shown: showing it ends in selectForIndex, which picks
        // the list to mark and the query to send from m_nType.
        m_nType = type;
        showPage(type);
        // Comes after the page is built, and is passed over when the window is already open, as on
        // a change of tab.
        if (m_pUIEquipStrengthNew && !m_pUIEquipStrengthNew->isVisible())
            m_pUIEquipStrengthNew->setIsClickAndVisible(true, true);
    });
}

// Calls the overloads without arguments, which build the page. The overloads that take a cell go
// the other way, through selectCell into this method.
void UIEquipStrengthNewLogic::showPage(int kind) {
    switch (kind) {
    case UIEQUIPSTRENGTHNEW_TYPE_SHENGXING:
        return showZhuangBeiShengXing();
    case UIEQUIPSTRENGTHNEW_TYPE_SHUXING:
        return showShuXing();
    case UIEQUIPSTRENGTHNEW_TYPE_SHUZHI:
        return showShuZhi();
    case UIEQUIPSTRENGTHNEW_TYPE_SHENJIE:
        return showShenJie();
    case UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN:
        return showBaoShiXiangQian();
    case UIEQUIPSTRENGTHNEW_TYPE_HECHENG:
        return showBaoShiHeCheng();
    default:
        return;
    }
}

// Every page is shown the same way: the shell reset, the page's layer shown
// and its tab disabled, then the list built and the kept selection asked
// for (the synthesis page lists the bag's gems and starts at the first).
#define EQUIP_STRENGTH_SHOW(Operation, Kind)                                                                 \
    void UIEquipStrengthNewLogic::Operation() {                                                              \
        guard(#Operation, [&] {                                                                              \
            initAll();                                                                                       \
            const EquipStrengthPage* page = equipStrengthPage(Kind);                                         \
            if (m_pUIEquipStrengthNew) {                                                                     \
                if (engine::Node* layer = m_pUIEquipStrengthNew->getPageLayer(Kind))                         \
                    layer->setVisible(true);                                                                 \
                if (engine::ControlButton* tab = m_pUIEquipStrengthNew->getTab(page->tab))                   \
                    tab->setEnabled(false);                                                                  \
            }                                                                                                \
            if ((Kind) == UIEQUIPSTRENGTHNEW_TYPE_HECHENG) {                                                 \
                baoShiHeChengLeft();                                                                         \
                selectForIndex(0);                                                                           \
            } else {                                                                                         \
                leftEquip();                                                                                 \
                selectForIndex(m_nSelectIndex);                                                              \
            }                                                                                                \
        });                                                                                                  \
    }
// The order inside matters: initAll empties the cell list and hides the rows, and the list builder
// then fills both again before a row is selected. The selection is kept as a bare position, so if
// the new list is shorter than that position, getBaseGoods gives null and no query is sent.
EQUIP_STRENGTH_SHOW(showZhuangBeiShengXing, UIEQUIPSTRENGTHNEW_TYPE_SHENGXING)
EQUIP_STRENGTH_SHOW(showShuXing, UIEQUIPSTRENGTHNEW_TYPE_SHUXING)
EQUIP_STRENGTH_SHOW(showShuZhi, UIEQUIPSTRENGTHNEW_TYPE_SHUZHI)
EQUIP_STRENGTH_SHOW(showShenJie, UIEQUIPSTRENGTHNEW_TYPE_SHENJIE)
EQUIP_STRENGTH_SHOW(showBaoShiXiangQian, UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN)
EQUIP_STRENGTH_SHOW(showBaoShiHeCheng, UIEQUIPSTRENGTHNEW_TYPE_HECHENG)
#undef EQUIP_STRENGTH_SHOW

void UIEquipStrengthNewLogic::showZhuangBeiShengXing(int cell) {
    // Opens the page on the item lying in a given cell, where the overload without arguments keeps
    // the last selected position.
    selectCell(UIEQUIPSTRENGTHNEW_TYPE_SHENGXING, cell);
}

void UIEquipStrengthNewLogic::showBaoShiXiangQian(int /*ignored*/, int cell) {
    selectCell(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN, cell);
}

// Turns a cell number into a list position and selects it. The page has to be shown first because
// that rebuilds m_vEquipCells, the list searched here. With cells 3, 7 and 12 listed, cell 7 gives
// position 1. A cell that is not listed, for example because it holds no equipment, falls back to
// the first row.
void UIEquipStrengthNewLogic::selectCell(int kind, int cell) {
    guard("selectCell", [&] {
        m_nType = kind;
        showPage(kind);
        const auto found = std::find(m_vEquipCells.begin(), m_vEquipCells.end(), cell);
        if (found == m_vEquipCells.end()) {
            selectForIndex(0);
            return;
        }
        const int index = static_cast<int>(found - m_vEquipCells.begin());
        selectForIndex(index);
        auto* first = m_arrEquipRows->count() > 0
                          ? dynamic_cast<engine::Node*>(m_arrEquipRows->objectAtIndex(0))
                          : nullptr;
        CustomScrollView* scroll = m_pUIEquipStrengthNew ? m_pUIEquipStrengthNew->getScroll() : nullptr;
        if (first && scroll && scroll->getContainer()) {
            engine::Node* container = scroll->getContainer();
            // leftEquip has just put the list at its top, so moving the container up by the height
            // of the rows above brings the chosen row to the upper edge: position 3 with rows 80
            // high moves it by 240.
            container->setPositionY(container->getPositionY() + index * first->getContentSize().height);
        }
    });
}

// Brings the shell to a state where no page is shown: tabs pressable, layers hidden, rows hidden
// and unmarked, equipment list empty. Each page's show operation starts from here and then
// switches on just its own layer.
void UIEquipStrengthNewLogic::initAll() {
    if (m_pUIEquipStrengthNew) {
        for (int tab = 1; tab <= UIEquipStrengthNew::kPages; ++tab)
            if (engine::ControlButton* button = m_pUIEquipStrengthNew->getTab(tab))
                button->setEnabled(true);
        for (int kind = 0; kind < UIEquipStrengthNew::kPages; ++kind)
            if (engine::Node* layer = m_pUIEquipStrengthNew->getPageLayer(kind))
                layer->setVisible(false);
    }
    // Rows are hidden rather than removed, so the builders can use them again. The synthesis
    // page's gem rows lie in the same scroll view as the equipment rows, so rows left visible
    // would show through the other list.
    for (engine::Array* rows : {m_arrEquipRows.get(), m_arrInlayGemRows.get(), m_arrSynthesisGemRows.get()}) {
        for (int i = 0; rows && i < static_cast<int>(rows->count()); ++i)
            if (auto* row = dynamic_cast<engine::Node*>(rows->objectAtIndex(i)))
                row->setVisible(false);
    }
    markRow(m_arrEquipRows.get(), -1);
    // On the synthesis page this list stays empty, so getBaseGoods finds nothing there and no
    // equipment query can go out.
    m_vEquipCells.clear();
}

void UIEquipStrengthNewLogic::leftEquip() {
    guard("leftEquip", [&] {
        // Worn pieces are collected first, and their number marks the border between the two
        // parts. With 8 worn and 5 in the bag, rows 0 to 7 show the worn label and rows 8 to 12 do
        // not.
        m_vEquipCells.clear();
        collectEquipment(GOODS_TYPE_BODY, true, m_vEquipCells);
        m_nWornCount = static_cast<int>(m_vEquipCells.size());
        collectEquipment(GOODS_TYPE_PACKAGE, false, m_vEquipCells);

        CustomScrollView* scroll = m_pUIEquipStrengthNew ? m_pUIEquipStrengthNew->getScroll() : nullptr;
        if (!scroll)
            return;
        const int count = static_cast<int>(m_vEquipCells.size());
        int height = static_cast<int>(scroll->getContentSize().height);
        for (int i = 0; i < count; ++i) {
            // Row i of an earlier build is used again, and a new row is loaded just when the list
            // has grown past the rows made so far. A new row is entered both in the array, for
            // later reuse, and in the scroll container, which draws it.
            UIEquipStrengthScroll* row =
                i < static_cast<int>(m_arrEquipRows->count())
                    ? dynamic_cast<UIEquipStrengthScroll*>(m_arrEquipRows->objectAtIndex(i))
                    : nullptr;
            if (!row) {
                row = createItem();
                if (!row)
                    return;
                row->setUIEquipStrengthNewLogic(this);
                m_arrEquipRows->addObject(row);
                scroll->getContainer()->addChild(row);
            }
            const float rowHeight = row->getContentSize().height;
            // The height is the larger of the starting height and the room all rows need, and rows
            // are placed downward from it because y grows upward. Starting from 500 with 10 rows
            // of 80, the height is 800, row 0 lies at 720 and row 9 at 0. With 3 rows it stays 500
            // and row 0 lies at 420, so a short list hangs from the top.
            height = std::max(static_cast<int>(count * rowHeight), height);
            row->setVisible(true);
            row->setPosition(
                engine::Point(row->getPositionX(), std::floor(height - i * rowHeight - rowHeight)));

            BaseGoods* goods = getBaseGoods(i);
            if (!goods)
                return;
            if (UIItemAction* icon = row->getIcon()) {
                icon->setItemIconByItemID(goods->getId());
                icon->setEffectEquipColor(goods->getQuality());
            }
            if (engine::LabelTTF* name = row->getName())
                name->setString(DBManager::getInstance()->queryGoodName(goods->getId()));
            if (engine::LabelTTF* position = row->getPosition())
                position->setVisible(i < m_nWornCount);
            if (engine::LabelTTF* flag = row->getFlag())
                flag->setVisible(false);
            if (engine::Scale9Sprite* select = row->getSelect())
                select->setVisible(false);
            // The tag is the list position; the row's button handler reads it back to know which
            // entry was pressed.
            if (engine::ControlButton* button = row->getBtn())
                button->setTag(i);
        }
        // The size is set before topContent, since where the top lies depends on the final height.
        scroll->setContentSize(engine::Size(scroll->getContentSize().width, static_cast<float>(height)));
        scroll->setHideEvent(true);
        scroll->reSetButtonEvent();
        scroll->topContent();
    });
}

// Finds the record behind a list position, with -1 standing for the current selection. It is
// looked up afresh on each call, so a record replaced by the server is seen as it is now, and null
// comes back once the cell is empty or the position is out of range. Callers have to test for
// null.
BaseGoods* UIEquipStrengthNewLogic::getBaseGoods(int index) const {
    const int at = index == -1 ? m_nSelectIndex : index;
    if (at < 0 || at >= static_cast<int>(m_vEquipCells.size()))
        return nullptr;
    const int cell = m_vEquipCells[at];
    // The list does not say which container a cell belongs to. The worn container is asked first,
    // and the bag is reached when it holds nothing under that number.
    if (BaseGoods* worn = recordAt(GOODS_TYPE_BODY, cell))
        return worn;
    return recordAt(GOODS_TYPE_PACKAGE, cell);
}

// Shows the selection mark on one row and hides it on the rest. An index of -1 matches no row and
// so clears all marks. Both row types, equipment and gem, are handled, so the same method serves
// either list.
void UIEquipStrengthNewLogic::markRow(engine::Array* rows, int index) {
    for (int i = 0; rows && i < static_cast<int>(rows->count()); ++i) {
        engine::Node* select = nullptr;
        if (auto* row = dynamic_cast<UIEquipStrengthScroll*>(rows->objectAtIndex(i)))
            select = row->getSelect();
        else if (auto* gem = dynamic_cast<UIEquipStrengthLayer5NewScroll*>(rows->objectAtIndex(i)))
            select = gem->m_pSelect.get();
        if (select)
            select->setVisible(i == index);
    }
}

// Makes a row the current selection and asks the server about it, in the way the shown page needs.
// The index is not checked here: one past the end marks nothing, and the query methods find no
// record and send nothing. Selecting the same row again repeats the query.
void UIEquipStrengthNewLogic::selectForIndex(int index) {
    guard("selectForIndex", [&] {
        markRow(m_arrEquipRows.get(), -1);
        // One index serves two lists. On the synthesis page it is a position in m_vGemCells, on
        // the other pages one in m_vEquipCells, so it has to be read together with m_nType.
        m_nSelectIndex = index;
        switch (m_nType) {
        case UIEQUIPSTRENGTHNEW_TYPE_SHENGXING:
        case UIEQUIPSTRENGTHNEW_TYPE_SHENJIE:
            markRow(m_arrEquipRows.get(), index);
            getStrengthInfo(equipStrengthPage(m_nType)->query);
            break;
        case UIEQUIPSTRENGTHNEW_TYPE_SHUXING:
        case UIEQUIPSTRENGTHNEW_TYPE_SHUZHI:
            markRow(m_arrEquipRows.get(), index);
            // The attribute pages need two answers. This asks for the lines; once setLayerPropery
            // has drawn them it asks for the cost.
            queryChongZhiShuXing();
            break;
        case UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN:
            markRow(m_arrEquipRows.get(), index);
            SelectBaoShiXiangQian();
            break;
        case UIEQUIPSTRENGTHNEW_TYPE_HECHENG:
            markRow(m_arrSynthesisGemRows.get(), index);
            SelectBaoShiHeCheng();
            break;
        default:
            break;
        }
    });
}

// Queries the selected equipment; without a record nothing is sent and the page keeps what it
// shows.
void UIEquipStrengthNewLogic::getStrengthInfo(int kind) {
    guard("getStrengthInfo", [&] {
        if (BaseGoods* goods = getBaseGoods(-1))
            sendQuery(goods->getIndex(), goods->getId(), kind);
    });
}

// The counterpart for gems: the selection is read as a position in the gem list, and the record is
// looked up in the bag alone.
void UIEquipStrengthNewLogic::getStrengthInfo2(int kind) {
    guard("getStrengthInfo2", [&] {
        if (m_nSelectIndex < 0 || m_nSelectIndex >= static_cast<int>(m_vGemCells.size()))
            return;
        if (BaseGoods* gem = recordAt(GOODS_TYPE_PACKAGE, m_vGemCells[m_nSelectIndex]))
            sendQuery(gem->getIndex(), gem->getId(), kind);
    });
}

// Hands an answer to the page it belongs to by its query kind. The record may be null, since each
// of the methods called tests it before reading.
void UIEquipStrengthNewLogic::refreshView(int kind, Packets::Message* record) {
    guard("refreshView", [&] {
        switch (kind) {
        case Packets::EQUIP_QUERY_STAR_UP:
            return SelectZhuangBeiShengXing(record);
        case Packets::EQUIP_QUERY_PROPERTY_COST:
            // Re-roll and value reset ask for their cost with the same kind, so the answer alone
            // does not tell them apart and the page shown now decides. On any other page the
            // answer is dropped.
            if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_SHUXING)
                SelectShuXing(record);
            else if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_SHUZHI)
                SelectShuZhi(record);
            return;
        case Packets::EQUIP_QUERY_GRADE_UP:
            return SelectShenJie(record);
        case Packets::EQUIP_QUERY_GEM_SYNTHESIS:
            return SelectBaoShiHeCheng(record);
        case Packets::EQUIP_QUERY_GEMS:
            return SelectBaoShiXiangQian(record);
        default:
            return;
        }
    });
}

// Loads one row from its layout with this controller as the owner. A missing layout or a node of
// another type gives null, and leftEquip then stops building.
UIEquipStrengthScroll* UIEquipStrengthNewLogic::createItem() {
    auto* row = dynamic_cast<UIEquipStrengthScroll*>(
        CCBLoader::GetMe()->GetNode(UIEquipStrengthScroll::kLayoutFile, this));
    if (!row)
        engine::log("%s did not load", UIEquipStrengthScroll::kLayoutFile);
    return row;
}

// --- presses ---

#define EQUIP_STRENGTH_TAB(Tab)                                                                              \
    void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthNewBtn##Tab(engine::Ref*,               \
                                                                                 engine::ControlEvent) {     \
        engine::log("onClickButtonCallBack_onClickButtonCallBack_EquipStrengthNewBtn" #Tab);                 \
        showUI(equipStrengthPageOfTab(Tab));                                                                 \
    }
// Each press goes from tab number to kind through the page table, so a change of tab order needs a
// change in the table alone.
EQUIP_STRENGTH_TAB(1)
EQUIP_STRENGTH_TAB(2)
EQUIP_STRENGTH_TAB(3)
EQUIP_STRENGTH_TAB(4)
EQUIP_STRENGTH_TAB(5)
EQUIP_STRENGTH_TAB(6)
#undef EQUIP_STRENGTH_TAB

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthScrollBtn(engine::Ref* sender,
                                                                           engine::ControlEvent) {
    // The tag was set by leftEquip. It is checked against the present list, because rows stay in
    // memory when the list becomes shorter or is cleared.
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button && button->getTag() >= 0 && button->getTag() < static_cast<int>(m_vEquipCells.size()))
        selectForIndex(button->getTag());
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthNewCloseBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    guard("onClickButtonCallBack_EquipStrengthNewCloseBtn", [&] {
        // Done before hiding, so that a purchase answered after the close does not send a star-up
        // or grade-up the player no longer sees.
        cancelPurchases();
        if (m_pUIEquipStrengthNew)
            m_pUIEquipStrengthNew->setIsClickAndVisible(false, true);
    });
}

// --- automatic purchase ---

Events::EVENT_EXE UIEquipStrengthNewLogic::resumeOf(Resume resume) {
    // Gives the listener that continues an operation after a purchase. Registering, counting and
    // deleting all take the pointer from here, so they are sure to mean the same method.
    switch (resume) {
    case Resume::StarUp:
        return static_cast<Events::EVENT_EXE>(
            static_cast<int (UIEquipStrengthNewLogic::*)(Events::EventInfo&)>(
                &UIEquipStrengthNewLogic::ShenXing));
    case Resume::GradeUp:
        // ShenJie exists twice, for the purchase's answer and for the timer. The inner cast picks
        // the one that takes the event before it is turned into the general handler type.
        return static_cast<Events::EVENT_EXE>(
            static_cast<int (UIEquipStrengthNewLogic::*)(Events::EventInfo&)>(
                &UIEquipStrengthNewLogic::ShenJie));
    case Resume::Attribute:
    default:
        return static_cast<Events::EVENT_EXE>(&UIEquipStrengthNewLogic::ShuXing);
    }
}

// Starts a new chain by forgetting what the last one bought. It belongs in the button handlers
// alone: called on the resume path as well, it would let the same material be bought after every
// answer.
void UIEquipStrengthNewLogic::beginPress(Resume resume) {
    m_boughtInChain[static_cast<int>(resume)].clear();
}

// Buys what is short of a material and returns true when a purchase was sent; the caller must then
// stop, as the answer resumes the operation. With 5 needed and 2 in the bag it buys 3. When the
// operation comes round again the bag holds 5, the result is false and the caller goes on. If the
// bag is still short, the chain set gives false too, and the request goes out with what there is.
bool UIEquipStrengthNewLogic::buyMissing(Resume resume, int goodsId, int needed, bool toggleOn) {
    bool bought = false;
    guard("buyMissing", [&] {
        GoodsData* store = goodsStore();
        if (!toggleOn || !store)
            return;
        const int count = store->getPackageItemNum(goodsId);
        std::set<int>& chain = m_boughtInChain[static_cast<int>(resume)];
        // A material bought once in this press is not bought again: a refused or
        // short purchase must not turn into an endless exchange.
        if (count >= needed || chain.count(goodsId))
            return;
        const Events::EVENT_EXE listener = resumeOf(resume);
        // Registered just once per operation, so that one answer does not resume it twice, and
        // before the purchase is sent, so that the answer finds it.
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(
                Packets::GCShopItemBuy::PACKET_ID, this, listener) == 0)
            Events::EventInterface::PushCallbackEvent_Packet(Packets::GCShopItemBuy::PACKET_ID, this,
                                                             listener);
        // Noted before the send, which keeps the limit of one purchase per material and press even
        // if the answer changes nothing.
        chain.insert(goodsId);
        sendBuy(goodsId, needed - count);
        bought = true;
    });
    return bought;
}

void UIEquipStrengthNewLogic::sendBuy(int goodsId, int count) {
    guard("sendBuy", [&] {
        // The purchase packet names a shop entry and not the goods, so the entry is looked up by
        // the goods id first.
        int shop = 0;
        if (DBManager* db = DBManager::getInstance())
            db->queryShop(goodsId, shop);
        Packets::CGShopItemBuy packet;
        packet.m_nShopID = shop;
        packet.m_nCount = static_cast<int16_t>(count);
        SocketOutputStream::SendPacket(&packet);
    });
}

namespace {

using Delayed = void (UIEquipStrengthNewLogic::*)(float);
// The delayed sends of star-up and grade-up.
constexpr Delayed kDelayedSends[] = {&UIEquipStrengthNewLogic::sendShenXing,
                                     &UIEquipStrengthNewLogic::ShenJie};

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

// Continues a star-up after its purchase. The page is redrawn with the new bag counts, and the
// timer then runs the whole send again, including its material checks. If both charm and stone are
// short, the first round buys the charm, the second the stone, and the third sends the star-up.
int UIEquipStrengthNewLogic::ShenXing(Events::EventInfo& info) {
    guard("ShenXing", [&] {
        if (!purchaseMade(info) || !m_pUIEquipStrengthNew)
            return;
        refreshZhuangBeiShengXingSelect();
        scheduler()->scheduleSelector(engine::scheduleSelector(kDelayedSends[0]), this, kResendDelay, false);
    });
    return 0;
}

// Does for grade-up what ShenXing does for star-up: an answer other than a purchase made ends the
// chain, and otherwise the timed send goes through the material checks once more.
int UIEquipStrengthNewLogic::ShenJie(Events::EventInfo& info) {
    guard("ShenJie", [&] {
        if (!purchaseMade(info) || !m_pUIEquipStrengthNew)
            return;
        refreshZhuangBeiShengJieSelect();
        scheduler()->scheduleSelector(engine::scheduleSelector(kDelayedSends[1]), this, kResendDelay, false);
    });
    return 0;
}

// Serves both attribute pages, so the page shown when the answer arrives decides which send
// continues; on any other page nothing is sent. It goes on at once, without the timer the other
// two use.
int UIEquipStrengthNewLogic::ShuXing(Events::EventInfo& info) {
    guard("ShuXing", [&] {
        if (!purchaseMade(info) || !m_pUIEquipStrengthNew)
            return;
        if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_SHUXING)
            sendChongZhiShuXing();
        else if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_SHUZHI)
            sendChongZhiShuZhi();
    });
    return 0;
}

void UIEquipStrengthNewLogic::sendShenXing(float /*dt*/) {
    // The timer is taken off first, so that it leads to one send per purchase and not to one at
    // every interval.
    scheduler()->unscheduleSelector(engine::scheduleSelector(kDelayedSends[0]), this);
    sendShenXing();
}

void UIEquipStrengthNewLogic::ShenJie(float /*dt*/) {
    // Removed by the same table entry it was scheduled with; the table also settles which of the
    // two ShenJie overloads is meant.
    scheduler()->unscheduleSelector(engine::scheduleSelector(kDelayedSends[1]), this);
    sendShenJie();
}

// Drops all that could still call back for a purchase: the listeners of the three operations and
// the two timed sends. Both parts are needed, because once a purchase has been answered the chain
// waits in the timer and no longer in a listener. A new operation with a listener or a timer has
// to be added here too.
void UIEquipStrengthNewLogic::cancelPurchases() {
    guard("cancelPurchases", [&] {
        for (Resume resume : {Resume::StarUp, Resume::GradeUp, Resume::Attribute})
            Events::EventInterface::DelCallbackEventByMemberFunc_Packet(Packets::GCShopItemBuy::PACKET_ID,
                                                                        this, resumeOf(resume));
        for (Delayed send : kDelayedSends)
            scheduler()->unscheduleSelector(engine::scheduleSelector(send), this);
    });
}

// --- the result popup's choice ---

namespace {
// Sends the player's decision about the selected equipment. The record is looked up when the
// button is pressed, so without one there is nothing to decide on and nothing is sent.
void sendPropertyChoice(BaseGoods* goods, int choice) {
    if (!goods)
        return;
    Packets::CGEquipPropertyChange packet;
    packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
    packet.m_nChoice = static_cast<int8_t>(choice);
    SocketOutputStream::SendPacket(&packet);
}
} // namespace

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthPopupBtn1(engine::Ref*,
                                                                           engine::ControlEvent) {
    guard("onClickButtonCallBack_EquipStrengthPopupBtn1", [&] { sendPropertyChoice(getBaseGoods(-1), 0); });
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthPopupCloseBtn(engine::Ref* sender,
                                                                               engine::ControlEvent event) {
    // Closing the popup counts as pressing its first button: choice 0 goes to the server, so a
    // decision is sent this way too.
    onClickButtonCallBack_EquipStrengthPopupBtn1(sender, event);
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthPopupBtn2(engine::Ref*,
                                                                           engine::ControlEvent) {
    guard("onClickButtonCallBack_EquipStrengthPopupBtn2", [&] { sendPropertyChoice(getBaseGoods(-1), 1); });
}

// --- answers ---

void UIEquipStrengthNewLogic::refreshEquipShenXing(int /*value1*/, int /*value2*/) {
    // The values in the answer are not used; a fresh query brings the page's figures, so they are
    // drawn in one place.
    getStrengthInfo(Packets::EQUIP_QUERY_STAR_UP);
}

void UIEquipStrengthNewLogic::equipDegreePromoteCallback(bool /*done*/) {
    // Asked again whatever the result: a failed grade-up may still have
    // spent materials.
    getStrengthInfo(Packets::EQUIP_QUERY_GRADE_UP);
}

void UIEquipStrengthNewLogic::queryChongZhiShuXing() {
    guard("queryChongZhiShuXing", [&] {
        // The request carries no kind, as it asks for the attribute lines themselves and not for a
        // cost. Without a selected record nothing is sent.
        BaseGoods* goods = getBaseGoods(-1);
        if (!goods)
            return;
        Packets::CGEquipProperty packet;
        packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
        packet.m_nGoodsID = goods->getId();
        SocketOutputStream::SendPacket(&packet);
    });
}

// --- page operations ---

namespace {

// These are goods ids, and the fields of m_state carry the same numbers: need1001 belongs to this
// one, use1011 and buy1011 to the next, buy1003ShuXing to the attribute stone.
constexpr int kStone = 1001;
constexpr int kCharm = 1011;
constexpr int kAttributeStone = 1003;
constexpr int kGradeStone = 1004;
constexpr int kGradeExtra1 = 1005;
constexpr int kGradeExtra2 = 1006;
constexpr int kGemKind = 6;
constexpr int kMaxStar = 10;
// What one charm adds to the star-up odds, in hundredths of a percent.
constexpr int kCharmOdds = 1500;
constexpr LanguageID kStarLevelText = 100306;
// The main screen opens the item mall on its gem tab.
constexpr Events::CallbackEventID kOpenGemMall = static_cast<Events::CallbackEventID>(301);
constexpr int kPopupZOrder = 100;
// Also the bound for the label and lock arrays, which are indexed by entry: more entries than this
// would run past the four locks.
constexpr std::size_t kAttributeEntries = 4;

std::string number(long long value) {
    return std::to_string(value);
}

int bagCount(int goodsId) {
    GoodsData* store = goodsStore();
    return store ? store->getPackageItemNum(goodsId) : 0;
}

// A material's slot: its picture and how many the bag holds.
void showMaterial(UIItemAction* slot, int goodsId) {
    if (!slot)
        return;
    slot->setItemIconByItemID(goodsId);
    slot->setItemNum(bagCount(goodsId));
}

// Without a record the slot keeps its last picture; it is not cleared.
void showEquipment(UIItemAction* slot, BaseGoods* goods) {
    if (!slot || !goods)
        return;
    slot->setItemIconByItemID(goods->getId());
    slot->setEffectEquipColor(goods->getQuality());
}

// The entries of an attribute text; only the first entries up to `limit`
// are kept.
std::vector<std::vector<int>> attributeEntries(const std::string& text, std::size_t limit) {
    std::vector<std::vector<int>> entries = separated::attributeGroups(text);
    if (entries.size() > limit)
        entries.resize(limit);
    return entries;
}

std::string attributeName(long type) {
    return LanguageEx::GetItemAttributeName(static_cast<int>(type));
}

// A gem's name, attribute and value from its goods model; empty texts for a
// model the table lacks.
struct GemTexts {
    std::string name;
    std::string attribute;
    std::string value;
};
// The database fills a model made for this call. If the goods is unknown the three texts stay
// empty, so the labels are blanked and do not keep another gem's text.
GemTexts gemTexts(int goodsId) {
    GemTexts texts;
    DBManager* db = DBManager::getInstance();
    GoodsItem* model = GoodsItem::createGoods();
    if (!db || !model || !db->queryGood(goodsId, model))
        return texts;
    texts.name = model->f_name;
    texts.attribute = Utils::getGemsType(model->f_gems_type);
    // The leading spaces set the value off from the attribute: a value of 12 becomes "  +12".
    texts.value = "  +" + std::to_string(model->f_gems_value);
    return texts;
}

// A goods missing from the table counts as no gem and so stays out of the gem lists.
bool isGem(int goodsId) {
    DBManager* db = DBManager::getInstance();
    GoodsItem* model = GoodsItem::createGoods();
    return db && model && db->queryGood(goodsId, model) && model->f_kind == kGemKind;
}

} // namespace

// Gives a page layer as its own type, or null when there is no window, no layer or a layer of
// another type. Callers have to test it; several store the answer's figures in m_state whether or
// not the layer is there.
template <class Page> Page* UIEquipStrengthNewLogic::pageLayer(int kind) const {
    return m_pUIEquipStrengthNew ? dynamic_cast<Page*>(m_pUIEquipStrengthNew->getPageLayer(kind)) : nullptr;
}

// Star-up.

void UIEquipStrengthNewLogic::SelectZhuangBeiShengXing(Packets::Message* record) {
    guard("SelectZhuangBeiShengXing", [&] {
        if (!m_pUIEquipStrengthNew || !record)
            return;
        const Packets::Message::StarUp& answer = record->m_starUp;
        // Kept apart from the labels because sendShenXing buys and sends by these values, not by
        // what the page shows.
        m_state.need1001 = answer.m_nNeed1001;
        m_state.starOdds = answer.m_nOdds;
        // At 9 stars another star is possible, at 10 it is not, and sendShenXing then skips its
        // purchases.
        m_state.canStarUp = answer.m_nStar < kMaxStar;
        if (auto* page = pageLayer<UIEquipStrengthLayer1New>(UIEQUIPSTRENGTHNEW_TYPE_SHENGXING)) {
            uiset::text(page->m_pESL1ShenTong.get(), number(answer.m_nShenTong));
            uiset::text(page->m_pESL1ShenTongUp.get(), number(answer.m_nShenTongUp));
            uiset::text(page->m_pESL1Level.get(),
                        Language::GetText(kStarLevelText, "%d", static_cast<int>(answer.m_nStar)));
            uiset::text(page->m_pESL1MaxLevel.get(), Language::GetText(kStarLevelText, "%d", kMaxStar));
            uiset::text(page->m_pESL1Copper.get(), number(answer.m_nCopper));
            uiset::text(page->m_pESL1Item1Num.get(), number(answer.m_nNeed1001));
            showEquipment(page->m_pESL1Icon1.get(), getBaseGoods(-1));
        }
        // Comes last, since the odds shown are worked out from the starOdds just stored.
        refreshZhuangBeiShengXingSelect();
    });
}

// Redraws what depends on the bag and the toggles: material counts, check marks and odds. It also
// settles the charm toggle first, so a press that asks for a charm with none in the bag and buying
// switched off is undone before the marks are drawn. Switching buying off with an empty bag clears
// the use of the charm in the same way.
void UIEquipStrengthNewLogic::refreshZhuangBeiShengXingSelect() {
    guard("refreshZhuangBeiShengXingSelect", [&] {
        // The charm is spent only when there is one or it may be bought.
        if (m_state.use1011 && bagCount(kCharm) <= 0 && !m_state.buy1011)
            m_state.use1011 = false;
        auto* page = pageLayer<UIEquipStrengthLayer1New>(UIEQUIPSTRENGTHNEW_TYPE_SHENGXING);
        if (!page)
            return;
        showMaterial(page->m_pESL1Icon2.get(), kStone);
        showMaterial(page->m_pESL1Icon3.get(), kCharm);
        setCheckImages(page->m_pESL1Btn2.get(), m_state.buy1001);
        setCheckImages(page->m_pESL1Btn4.get(), m_state.buy1011);
        setCheckImages(page->m_pESL1Btn3.get(), m_state.use1011);
        // With starOdds at 4000 and a charm in use the label shows 5500, that is 55 percent. This
        // is for display; the request just tells the server whether a charm is used.
        uiset::text(page->m_pESL1Odds.get(),
                    Utils::getPercentageName(m_state.starOdds + (m_state.use1011 ? kCharmOdds : 0)));
    });
}

// Reached from the button and again from the timer after each purchase, so it has to give a right
// result from any stage of the chain. A purchase ends the pass, and the request goes out in the
// pass that has nothing left to buy.
void UIEquipStrengthNewLogic::sendShenXing() {
    guard("sendShenXing", [&] {
        if (m_state.canStarUp) {
            // An unused charm is passed with a need of 0, which any bag count meets, so nothing is
            // bought for it.
            if (buyMissing(Resume::StarUp, kCharm, m_state.use1011 ? 1 : 0, m_state.buy1011))
                return;
            if (buyMissing(Resume::StarUp, kStone, m_state.need1001, m_state.buy1001))
                return;
        }
        BaseGoods* goods = getBaseGoods(-1);
        if (!goods)
            return;
        Packets::CGEquipStrengThen packet;
        packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
        packet.m_nGoodsID = goods->getId();
        packet.m_nLuck = m_state.use1011 ? 1 : 0;
        SocketOutputStream::SendPacket(&packet);
    });
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL1Btn1(engine::Ref*, engine::ControlEvent) {
    // The chain is cleared here and not in sendShenXing, because the timer calls that method too
    // and must keep the record of what was bought.
    beginPress(Resume::StarUp);
    sendShenXing();
}

// A toggle press flips its flag and redraws its page.
#define EQUIP_STRENGTH_TOGGLE(Button, Flag, Refresh)                                                         \
    void UIEquipStrengthNewLogic::onClickButtonCallBack_##Button(engine::Ref*, engine::ControlEvent) {       \
        m_state.Flag = !m_state.Flag;                                                                        \
        Refresh();                                                                                           \
    }
// The redraw follows the flip at once, and it may take the flip back: the charm toggle and the two
// buy toggles for the grade extras depend on other flags.
EQUIP_STRENGTH_TOGGLE(ESL1Btn2, buy1001, refreshZhuangBeiShengXingSelect)
EQUIP_STRENGTH_TOGGLE(ESL1Btn3, use1011, refreshZhuangBeiShengXingSelect)
EQUIP_STRENGTH_TOGGLE(ESL1Btn4, buy1011, refreshZhuangBeiShengXingSelect)
EQUIP_STRENGTH_TOGGLE(ESL4Btn1, buy1004, refreshZhuangBeiShengJieSelect)
EQUIP_STRENGTH_TOGGLE(ESL4Btn2, buy1005, refreshZhuangBeiShengJieSelect)
EQUIP_STRENGTH_TOGGLE(ESL4Btn3, buy1006, refreshZhuangBeiShengJieSelect)
EQUIP_STRENGTH_TOGGLE(ESL4Btn6, use1005, refreshZhuangBeiShengJieSelect)
EQUIP_STRENGTH_TOGGLE(ESL4Btn7, use1006, refreshZhuangBeiShengJieSelect)
EQUIP_STRENGTH_TOGGLE(ESL2Btn2, buy1003ShuXing, refreshShuXingChongZhiSelect)
EQUIP_STRENGTH_TOGGLE(ESL3Btn2, buy1003ShuZhi, refreshShuZhiChongZhiSelect)
#undef EQUIP_STRENGTH_TOGGLE

// Grade-up.

void UIEquipStrengthNewLogic::SelectShenJie(Packets::Message* record) {
    guard("SelectShenJie", [&] {
        if (!record)
            return;
        const Packets::Message::GradeUp& answer = record->m_gradeUp;
        // Stored before the layer is looked up, so that sendShenJie has the need even without a
        // layer to draw on.
        m_state.need1004 = answer.m_nNeed1004;
        auto* page = pageLayer<UIEquipStrengthLayer4New>(UIEQUIPSTRENGTHNEW_TYPE_SHENJIE);
        if (page) {
            uiset::text(page->m_pESL4Label1.get(), number(answer.m_nNeed1004));
            uiset::text(page->m_pESL4Label2.get(), number(answer.m_nValue));
            uiset::text(page->m_pESL4Label3.get(), Utils::getPercentageName(answer.m_nOdds));
        }
        // A raised grade changes the goods id: the page and the list row
        // are drawn from the record as it is now.
        if (BaseGoods* goods = getBaseGoods(-1)) {
            // The record found means that the selection is not negative, so only the upper end is
            // tested. A missing row is passed over and the page is still drawn.
            auto* row =
                m_nSelectIndex < static_cast<int>(m_arrEquipRows->count())
                    ? dynamic_cast<UIEquipStrengthScroll*>(m_arrEquipRows->objectAtIndex(m_nSelectIndex))
                    : nullptr;
            if (row)
                showEquipment(row->getIcon(), goods);
            GoodsItem* model = GoodsItem::createGoods();
            if (page) {
                showEquipment(page->m_pESL4Icon1.get(), goods);
                // The grade comes from the goods model and not from the answer, so it is looked up
                // under the id the record has now.
                if (model && DBManager::getInstance()->queryGood(goods->getId(), model))
                    uiset::text(page->m_pESL4Level.get(), number(model->f_grade));
            }
        }
        refreshZhuangBeiShengJieSelect();
    });
}

// Redraws the grade-up page from the flags and the bag. Before that it drops a buy flag whose
// extra is not in use, so pressing the buy toggle of an unused extra has no lasting effect, and
// switching an extra off also switches its buying off.
void UIEquipStrengthNewLogic::refreshZhuangBeiShengJieSelect() {
    guard("refreshZhuangBeiShengJieSelect", [&] {
        // An extra is bought only when it is spent.
        m_state.buy1005 = m_state.buy1005 && m_state.use1005;
        m_state.buy1006 = m_state.buy1006 && m_state.use1006;
        auto* page = pageLayer<UIEquipStrengthLayer4New>(UIEQUIPSTRENGTHNEW_TYPE_SHENJIE);
        if (!page)
            return;
        setCheckImages(page->m_pESL4Btn6.get(), m_state.use1005);
        setCheckImages(page->m_pESL4Btn7.get(), m_state.use1006);
        setCheckImages(page->m_pESL4Btn1.get(), m_state.buy1004);
        setCheckImages(page->m_pESL4Btn2.get(), m_state.buy1005);
        setCheckImages(page->m_pESL4Btn3.get(), m_state.buy1006);
        showMaterial(page->m_pESL4Icon2.get(), kGradeStone);
        showMaterial(page->m_pESL4Icon3.get(), kGradeExtra1);
        showMaterial(page->m_pESL4Icon4.get(), kGradeExtra2);
    });
}

void UIEquipStrengthNewLogic::sendShenJie() {
    guard("sendShenJie", [&] {
        // Looked up before any purchase, so nothing is bought when no equipment is selected.
        BaseGoods* goods = m_pUIEquipStrengthNew ? getBaseGoods(-1) : nullptr;
        if (!goods)
            return;
        // The chain of conditions stops at the first purchase, so each pass buys one material at
        // most. With 3 grade stones needed and 1 held, and one extra used, bought and missing, the
        // first pass buys 2 stones, the second buys 1 extra and the third sends the grade-up.
        if (buyMissing(Resume::GradeUp, kGradeStone, m_state.need1004, m_state.buy1004) ||
            buyMissing(Resume::GradeUp, kGradeExtra1, 1, m_state.use1005 && m_state.buy1005) ||
            buyMissing(Resume::GradeUp, kGradeExtra2, 1, m_state.use1006 && m_state.buy1006))
            return;
        Packets::CGEquipDegreePromote packet;
        packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
        packet.m_nGoodsID = goods->getId();
        packet.m_nUse1005 = m_state.use1005 ? 1 : 0;
        packet.m_nUse1006 = m_state.use1006 ? 1 : 0;
        SocketOutputStream::SendPacket(&packet);
    });
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL4Btn5(engine::Ref*, engine::ControlEvent) {
    beginPress(Resume::GradeUp);
    sendShenJie();
}

// Re-roll and value reset.

void UIEquipStrengthNewLogic::setLayerPropery(const std::string& property, const std::string& /*other*/) {
    guard("setLayerPropery", [&] {
        // An entry too short is emptied in place, not removed, so the lines after it keep their
        // index. If the second of three entries is too short, the third still goes to labels 4 and
        // 5 of the re-roll page.
        std::vector<std::vector<int>> lines = attributeEntries(property, kAttributeEntries);
        // Entries too short to be a line are not shown.
        for (auto& line : lines)
            if (line.size() < 4)
                line.clear();
        if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_SHUXING) {
            if (auto* page = pageLayer<UIEquipStrengthLayer2New>(UIEQUIPSTRENGTHNEW_TYPE_SHUXING)) {
                for (auto& label : page->m_arrAttributeLabels)
                    uiset::shown(label.get(), false);
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    if (lines[k].empty())
                        continue;
                    uiset::showText(page->m_arrAttributeLabels[2 * k].get(), attributeName(lines[k][0]));
                    uiset::showText(page->m_arrAttributeLabels[2 * k + 1].get(), number(lines[k][1]));
                }
                showEquipment(page->m_pESL2Icon1.get(), getBaseGoods(-1));
            }
            refreshShuXingChongZhiSelect();
        } else if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_SHUZHI) {
            // A lock is 2 where there is no line, 0 for an open line and 1 for a locked one. All
            // start at 2 and the lines found below become 0, so newly received lines begin
            // unlocked, whatever was locked before.
            m_arrLocks = {{2, 2, 2, 2}};
            auto* page = pageLayer<UIEquipStrengthLayer3New>(UIEQUIPSTRENGTHNEW_TYPE_SHUZHI);
            if (page)
                for (int k = 0; k < UIEquipStrengthLayer3New::kLines; ++k)
                    for (engine::Node* node : std::initializer_list<engine::Node*>{
                             page->m_arrLocks[k].get(), page->m_arrNames[k].get(), page->m_arrValues[k].get(),
                             page->m_arrCompanions[k].get(), page->m_arrThirds[k].get()})
                        uiset::shown(node, false);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (lines[k].empty())
                    continue;
                // Set before the layer is tested, because the cost and the request depend on the
                // locks even when nothing is drawn.
                m_arrLocks[k] = 0;
                if (!page)
                    continue;
                uiset::showText(page->m_arrNames[k].get(), attributeName(lines[k][0]));
                uiset::showText(page->m_arrValues[k].get(), number(lines[k][1]));
                uiset::shown(page->m_arrLocks[k].get(), true);
                uiset::shown(page->m_arrCompanions[k].get(), true);
                uiset::showText(page->m_arrThirds[k].get(), number(lines[k][2]));
            }
            if (page)
                showEquipment(page->m_pESL3Icon1.get(), getBaseGoods(-1));
            refreshShuZhiChongZhiSelect();
        }
        // The second step of the attribute pages: the lines are in place, and now the cost is
        // asked for. Its answer reaches SelectShuXing or SelectShuZhi, depending on the page
        // shown.
        getStrengthInfo(Packets::EQUIP_QUERY_PROPERTY_COST);
    });
}

void UIEquipStrengthNewLogic::SelectShuXing(Packets::Message* record) {
    guard("SelectShuXing", [&] {
        if (!record)
            return;
        // sendChongZhiShuXing checks the bag against this need. It is used as it comes, since a
        // re-roll has no locks to raise it.
        m_state.need1003ShuXing = record->m_cost.m_nNeed1003;
        if (auto* page = pageLayer<UIEquipStrengthLayer2New>(UIEQUIPSTRENGTHNEW_TYPE_SHUXING)) {
            uiset::text(page->m_pESL2Label1.get(), number(record->m_cost.m_nNeed1003));
            uiset::text(page->m_pESL2Label2.get(), number(record->m_cost.m_nValue));
            uiset::text(page->m_pESL2Label3.get(), Utils::getPercentageName(record->m_cost.m_nOdds));
        }
    });
}

void UIEquipStrengthNewLogic::SelectShuZhi(Packets::Message* record) {
    guard("SelectShuZhi", [&] {
        if (!record)
            return;
        // The answer's figure is kept as the base and the locks are worked in by shuZhiCost, so a
        // lock press changes the cost without another query.
        m_state.resetBase = record->m_cost.m_nNeed1003;
        if (auto* page = pageLayer<UIEquipStrengthLayer3New>(UIEQUIPSTRENGTHNEW_TYPE_SHUZHI)) {
            // The cost with the locks as they stand (the base while none is locked).
            uiset::text(page->m_pESL3Label1.get(), number(shuZhiCost()));
            uiset::text(page->m_pESL3Label2.get(), number(record->m_cost.m_nValue));
            uiset::text(page->m_pESL3Label3.get(), Utils::getPercentageName(record->m_cost.m_nOdds));
        }
    });
}

void UIEquipStrengthNewLogic::refreshShuXingChongZhiSelect() {
    guard("refreshShuXingChongZhiSelect", [&] {
        // Redraws the stone count and the buy toggle. The cost label is left to SelectShuXing, as
        // no toggle on this page changes it.
        if (auto* page = pageLayer<UIEquipStrengthLayer2New>(UIEQUIPSTRENGTHNEW_TYPE_SHUXING)) {
            showMaterial(page->m_pESL2Icon2.get(), kAttributeStone);
            setCheckImages(page->m_pESL2Btn2.get(), m_state.buy1003ShuXing);
        }
    });
}

void UIEquipStrengthNewLogic::refreshShuZhiChongZhiSelect() {
    guard("refreshShuZhiChongZhiSelect", [&] {
        auto* page = pageLayer<UIEquipStrengthLayer3New>(UIEQUIPSTRENGTHNEW_TYPE_SHUZHI);
        if (!page)
            return;
        showMaterial(page->m_pESL3Icon2.get(), kAttributeStone);
        setCheckImages(page->m_pESL3Btn2.get(), m_state.buy1003ShuZhi);
        // Just state 1 shows a check mark. Open lines show none, and neither do absent ones, whose
        // boxes setLayerPropery has hidden.
        for (int k = 0; k < UIEquipStrengthLayer3New::kLines; ++k)
            setCheckImages(page->m_arrLocks[k].get(), m_arrLocks[k] == 1);
        // Drawn again with every refresh, because each lock pressed or released changes the cost.
        uiset::text(page->m_pESL3Label1.get(), number(shuZhiCost()));
    });
}

int64_t UIEquipStrengthNewLogic::shuZhiCost() const {
    // One line always stays open, so at most three double the base.
    const auto locked = std::count(m_arrLocks.begin(), m_arrLocks.end(), 1);
    // Each locked line doubles the base: a base of 5 costs 5, 10, 20 or 40 with 0, 1, 2 or 3
    // locks. Absent lines have state 2 and do not count. The shift is done in 64 bits, so a large
    // base does not overflow an int on the way.
    return static_cast<int64_t>(m_state.resetBase) << std::min<std::ptrdiff_t>(locked, 3);
}

void UIEquipStrengthNewLogic::pressLock(int line) {
    // A locked line always opens again, while an open one locks only if another line stays open;
    // otherwise the reset would have nothing left to change. With states 1, 0, 2, 2 a press on the
    // second line does nothing, and a press on the first opens it. An absent line ignores the
    // press.
    guard("pressLock", [&] {
        int& lock = m_arrLocks[line];
        if (lock == 1) {
            lock = 0;
        } else if (lock == 0) {
            bool otherOpen = false;
            for (int k = 0; k < static_cast<int>(m_arrLocks.size()); ++k)
                otherOpen = otherOpen || (k != line && m_arrLocks[k] == 0);
            if (otherOpen)
                lock = 1;
        }
        refreshShuZhiChongZhiSelect();
    });
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL3Btn4(engine::Ref*, engine::ControlEvent) {
    pressLock(0);
}
void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL3Btn5(engine::Ref*, engine::ControlEvent) {
    pressLock(1);
}
void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL3Btn6(engine::Ref*, engine::ControlEvent) {
    pressLock(2);
}
void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL3Btn7(engine::Ref*, engine::ControlEvent) {
    pressLock(3);
}

namespace {
// One packet serves both operations and the mode tells them apart. Without a record nothing is
// sent.
void sendPropertyReset(BaseGoods* goods, int8_t mode, const std::array<int, 4>& locks) {
    if (!goods)
        return;
    Packets::CGEquipPropertyReset packet;
    packet.m_nMode = mode;
    packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
    packet.m_nGoodsID = goods->getId();
    packet.setLocks(locks);
    SocketOutputStream::SendPacket(&packet);
}
} // namespace

void UIEquipStrengthNewLogic::sendChongZhiShuXing() {
    // Runs for the press and again after the purchase's answer. The second time the stones are
    // either in the bag or already noted as bought, so the request goes out.
    guard("sendChongZhiShuXing", [&] {
        if (buyMissing(Resume::Attribute, kAttributeStone, m_state.need1003ShuXing, m_state.buy1003ShuXing))
            return;
        // A re-roll draws every line anew: nothing is locked.
        sendPropertyReset(getBaseGoods(-1), Packets::CGEquipPropertyReset::MODE_REROLL, {{0, 0, 0, 0}});
    });
}

void UIEquipStrengthNewLogic::sendChongZhiShuZhi() {
    guard("sendChongZhiShuZhi", [&] {
        // The cost can exceed an int and is cut before the conversion: a base of 1000000000 with
        // three locks is 8000000000 and becomes 2147483647.
        const int64_t cost = std::min<int64_t>(shuZhiCost(), std::numeric_limits<int>::max());
        if (buyMissing(Resume::Attribute, kAttributeStone, static_cast<int>(cost), m_state.buy1003ShuZhi))
            return;
        // The locks are sent as they stand at this moment, so one changed while a purchase was
        // under way counts in its new state.
        sendPropertyReset(getBaseGoods(-1), Packets::CGEquipPropertyReset::MODE_RESET_VALUES, m_arrLocks);
    });
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL2Btn1(engine::Ref*, engine::ControlEvent) {
    beginPress(Resume::Attribute);
    sendChongZhiShuXing();
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL3Btn3(engine::Ref*, engine::ControlEvent) {
    beginPress(Resume::Attribute);
    sendChongZhiShuZhi();
}

void UIEquipStrengthNewLogic::changeShuXin(const std::string& before, const std::string& after) {
    guard("changeShuXin", [&] {
        if (!m_pUIEquipStrengthNew)
            return;
        // The popup is laid over the window with a z-order of its own. If it cannot be opened the
        // comparison is not shown, and the page itself is untouched.
        UIEquipStrengthPopup1* popup = UIEquipStrengthPopup1::openOver(m_pUIEquipStrengthNew, kPopupZOrder);
        if (!popup)
            return;
        const engine::Size& area = m_pUIEquipStrengthNew->getContentSize();
        popup->setPosition(engine::Point(area.width / 2, area.height / 2));
        // The popup gets this controller so that its buttons end in the choice handlers above.
        popup->setUIEquipStrengLogic(this);
        // Hidden first, so that lines without an entry do not stay visible with the layout's
        // texts.
        popup->hideLines();
        // The two passes fill the two sides from the same code: false is the state before the
        // change, true the one after it.
        for (bool side : {false, true}) {
            const auto entries = attributeEntries(side ? after : before, kAttributeEntries);
            for (std::size_t k = 0; k < entries.size(); ++k) {
                const std::vector<int>& entry = entries[k];
                const UIEquipStrengthPopup1::Placement* at = UIEquipStrengthPopup1::placement(side, k);
                // An entry with fewer than two numbers, or with no place on the popup, is passed
                // over. The index still moves on, so the following lines keep their places on both
                // sides and can be compared across.
                if (entry.size() < 2 || !at)
                    continue;
                uiset::showText(popup->getLabel(at->name), attributeName(entry[0]));
                uiset::showText(popup->getLabel(at->value), number(entry[1]));
                // Two numbers end the lines; there is no third to show.
                if (entry.size() == 2)
                    break;
                uiset::shown(popup->getLabel(at->companion), true);
                uiset::showText(popup->getLabel(at->third), number(entry[2]));
            }
        }
    });
}

// Gem inlay.

void UIEquipStrengthNewLogic::SelectBaoShiXiangQian() {
    guard("SelectBaoShiXiangQian", [&] {
        // The slots are cleared before the query is sent, so the gems of the item selected before
        // do not stand under the new one while the answer is on its way. The bag's gem list is
        // built later, when that answer arrives.
        BaseGoods* goods = getBaseGoods(-1);
        if (auto* page = pageLayer<UIEquipStrengthLayer5New>(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN))
            showEquipment(page->m_pELS5Icon1.get(), goods);
        initBaoShiXiangQian();
        if (goods)
            getStrengthInfo(Packets::EQUIP_QUERY_GEMS);
    });
}

void UIEquipStrengthNewLogic::initBaoShiXiangQian() {
    // A count of 0 makes sendPop refuse all slots until an answer has filled them, so clearing the
    // display also blocks the take-out buttons.
    m_state.gemCount = 0;
    m_state.gems = {};
    auto* page = pageLayer<UIEquipStrengthLayer5New>(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN);
    for (int i = 0; page && i < UIEquipStrengthLayer5New::kSlots; ++i) {
        uiset::shown(page->m_arrGemIcons[i].get(), false);
        uiset::shown(page->m_arrGemNames[i].get(), false);
        uiset::shown(page->m_arrGemAttributes[i].get(), false);
        uiset::shown(page->m_arrGemValues[i].get(), false);
        // The flag marks an empty slot: shown here for all of them and hidden again for each slot
        // that receives a gem.
        uiset::shown(page->m_arrGemFlags[i].get(), true);
    }
}

void UIEquipStrengthNewLogic::SelectBaoShiXiangQian(Packets::Message* record) {
    guard("SelectBaoShiXiangQian", [&] {
        if (!record)
            return;
        const Packets::EquipGemSlots& slots = record->m_gems.m_slots;
        // The count comes from the server and is capped before it serves as a loop bound, so the
        // loop stays inside the answer's gem array.
        m_state.gemCount = std::min<int>(slots.m_nCount, Packets::EquipGemSlots::kMaxGems);
        auto* page = pageLayer<UIEquipStrengthLayer5New>(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN);
        for (int i = 0; i < m_state.gemCount; ++i) {
            // Kept even when there is no layer to draw on, so the state matches the answer in
            // either case.
            m_state.gems[i] = {slots.m_gems[i].m_nGoodsID, slots.m_gems[i].m_nSlot};
            if (!page)
                continue;
            const int gem = slots.m_gems[i].m_nGoodsID;
            if (UIItemActionClick* icon = page->m_arrGemIcons[i].get()) {
                icon->setItemIconByItemID(gem);
                icon->setVisible(true);
            }
            const GemTexts texts = gemTexts(gem);
            uiset::showText(page->m_arrGemNames[i].get(), texts.name);
            uiset::showText(page->m_arrGemAttributes[i].get(), texts.attribute);
            uiset::showText(page->m_arrGemValues[i].get(), texts.value);
            uiset::shown(page->m_arrGemFlags[i].get(), false);
        }
        // The bag list follows the slots, since putting a gem in or taking one out also changes
        // what the bag holds.
        bagBaoshi();
    });
}

void UIEquipStrengthNewLogic::bagBaoshi() {
    guard("bagBaoshi", [&] {
        auto* page = pageLayer<UIEquipStrengthLayer5New>(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN);
        // No row is marked here: on this page the selected index belongs to the equipment list,
        // and using it would highlight an unrelated gem.
        buildGemList(m_arrInlayGemRows.get(), page ? page->m_pESL5ScrollView.get() : nullptr, false);
    });
}

// Builds either gem list, the inlay page's own or the one in the window's left scroll view. Both
// use m_vGemCells, so the list built last is the one the row tags refer to. Existing rows are
// hidden first and shown again as far as they are needed, which leaves surplus rows of a longer
// earlier list out of sight.
void UIEquipStrengthNewLogic::buildGemList(engine::Array* rows, CustomScrollView* scroll, bool markSelected) {
    m_vGemCells.clear();
    GoodsData* store = goodsStore();
    if (engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr)
        for (int key : bag->allKeys())
            if (auto* goods = bag->objectForKeyAs<BaseGoods>(key); goods && isGem(goods->getId()))
                m_vGemCells.push_back(goods->getIndex());
    for (int i = 0; i < static_cast<int>(rows->count()); ++i)
        if (auto* row = dynamic_cast<UIEquipStrengthLayer5NewScroll*>(rows->objectAtIndex(i))) {
            row->setVisible(false);
            uiset::shown(row->m_pSelect.get(), false);
        }
    // The cells are collected by now, so a missing scroll view costs the display but not the list
    // behind it.
    if (!scroll || !scroll->getContainer())
        return;
    const int count = static_cast<int>(m_vGemCells.size());
    // Starts from the visible height, so a short list hangs from the top: two rows of 90 in a view
    // of 400 lie at 310 and 220. Twelve rows need 1080, and then the first lies at 990 and the
    // last at 0.
    int height = static_cast<int>(scroll->getViewSize().height);
    for (int i = 0; i < count; ++i) {
        auto* row = i < static_cast<int>(rows->count())
                        ? dynamic_cast<UIEquipStrengthLayer5NewScroll*>(rows->objectAtIndex(i))
                        : nullptr;
        // New rows are made just for positions no earlier build has reached, and both lists keep
        // their own row array because their rows lie in different scroll views.
        if (!row) {
            row = createNewItem();
            if (!row)
                return;
            scroll->getContainer()->addChild(row);
            rows->addObject(row);
            row->setUIEquipStrengthNewLogic(this);
        }
        uiset::shown(row->m_pSelect.get(), markSelected && i == m_nSelectIndex);
        const float rowHeight = row->getContentSize().height;
        height = std::max(static_cast<int>(count * rowHeight), height);
        row->setVisible(true);
        row->setPosition(engine::Point(row->getPositionX(), height - i * rowHeight - rowHeight));

        // Looked up through the cell just collected, so name, picture and count come from the
        // record now in the bag.
        BaseGoods* gem = getBaseGoodsBaoshi(i);
        if (!gem)
            return;
        if (UIItemActionClick* icon = row->m_pESL5ScrollGemIcon.get()) {
            icon->setItemIconByItemID(gem->getId());
            icon->setItemNum(gem->getCount());
        }
        const GemTexts texts = gemTexts(gem->getId());
        uiset::text(row->m_pESL5ScrollGemName.get(), texts.name);
        uiset::text(row->m_pESL5ScrollGemAttribute.get(), texts.attribute);
        uiset::text(row->m_pESL5ScrollGemAttributeNum.get(), texts.value);
        if (engine::ControlButton* button = row->m_pESL5ScrollGemBtn.get())
            button->setTag(i);
    }
    scroll->setContentSize(engine::Size(scroll->getContentSize().width, static_cast<float>(height)));
    scroll->setHideEvent(true);
    scroll->reSetButtonEvent();
    scroll->topContent();
    if (m_pUIEquipStrengthNew && !m_pUIEquipStrengthNew->isVisible())
        m_pUIEquipStrengthNew->setIsClickAndVisible(true, true);
}

// Takes a position in the gem list and has no shorthand for the current selection: -1 gives null
// here, unlike in getBaseGoods. Gems are looked up in the bag alone, as that is where the list was
// collected.
BaseGoods* UIEquipStrengthNewLogic::getBaseGoodsBaoshi(int index) const {
    if (index < 0 || index >= static_cast<int>(m_vGemCells.size()))
        return nullptr;
    return recordAt(GOODS_TYPE_PACKAGE, m_vGemCells[index]);
}

UIEquipStrengthLayer5NewScroll* UIEquipStrengthNewLogic::createNewItem() {
    auto* row = dynamic_cast<UIEquipStrengthLayer5NewScroll*>(
        CCBLoader::GetMe()->GetNode(UIEquipStrengthLayer5NewScroll::kLayoutFile, this));
    if (!row)
        engine::log("%s did not load", UIEquipStrengthLayer5NewScroll::kLayoutFile);
    return row;
}

void UIEquipStrengthNewLogic::sendInlay(int index) {
    guard("sendInlay", [&] {
        // Two lists meet here: the equipment is the selected row on the left and the gem is the
        // row pressed. If either record has gone since its list was drawn, nothing is sent.
        BaseGoods* equipment = getBaseGoods(-1);
        BaseGoods* gem = getBaseGoodsBaoshi(index);
        if (!equipment || !gem)
            return;
        Packets::CGInlayGem packet;
        packet.m_nEquipIndex = equipment->getIndex();
        packet.m_nGemIndex = gem->getIndex();
        SocketOutputStream::SendPacket(&packet);
    });
}

void UIEquipStrengthNewLogic::sendPop(int slot) {
    guard("sendPop", [&] {
        BaseGoods* equipment = getBaseGoods(-1);
        // Just slots filled by the last answer pass. With two gems shown, slots 0 and 1 are
        // accepted and slot 2 is refused, as is any slot before the answer has come.
        if (slot < 0 || slot >= m_state.gemCount || !equipment)
            return;
        Packets::CGPopGem packet;
        packet.m_nEquipIndex = equipment->getIndex();
        packet.m_nSlot = static_cast<uint8_t>(slot);
        SocketOutputStream::SendPacket(&packet);
    });
}

// The buttons count from 1 and the slots from 0, so button 3 sends slot 2.
#define EQUIP_STRENGTH_TAKE_OUT(Slot)                                                                        \
    void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL5GemAttributeBtn##Slot(engine::Ref*,              \
                                                                                  engine::ControlEvent) {    \
        sendPop((Slot)-1);                                                                                   \
    }
EQUIP_STRENGTH_TAKE_OUT(1)
EQUIP_STRENGTH_TAKE_OUT(2)
EQUIP_STRENGTH_TAKE_OUT(3)
EQUIP_STRENGTH_TAKE_OUT(4)
EQUIP_STRENGTH_TAKE_OUT(5)
#undef EQUIP_STRENGTH_TAKE_OUT

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL5ScrollGemBtn(engine::Ref* sender,
                                                                     engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_ESL5ScrollGemBtn");
    guard("onClickButtonCallBack_ESL5ScrollGemBtn", [&] {
        // The same row type is used in both gem lists, so this handler serves two pages. A sender
        // that is no node gives -1, which the range test refuses along with tags past the end of
        // the present list.
        auto* button = dynamic_cast<engine::Node*>(sender);
        const int tag = button ? button->getTag() : -1;
        if (tag < 0 || tag >= static_cast<int>(m_vGemCells.size()))
            return;
        // On the inlay page the gem goes in at once, without a confirmation.
        if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN)
            sendInlay(tag);
        else
            selectForIndex(tag);
    });
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL5BuyGemBtn(engine::Ref*, engine::ControlEvent) {
    Events::EventInterface::ExecuteCallbackEvent(kOpenGemMall);
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL6BuyGemBtn(engine::Ref*, engine::ControlEvent) {
    Events::EventInterface::ExecuteCallbackEvent(kOpenGemMall);
}

// Gem synthesis.

void UIEquipStrengthNewLogic::initBaoshiHeCheng() {
    auto* page = pageLayer<UIEquipStrengthLayer6New>(UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
    if (!page)
        return;
    // Puts the page into its empty state, so that a selection without an answer shows no gem, no
    // result and 0%.
    uiset::shown(page->m_pESL6Icon1.get(), false);
    uiset::shown(page->m_pESL6Icon2.get(), false);
    for (auto& result : page->m_arrResults)
        uiset::shown(result.get(), false);
    uiset::text(page->m_pESL6GemName1.get(), "");
    uiset::text(page->m_pESL6GemName2.get(), "");
    uiset::text(page->m_pESL6Label1.get(), "0%");
}

void UIEquipStrengthNewLogic::baoShiHeChengLeft() {
    guard("baoShiHeChengLeft", [&] {
        // Uses the window's left scroll view, where the other pages list equipment. The selected
        // row may be marked here, because on this page the index counts gems.
        buildGemList(m_arrSynthesisGemRows.get(),
                     m_pUIEquipStrengthNew ? m_pUIEquipStrengthNew->getScroll() : nullptr, true);
    });
}

void UIEquipStrengthNewLogic::SelectBaoShiHeCheng() {
    guard("SelectBaoShiHeCheng", [&] {
        // Cleared before asking: the old gem, its product and its odds are gone while the answer
        // is awaited, and stay gone if the selection holds no gem.
        initBaoshiHeCheng();
        getStrengthInfo2(Packets::EQUIP_QUERY_GEM_SYNTHESIS);
    });
}

void UIEquipStrengthNewLogic::SelectBaoShiHeCheng(Packets::Message* record) {
    guard("SelectBaoShiHeCheng", [&] {
        auto* page = pageLayer<UIEquipStrengthLayer6New>(UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
        // Nothing from this answer is kept in m_state, so without the layer there is nothing to
        // do.
        if (!record || !page)
            return;
        const Packets::Message::GemSynthesis& answer = record->m_synthesis;
        DBManager* db = DBManager::getInstance();
        // Icons and ids are paired by position: the source gem comes first and the gem it turns
        // into second.
        const std::pair<UIItemAction*, engine::LabelTTF*> shown[] = {
            {page->m_pESL6Icon1.get(), page->m_pESL6GemName1.get()},
            {page->m_pESL6Icon2.get(), page->m_pESL6GemName2.get()}};
        const int gems[] = {answer.m_nSourceGem, answer.m_nResultGem};
        for (int i = 0; i < 2; ++i) {
            if (shown[i].first) {
                shown[i].first->setItemIconByItemID(gems[i]);
                shown[i].first->setVisible(true);
            }
            uiset::text(shown[i].second, db ? db->queryGoodName(gems[i]) : std::string());
        }
        uiset::text(page->m_pESL6Label1.get(), Utils::getPercentageName(answer.m_nOdds));
    });
}

void UIEquipStrengthNewLogic::sendStartGemSynthesis() {
    guard("sendStartGemSynthesis", [&] {
        // The list may have become shorter since the row was selected, so the index is checked
        // before it is used.
        if (m_nSelectIndex < 0 || m_nSelectIndex >= static_cast<int>(m_vGemCells.size()))
            return;
        Packets::CGSyntheticGems packet;
        // The cell number alone is sent; the server has to find the gem from it.
        packet.m_nIndex = static_cast<int16_t>(m_vGemCells[m_nSelectIndex]);
        SocketOutputStream::SendPacket(&packet);
    });
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_ESL6Btn1(engine::Ref*, engine::ControlEvent) {
    sendStartGemSynthesis();
}

void UIEquipStrengthNewLogic::gemSynthesis(int result, int goods1, int count1, int goods2, int count2,
                                           int goods3, int count3, int /*cell*/) {
    guard("gemSynthesis", [&] {
        // Shows what a synthesis brought. The slots are filled from three pairs of goods and count
        // in the order received, and a result of 0 hides all three so that an earlier outcome does
        // not remain.
        auto* page = pageLayer<UIEquipStrengthLayer6New>(UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
        if (page) {
            const std::pair<int, int> outcomes[] = {{goods1, count1}, {goods2, count2}, {goods3, count3}};
            for (int i = 0; i < 3; ++i) {
                UIItemAction* slot = page->m_arrResults[i].get();
                if (!slot)
                    continue;
                slot->setVisible(result != 0);
                if (result != 0) {
                    slot->setItemIconByItemID(outcomes[i].first);
                    slot->setItemNum(outcomes[i].second);
                }
            }
        }
        // The gems now in the bag; the list is the shell's only while the
        // synthesis page is shown.
        if (m_nType == UIEQUIPSTRENGTHNEW_TYPE_HECHENG)
            baoShiHeChengLeft();
    });
}
