#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/equipstrengthen/CGEquipDegreePromote.h"
#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipPropertyChange.h"
#include "Packets/equipstrengthen/CGEquipPropertyReset.h"
#include "Packets/equipstrengthen/CGEquipStrengThen.h"
#include "Packets/equipstrengthen/CGEquipStrengthQuery.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthScroll.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic";

constexpr int kEquipmentKind = 2;
// Worn points that are never forged here.
constexpr int kSkippedPoints[] = {15, 16};
// Seconds between a purchase's answer and the star-up or grade-up send.
constexpr float kResendDelay = 0.1f;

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
        if (!model || !db->queryGood(goods->getId(), model) || model->f_kind != kEquipmentKind)
            continue;
        if (worn && std::find(std::begin(kSkippedPoints), std::end(kSkippedPoints), model->f_position) !=
                        std::end(kSkippedPoints))
            continue;
        cells.push_back(goods->getIndex());
    }
}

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
    auto* answer = info.executeParam ? dynamic_cast<Packets::GCShopItemBuy*>(
                                           static_cast<Packets::Packet*>(info.executeParam->pParam[0]))
                                     : nullptr;
    return answer && answer->m_nResult == Packets::GCShopItemBuy::RESULT_BOUGHT;
}

} // namespace

const EquipStrengthPage* equipStrengthPage(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kPages)) ? &kPages[kind] : nullptr;
}

int equipStrengthPageOfTab(int tab) {
    for (const EquipStrengthPage& page : kPages)
        if (page.tab == tab)
            return page.kind;
    return -1;
}

template <class Step> void UIEquipStrengthNewLogic::guard(const char* name, Step step) {
    try {
        step();
    } catch (...) {
        MyAssert(kSource, __LINE__, name, "FALSE", "%s", "");
    }
}

UIEquipStrengthNewLogic::UIEquipStrengthNewLogic() = default;

UIEquipStrengthNewLogic* UIEquipStrengthNewLogic::CreateLogic(UIEquipStrengthNew* window) {
    auto* logic = engine::adoptCreated(new (std::nothrow) UIEquipStrengthNewLogic,
                                       [](UIEquipStrengthNewLogic*) { return true; });
    if (!logic)
        return nullptr;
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
        m_nType = type;
        showPage(type);
        if (m_pUIEquipStrengthNew && !m_pUIEquipStrengthNew->isVisible())
            m_pUIEquipStrengthNew->setIsClickAndVisible(true, true);
    });
}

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
EQUIP_STRENGTH_SHOW(showZhuangBeiShengXing, UIEQUIPSTRENGTHNEW_TYPE_SHENGXING)
EQUIP_STRENGTH_SHOW(showShuXing, UIEQUIPSTRENGTHNEW_TYPE_SHUXING)
EQUIP_STRENGTH_SHOW(showShuZhi, UIEQUIPSTRENGTHNEW_TYPE_SHUZHI)
EQUIP_STRENGTH_SHOW(showShenJie, UIEQUIPSTRENGTHNEW_TYPE_SHENJIE)
EQUIP_STRENGTH_SHOW(showBaoShiXiangQian, UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN)
EQUIP_STRENGTH_SHOW(showBaoShiHeCheng, UIEQUIPSTRENGTHNEW_TYPE_HECHENG)
#undef EQUIP_STRENGTH_SHOW

void UIEquipStrengthNewLogic::showZhuangBeiShengXing(int cell) {
    selectCell(UIEQUIPSTRENGTHNEW_TYPE_SHENGXING, cell);
}

void UIEquipStrengthNewLogic::showBaoShiXiangQian(int /*ignored*/, int cell) {
    selectCell(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN, cell);
}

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
            container->setPositionY(container->getPositionY() + index * first->getContentSize().height);
        }
    });
}

void UIEquipStrengthNewLogic::initAll() {
    if (m_pUIEquipStrengthNew) {
        for (int tab = 1; tab <= UIEquipStrengthNew::kPages; ++tab)
            if (engine::ControlButton* button = m_pUIEquipStrengthNew->getTab(tab))
                button->setEnabled(true);
        for (int kind = 0; kind < UIEquipStrengthNew::kPages; ++kind)
            if (engine::Node* layer = m_pUIEquipStrengthNew->getPageLayer(kind))
                layer->setVisible(false);
    }
    for (engine::Array* rows : {m_arrEquipRows.get(), m_arrInlayGemRows.get(), m_arrSynthesisGemRows.get()}) {
        for (int i = 0; rows && i < static_cast<int>(rows->count()); ++i)
            if (auto* row = dynamic_cast<engine::Node*>(rows->objectAtIndex(i)))
                row->setVisible(false);
    }
    markRow(m_arrEquipRows.get(), -1);
    m_vEquipCells.clear();
}

void UIEquipStrengthNewLogic::leftEquip() {
    guard("leftEquip", [&] {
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
            if (engine::ControlButton* button = row->getBtn())
                button->setTag(i);
        }
        scroll->setContentSize(engine::Size(scroll->getContentSize().width, static_cast<float>(height)));
        scroll->setHideEvent(true);
        scroll->reSetButtonEvent();
        scroll->topContent();
    });
}

BaseGoods* UIEquipStrengthNewLogic::getBaseGoods(int index) const {
    const int at = index == -1 ? m_nSelectIndex : index;
    if (at < 0 || at >= static_cast<int>(m_vEquipCells.size()))
        return nullptr;
    const int cell = m_vEquipCells[at];
    if (BaseGoods* worn = recordAt(GOODS_TYPE_BODY, cell))
        return worn;
    return recordAt(GOODS_TYPE_PACKAGE, cell);
}

void UIEquipStrengthNewLogic::markRow(engine::Array* rows, int index) {
    for (int i = 0; rows && i < static_cast<int>(rows->count()); ++i)
        if (auto* row = dynamic_cast<UIEquipStrengthScroll*>(rows->objectAtIndex(i)))
            if (engine::Scale9Sprite* select = row->getSelect())
                select->setVisible(i == index);
}

void UIEquipStrengthNewLogic::selectForIndex(int index) {
    guard("selectForIndex", [&] {
        markRow(m_arrEquipRows.get(), -1);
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
            queryChongZhiShuXing();
            break;
        case UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN:
            markRow(m_arrEquipRows.get(), index);
            SelectBaoShiXiangQian();
            break;
        case UIEQUIPSTRENGTHNEW_TYPE_HECHENG:
            SelectBaoShiHeCheng();
            break;
        default:
            break;
        }
    });
}

void UIEquipStrengthNewLogic::getStrengthInfo(int kind) {
    guard("getStrengthInfo", [&] {
        if (BaseGoods* goods = getBaseGoods(-1))
            sendQuery(goods->getIndex(), goods->getId(), kind);
    });
}

void UIEquipStrengthNewLogic::getStrengthInfo2(int kind) {
    guard("getStrengthInfo2", [&] {
        if (m_nSelectIndex < 0 || m_nSelectIndex >= static_cast<int>(m_vGemCells.size()))
            return;
        if (BaseGoods* gem = recordAt(GOODS_TYPE_PACKAGE, m_vGemCells[m_nSelectIndex]))
            sendQuery(gem->getIndex(), gem->getId(), kind);
    });
}

void UIEquipStrengthNewLogic::refreshView(int kind, Packets::Message* record) {
    guard("refreshView", [&] {
        switch (kind) {
        case Packets::EQUIP_QUERY_STAR_UP:
            return SelectZhuangBeiShengXing(record);
        case Packets::EQUIP_QUERY_PROPERTY_COST:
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
EQUIP_STRENGTH_TAB(1)
EQUIP_STRENGTH_TAB(2)
EQUIP_STRENGTH_TAB(3)
EQUIP_STRENGTH_TAB(4)
EQUIP_STRENGTH_TAB(5)
EQUIP_STRENGTH_TAB(6)
#undef EQUIP_STRENGTH_TAB

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthScrollBtn(engine::Ref* sender,
                                                                           engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button && button->getTag() >= 0 && button->getTag() < static_cast<int>(m_vEquipCells.size()))
        selectForIndex(button->getTag());
}

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthNewCloseBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    guard("onClickButtonCallBack_EquipStrengthNewCloseBtn", [&] {
        cancelPurchases();
        if (m_pUIEquipStrengthNew)
            m_pUIEquipStrengthNew->setIsClickAndVisible(false, true);
    });
}

// --- automatic purchase ---

Events::EVENT_EXE UIEquipStrengthNewLogic::resumeOf(Resume resume) {
    switch (resume) {
    case Resume::StarUp:
        return static_cast<Events::EVENT_EXE>(
            static_cast<int (UIEquipStrengthNewLogic::*)(Events::EventInfo&)>(
                &UIEquipStrengthNewLogic::ShenXing));
    case Resume::GradeUp:
        return static_cast<Events::EVENT_EXE>(
            static_cast<int (UIEquipStrengthNewLogic::*)(Events::EventInfo&)>(
                &UIEquipStrengthNewLogic::ShenJie));
    case Resume::Attribute:
    default:
        return static_cast<Events::EVENT_EXE>(&UIEquipStrengthNewLogic::ShuXing);
    }
}

void UIEquipStrengthNewLogic::beginPress(Resume resume) {
    m_boughtInChain[static_cast<int>(resume)].clear();
}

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
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(
                Packets::GCShopItemBuy::PACKET_ID, this, listener) == 0)
            Events::EventInterface::PushCallbackEvent_Packet(Packets::GCShopItemBuy::PACKET_ID, this,
                                                             listener);
        chain.insert(goodsId);
        sendBuy(goodsId, needed - count);
        bought = true;
    });
    return bought;
}

void UIEquipStrengthNewLogic::sendBuy(int goodsId, int count) {
    guard("sendBuy", [&] {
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

int UIEquipStrengthNewLogic::ShenXing(Events::EventInfo& info) {
    guard("ShenXing", [&] {
        if (!purchaseMade(info) || !m_pUIEquipStrengthNew)
            return;
        refreshZhuangBeiShengXingSelect();
        scheduler()->scheduleSelector(engine::scheduleSelector(kDelayedSends[0]), this, kResendDelay, false);
    });
    return 0;
}

int UIEquipStrengthNewLogic::ShenJie(Events::EventInfo& info) {
    guard("ShenJie", [&] {
        if (!purchaseMade(info) || !m_pUIEquipStrengthNew)
            return;
        refreshZhuangBeiShengJieSelect();
        scheduler()->scheduleSelector(engine::scheduleSelector(kDelayedSends[1]), this, kResendDelay, false);
    });
    return 0;
}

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
    scheduler()->unscheduleSelector(engine::scheduleSelector(kDelayedSends[0]), this);
    sendShenXing();
}

void UIEquipStrengthNewLogic::ShenJie(float /*dt*/) {
    scheduler()->unscheduleSelector(engine::scheduleSelector(kDelayedSends[1]), this);
    sendShenJie();
}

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

void UIEquipStrengthNewLogic::onClickButtonCallBack_EquipStrengthPopupBtn2(engine::Ref*,
                                                                           engine::ControlEvent) {
    guard("onClickButtonCallBack_EquipStrengthPopupBtn2", [&] { sendPropertyChoice(getBaseGoods(-1), 1); });
}

// --- answers ---

void UIEquipStrengthNewLogic::refreshEquipShenXing(int /*value1*/, int /*value2*/) {
    getStrengthInfo(Packets::EQUIP_QUERY_STAR_UP);
}

void UIEquipStrengthNewLogic::equipDegreePromoteCallback(bool /*done*/) {
    // Asked again whatever the result: a failed grade-up may still have
    // spent materials.
    getStrengthInfo(Packets::EQUIP_QUERY_GRADE_UP);
}

void UIEquipStrengthNewLogic::queryChongZhiShuXing() {
    guard("queryChongZhiShuXing", [&] {
        BaseGoods* goods = getBaseGoods(-1);
        if (!goods)
            return;
        Packets::CGEquipProperty packet;
        packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
        packet.m_nGoodsID = goods->getId();
        SocketOutputStream::SendPacket(&packet);
    });
}

void UIEquipStrengthNewLogic::setLayerPropery(const std::string& /*property*/, const std::string& /*other*/) {
    getStrengthInfo(Packets::EQUIP_QUERY_PROPERTY_COST);
}

void UIEquipStrengthNewLogic::changeShuXin(const std::string& /*before*/, const std::string& /*after*/) {}

void UIEquipStrengthNewLogic::SelectBaoShiXiangQian() {
    getStrengthInfo(Packets::EQUIP_QUERY_GEMS);
}

void UIEquipStrengthNewLogic::SelectBaoShiHeCheng() {
    getStrengthInfo2(Packets::EQUIP_QUERY_GEM_SYNTHESIS);
}

// --- page operations ---

void UIEquipStrengthNewLogic::SelectZhuangBeiShengXing(Packets::Message* /*record*/) {}
void UIEquipStrengthNewLogic::SelectShuXing(Packets::Message* /*record*/) {}
void UIEquipStrengthNewLogic::SelectShuZhi(Packets::Message* /*record*/) {}
void UIEquipStrengthNewLogic::SelectShenJie(Packets::Message* /*record*/) {}
void UIEquipStrengthNewLogic::SelectBaoShiXiangQian(Packets::Message* /*record*/) {}
void UIEquipStrengthNewLogic::SelectBaoShiHeCheng(Packets::Message* /*record*/) {}
void UIEquipStrengthNewLogic::baoShiHeChengLeft() {}
void UIEquipStrengthNewLogic::refreshZhuangBeiShengXingSelect() {}
void UIEquipStrengthNewLogic::refreshZhuangBeiShengJieSelect() {}

void UIEquipStrengthNewLogic::sendShenXing() {
    guard("sendShenXing", [&] {
        BaseGoods* goods = getBaseGoods(-1);
        if (!goods)
            return;
        Packets::CGEquipStrengThen packet;
        packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
        packet.m_nGoodsID = goods->getId();
        SocketOutputStream::SendPacket(&packet);
    });
}

void UIEquipStrengthNewLogic::sendShenJie() {
    guard("sendShenJie", [&] {
        BaseGoods* goods = getBaseGoods(-1);
        if (!goods)
            return;
        Packets::CGEquipDegreePromote packet;
        packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
        packet.m_nGoodsID = goods->getId();
        SocketOutputStream::SendPacket(&packet);
    });
}

namespace {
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
    // A re-roll draws every line anew: nothing is locked.
    guard("sendChongZhiShuXing", [&] {
        sendPropertyReset(getBaseGoods(-1), Packets::CGEquipPropertyReset::MODE_REROLL, {{0, 0, 0, 0}});
    });
}

void UIEquipStrengthNewLogic::sendChongZhiShuZhi() {
    guard("sendChongZhiShuZhi", [&] {
        sendPropertyReset(getBaseGoods(-1), Packets::CGEquipPropertyReset::MODE_RESET_VALUES, m_arrLocks);
    });
}
