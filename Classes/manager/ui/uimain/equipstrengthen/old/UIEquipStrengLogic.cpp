/*
 * Drives a forge window of four pages on which one piece of equipment is put in, its costs are
 * drawn and a request is sent to the server. Tab presses and bag picks set the selection through
 * selectCell and then send a query. Answers arrive in setLayerPropery and refreshView, which store
 * the needed amounts on the page and draw it. Pages 2 and 3 work in two steps, attribute lines
 * first and cost second, and share one query kind. m_nShownPage decides which of them is drawn, so
 * setShowView must run before a query.
 */
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrengLogic.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/equipstrengthen/CGEquipDegreePromote.h"
#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipPropertyChange.h"
#include "Packets/equipstrengthen/CGEquipPropertyReset.h"
#include "Packets/equipstrengthen/CGEquipStrengThen.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/UIManager.h"
#include "manager/effect/ParticleManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrength.h"

namespace {

// The f_kind a goods record must have for getEquipGood to accept it.
constexpr int kEquipmentKind = 2;
// Equipment with one of these f_position values is refused by getEquipGood and so cannot be
// selected on a page.
constexpr int kSkippedPoints[] = {15, 16};
// Cells above this are in the bag, the others worn.
constexpr int kLastWornCell = 71;
// Pages 2 and 3 query goods from this quality upwards: quality 1 sends nothing, quality 2 does.
constexpr int kLowestAttributeQuality = 2;

// Goods ids of the materials. The server's figures and the request packets carry the same numbers
// in their field names, such as m_nNeed1001 and m_nUse1005, so an id and its field have to be
// changed together.
constexpr int kStone = 1001;
constexpr int kCharm = 1011;
constexpr int kAttributeStone = 1003;
constexpr int kDegreeStone = 1004;
constexpr int kDegreeExtra1 = 1005;
constexpr int kDegreeExtra2 = 1006;

constexpr LanguageID kEmptyHint = 3301;
constexpr LanguageID kPutInTitle = 2701;
constexpr LanguageID kTakeOutTitle = 2268;
constexpr LanguageID kStonesNeeded = 5460;
constexpr LanguageID kAttributeStonesNeeded = 5461;
constexpr LanguageID kDegreeStonesNeeded = 5463;
constexpr LanguageID kNeededTail = 3651;
constexpr LanguageID kStarLevel = 100306;

constexpr auto kOpen = Events::CE_UI_EQUIPSTRENG_OPEN;
// These three events are given by number, so the code that raises them must use the same values.
constexpr auto kPopup = static_cast<Events::CallbackEventID>(289);
constexpr auto kAskProperty = static_cast<Events::CallbackEventID>(290);
constexpr auto kClose = static_cast<Events::CallbackEventID>(291);
constexpr auto kUpgrade = Events::CE_UI_WUPINSHENGJI_PARTICLE_OPEN;
// The events init registers for onEvent. kOpen is handled there too but is not part of this list.
constexpr Events::CallbackEventID kRegistered[] = {kClose, kUpgrade, kPopup, kAskProperty};

constexpr int kOverlayZOrder = 100;
// At most this many attribute lines are drawn. The type is std::size_t because std::min needs both
// arguments, this and entries.size(), to have one type.
constexpr std::size_t kShownEntries = 4;
constexpr const char* kEmptyIcon = "ui_CommonItemBg.png";
constexpr const char* kButtonLog = "onClickButtonCallBack_onClickButtonCallBack_";

GoodsData* goodsStore() {
    return DataManager::getInstance()->getGoodsData();
}

// A goods store that does not exist yet counts as nothing held.
int bagCount(int goodsId) {
    GoodsData* store = goodsStore();
    return store ? store->getPackageItemNum(goodsId) : 0;
}

std::string number(int value) {
    return std::to_string(value);
}

std::string percent(int value) {
    return number(value) + "%";
}

// Puts the count between two texts: with a count of 5 the line is the page's own head, then 5,
// then the tail shared by the pages.
std::string neededLine(LanguageID head, int count) {
    return Language::GetText(head) + number(count) + Language::GetText(kNeededTail);
}

void setTitle(CCSpriteButton* button, LanguageID text) {
    if (button)
        button->setTitleForState(engine::String::create(Language::GetText(text)),
                                 engine::kControlStateNormal);
}

// A goods' picture on a sprite, drawn normal or grey.
void showGoods(engine::Sprite* icon, int goodsId, bool light) {
    if (!icon)
        return;
    // Without a database the icon id falls back to 0, and the grey or normal state is still
    // applied.
    DBManager* db = DBManager::getInstance();
    Utils::setTexture2DByIconID(icon, db ? db->queryGoodBigIcon(goodsId) : 0);
    Utils::graylightWithCCSprite(icon, light);
}

void emptyIcon(engine::Sprite* icon) {
    if (!icon)
        return;
    // If the frame is not in the cache, the sprite keeps the picture it had.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kEmptyIcon))
        icon->setDisplayFrame(frame);
}

void showQuality(EffectEquipColor* frame, BaseGoods* goods) {
    if (!frame || !goods)
        return;
    // Page resets hide this frame, so it has to be shown again before the colour can be seen.
    frame->setVisible(true);
    frame->setEquipColor(goods->getQuality());
}

bool isSelected(const CheckButton* check) {
    return check && check->isSelected();
}

void toggle(CheckButton* check) {
    if (check)
        check->setSelected(!check->isSelected());
}

// Deselecting matters as much as disabling: the send handlers look at isSelected alone, so a
// disabled check left selected would still be sent as used.
void resetCheck(CheckButton* check) {
    if (!check)
        return;
    check->setSelected(false);
    check->setEnabled(false);
}

// A check button is enabled once its material is in the bag; it is never
// disabled here.
void enableWhenHeld(CheckButton* check, int count) {
    if (check && count > 0 && !check->isEnabled())
        check->setEnabled(true);
}

// Hides the children tagged 1 to lastTag, both ends included. Page 2 passes 8 and page 3 passes
// 16; these must follow the label tags in the layouts.
void hideTaggedChildren(engine::Node* page, int lastTag) {
    if (!page)
        return;
    for (int tag = 1; tag <= lastTag; ++tag)
        uiset::shown(page->getChildByTag(tag), false);
}

// Shared by the two attribute pages, which differ in mode and locks. The locks text holds one
// digit and a comma per attribute line, 1 for a line to keep. Without goods nothing is sent.
void sendPropertyReset(BaseGoods* goods, int8_t mode, const std::string& locks) {
    if (!goods)
        return;
    Packets::CGEquipPropertyReset packet;
    packet.m_nMode = mode;
    // The packet field has 16 bits, so the cell index is narrowed here and must fit.
    packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
    packet.m_nGoodsID = goods->getId();
    packet.m_strLocks = locks;
    SocketOutputStream::SendPacket(&packet);
}

// Answers the before-and-after popup: its first button passes choice 0, its second passes 1.
void sendPropertyChoice(BaseGoods* goods, int choice) {
    if (!goods)
        return;
    Packets::CGEquipPropertyChange packet;
    packet.m_nIndex = static_cast<int16_t>(goods->getIndex());
    packet.m_nChoice = static_cast<int8_t>(choice);
    SocketOutputStream::SendPacket(&packet);
}

void logPress(const char* node) {
    engine::log("%s%s", kButtonLog, node);
}

} // namespace

// Maps a page to the query kind its figures need. Pages 2 and 3 give the same kind, so the kind
// alone cannot tell them apart. Other pages give 0.
int UIEquipStrengLogic::pickKindOfPage(int page) {
    switch (page) {
    case 1:
        return Packets::EQUIP_QUERY_STAR_UP;
    case 2:
    case 3:
        return Packets::EQUIP_QUERY_PROPERTY_COST;
    case 4:
        return Packets::EQUIP_QUERY_GRADE_UP;
    default:
        return 0;
    }
}

UIEquipStrengLogic* UIEquipStrengLogic::create() {
    return engine::createRef<UIEquipStrengLogic>();
}

// Registers one handler for several events; onEvent sorts them out by eventID.
bool UIEquipStrengLogic::init() {
    for (Events::CallbackEventID event : kRegistered)
        Events::EventInterface::PushCallbackEvent(
            event, this, static_cast<Events::EVENT_EXE>(&UIEquipStrengLogic::onEvent));
    return true;
}

// Brings the window up on page 1 with no equipment in it. The page is reset after it is shown, and
// without a window just the selection is cleared.
void UIEquipStrengLogic::initView() {
    setShowView(1);
    resetLayer1();
    if (!m_pWindow)
        return;
    m_pWindow->setBtnEnable(m_pWindow->getTab(1));
    m_pWindow->setIsClickAndVisible(true, true);
}

// Shows one page and hides the rest. If the page does not exist nothing changes, so m_nShownPage
// keeps naming the page that was shown last.
void UIEquipStrengLogic::setShowView(int page) {
    if (!m_pWindow || !m_pWindow->getPage(page))
        return;
    m_pWindow->setAllViewClose();
    m_pWindow->getPage(page)->setIsClickAndVisible(true, true);
    m_nShownPage = page;
}

int UIEquipStrengLogic::onEvent(Events::EventInfo& info) {
    switch (info.eventID) {
    case kOpen:
        initView();
        break;
    case kPopup:
        setEquipStrengthPopup(info);
        break;
    // Lets other code have the attribute lines read again for the equipment already selected.
    case kAskProperty:
        rquestPropery();
        break;
    // This hides the window and leaves it in place, whereas the close button also removes it.
    case kClose:
        if (m_pWindow)
            m_pWindow->setIsClickAndVisible(false, true);
        break;
    case kUpgrade:
        upgradeEffect();
        break;
    default:
        break;
    }
    // Returning 1 keeps the handler registered; the purchase refreshes return 0 because they run
    // once.
    return 1;
}

// --- tabs and closing ---

#define OLD_FORGE_TAB(Tab)                                                                                   \
    void UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthBtn##Tab(engine::Ref*,                       \
                                                                         engine::ControlEvent) {             \
        logPress("EquipStrengthBtn" #Tab);                                                                   \
        setShowView(Tab);                                                                                    \
        initEquipStreng(m_nSelectedCell, static_cast<UI_EQUIP_STRENG>(Tab - 1));                             \
        if (Tab == 3)                                                                                        \
            refUseMaterial();                                                                                \
    }
// A tab press shows the page first, because the answer to the query is routed by m_nShownPage.
// Then the remembered cell is looked up again, so equipment put in on one page carries over to the
// next. The enum value is the tab number minus one. Tab 3 also redraws its cost from the base cost
// and locks it already has.
OLD_FORGE_TAB(1)
OLD_FORGE_TAB(2)
OLD_FORGE_TAB(3)
OLD_FORGE_TAB(4)
#undef OLD_FORGE_TAB

void UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthCloseBtn(engine::Ref*, engine::ControlEvent) {
    logPress("EquipStrengthCloseBtn");
    UIEquipStrength* window = m_pWindow;
    if (!window)
        return;
    // The window may go with the controller: hold this until the end.
    engine::RefPtr<UIEquipStrengLogic> keep(this);
    window->setIsClickAndVisible(false, true);
    window->removeMe();
}

// --- selection ---

BaseGoods* UIEquipStrengLogic::getEquipGood(int cell) const {
    // Finds the equipment in a cell, or gives null if the cell holds nothing the forge accepts.
    // Cell 71 is looked up among the worn goods, cell 72 in the bag.
    GoodsData* store = goodsStore();
    engine::IntDictionary* cells =
        store ? store->getGoods(cell > kLastWornCell ? GOODS_TYPE_PACKAGE : GOODS_TYPE_BODY) : nullptr;
    auto* goods = cells ? cells->objectForKeyAs<BaseGoods>(cell) : nullptr;
    DBManager* db = DBManager::getInstance();
    // The static record is read into a scratch GoodsItem, because kind and position come from the
    // database and not from the goods in the cell.
    GoodsItem* model = goods && db ? GoodsItem::createGoods() : nullptr;
    if (!model || !db->queryGood(goods->getId(), model) || model->f_kind != kEquipmentKind)
        return nullptr;
    if (std::find(std::begin(kSkippedPoints), std::end(kSkippedPoints), model->f_position) !=
        std::end(kSkippedPoints))
        return nullptr;
    // The result is the player's own goods and not the database record, since the packets need its
    // index.
    return goods;
}

// Keeps cell and goods in step: a cell without usable equipment leaves null and -1. The goods are
// fetched anew even for an unchanged cell, so calling this again picks up an object that was
// replaced.
void UIEquipStrengLogic::selectCell(int cell) {
    m_nSelectedCell = cell;
    m_pSelected = getEquipGood(cell);
    if (!m_pSelected)
        m_nSelectedCell = -1;
}

// Selects a cell and starts the query for the given page. The page resets clear m_pSelected but
// not m_nSelectedCell: equipment of quality 1 empties page 2, yet a press on tab 1 finds it again
// by its cell.
void UIEquipStrengLogic::initEquipStreng(int cell, UI_EQUIP_STRENG kind) {
    selectCell(cell);
    if (!m_pSelected) {
        // Works because the enum values run one below the page numbers, as the tab handlers also
        // assume.
        resetPage(kind + 1);
        return;
    }
    switch (kind) {
    case UI_EQUIP_STRENG_STRENGTHEN:
        getStrengthInfo(Packets::EQUIP_QUERY_STAR_UP);
        break;
    case UI_EQUIP_STRENG_DEGREE_PROMOTE:
        getStrengthInfo(Packets::EQUIP_QUERY_GRADE_UP);
        break;
    case UI_EQUIP_STRENG_ATTRIBUTE_CHANGE:
        // The attribute lines are asked for first; setLayerPropery asks for the cost once they
        // have arrived.
        if (m_pSelected->getQuality() >= kLowestAttributeQuality)
            rquestPropery();
        else
            resetLayer2();
        break;
    case UI_EQUIP_STRENG_ATTRIBUTE_RESET:
        if (m_pSelected->getQuality() < kLowestAttributeQuality) {
            resetLayer3();
            break;
        }
        // The old lines and locks are hidden before the query. On this page setLayerPropery shows
        // lines but hides none, so with two lines after four, the last two would otherwise stay
        // visible.
        if (UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr) {
            for (const auto& lock : page->m_arrLocks)
                uiset::shown(lock.get(), false);
            hideTaggedChildren(page, 16);
        }
        rquestPropery();
        break;
    }
}

// First step for pages 2 and 3. The packet names the goods by index and id; with no selection
// nothing is sent.
void UIEquipStrengLogic::rquestPropery() {
    if (!m_pSelected)
        return;
    Packets::CGEquipProperty packet;
    packet.m_nIndex = static_cast<int16_t>(m_pSelected->getIndex());
    packet.m_nGoodsID = m_pSelected->getId();
    SocketOutputStream::SendPacket(&packet);
}

// --- the bag pick ---

void UIEquipStrengLogic::putInOrTakeOut(int page) {
    // One button serves both ways. With equipment in place it is taken out, and the cell is
    // forgotten as well, so that a later tab press does not bring it back.
    if (m_pSelected) {
        m_nSelectedCell = -1;
        resetPage(page);
        return;
    }
    // An earlier pick may still be waiting if the bag was closed without a choice. It is removed
    // first, so that one click in the bag is not handled twice.
    dropPackagePick();
    Events::EVENTPARAM payload;
    // The query kind travels with the registration, so the click can be checked against the page
    // shown at that later moment.
    payload.nParam1[0] = pickKindOfPage(page);
    Events::EventInterface::PushCallbackEvent(
        Events::CE_CLICKPACKITEM, this,
        static_cast<Events::EVENT_EXE>(&UIEquipStrengLogic::onClickPackageItem), &payload);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_OPEN);
}

void UIEquipStrengLogic::dropPackagePick() {
    // Event, target and member pointer must be the same as in putInOrTakeOut, or the registration
    // is not found.
    Events::EventInterface::DelCallbackEventByMemberFunc(
        Events::CE_CLICKPACKITEM, this,
        static_cast<Events::EVENT_EXE>(&UIEquipStrengLogic::onClickPackageItem));
}

int UIEquipStrengLogic::onClickPackageItem(Events::EventInfo& info) {
    // Receives the clicked bag cell. pushParam holds what was stored at registration, executeParam
    // what the bag sends with the click. Returning 0 ends the pick; returning 1 leaves it waiting
    // for another click.
    const int kind = info.pushParam ? info.pushParam->nParam1[0] : 0;
    // The player may have closed the window or changed the page since opening the bag. Such a pick
    // is dropped and the bag closed. A change between pages 2 and 3 passes, since their kind is
    // equal.
    if (!m_pWindow || !m_pWindow->isVisible() || pickKindOfPage(m_nShownPage) != kind) {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
        return 0;
    }
    selectCell(info.executeParam ? info.executeParam->nParam1[0] : -1);
    // Goods the forge does not accept leave the bag open for another choice.
    if (!m_pSelected)
        return 1;
    if (kind == Packets::EQUIP_QUERY_PROPERTY_COST) {
        // Equipment of too low a quality has no attribute query, so the bag stays open here too.
        if (m_pSelected->getQuality() < kLowestAttributeQuality)
            return 1;
        rquestPropery();
    } else {
        getStrengthInfo(kind);
    }
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
    return 0;
}

// --- page presses ---

void UIEquipStrengLogic::onClickButtonCallBack_ESL1Btn1(engine::Ref*, engine::ControlEvent) {
    logPress("ESL1Btn1");
    putInOrTakeOut(1);
}
void UIEquipStrengLogic::onClickButtonCallBack_ESL2Btn1(engine::Ref*, engine::ControlEvent) {
    logPress("ESL2Btn1");
    putInOrTakeOut(2);
}
void UIEquipStrengLogic::onClickButtonCallBack_ESL3Btn1(engine::Ref*, engine::ControlEvent) {
    logPress("ESL3Btn1");
    putInOrTakeOut(3);
}
void UIEquipStrengLogic::onClickButtonCallBack_ESL4Btn1(engine::Ref*, engine::ControlEvent) {
    logPress("ESL4Btn1");
    putInOrTakeOut(4);
}

// The purchase presses: the goods bought and the page refresh waiting for the
// shop's answer.
#define OLD_FORGE_BUY(Name, Goods, Refresh)                                                                  \
    void UIEquipStrengLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {              \
        logPress(#Name);                                                                                     \
        setShopBuyItem(Goods);                                                                               \
        const auto refresh = static_cast<Events::EVENT_EXE>(&UIEquipStrengLogic::Refresh);                   \
        Events::EventInterface::DelCallbackEventByMemberFunc_Packet(Packets::GCShopItemBuy::PACKET_ID, this, \
                                                                    refresh);                                \
        Events::EventInterface::PushCallbackEvent_Packet(Packets::GCShopItemBuy::PACKET_ID, this, refresh);  \
    }
// Each press asks the shop about one goods and then waits for the purchase answer to refresh the
// counts. The old registration is deleted before the new one is added, so pressing twice still
// gives one refresh. Buttons of one page share a refresh method and therefore one registration.
OLD_FORGE_BUY(ESL1Btn2, kStone, refreshLayer1MaterialNum)
OLD_FORGE_BUY(ESL1Btn3, kCharm, refreshLayer1MaterialNum)
OLD_FORGE_BUY(ESL2Btn2, kAttributeStone, refreshLayer2MaterialNum)
OLD_FORGE_BUY(ESL3Btn2, kAttributeStone, refreshLayer3MaterialNum)
OLD_FORGE_BUY(ESL4Btn2, kDegreeStone, refreshLayer4MaterialNum)
OLD_FORGE_BUY(ESL4Btn3, kDegreeExtra1, refreshLayer4MaterialNum)
OLD_FORGE_BUY(ESL4Btn4, kDegreeExtra2, refreshLayer4MaterialNum)
#undef OLD_FORGE_BUY

void UIEquipStrengLogic::setShopBuyItem(int goodsId) {
    // This asks for the shop's information on the goods and buys nothing yet; the counts change
    // with the later purchase answer.
    Packets::CGShopItemInfo packet;
    packet.m_nGoodsID = goodsId;
    packet.m_nFlag = 0;
    SocketOutputStream::SendPacket(&packet);
}

void UIEquipStrengLogic::onClickButtonCallBack_ESL1Btn4(engine::Ref*, engine::ControlEvent) {
    logPress("ESL1Btn4");
    UIEquipStrengthLayer1* page = m_pWindow ? m_pWindow->getLayer1() : nullptr;
    if (!m_pSelected)
        return;
    Packets::CGEquipStrengThen packet;
    packet.m_nIndex = static_cast<int16_t>(m_pSelected->getIndex());
    packet.m_nGoodsID = m_pSelected->getId();
    // The charm is used if the check is selected at this moment. A page that is not there counts
    // as not selected.
    packet.m_nLuck = page && isSelected(page->m_pLuckCheck.get()) ? 1 : 0;
    SocketOutputStream::SendPacket(&packet);
}

void UIEquipStrengLogic::onClickButtonCallBack_ESL1Btn5(engine::Ref*, engine::ControlEvent) {
    logPress("ESL1Btn5");
    // The press just flips the check. It is read when the star-up request is sent and when new
    // figures draw the odds.
    if (UIEquipStrengthLayer1* page = m_pWindow ? m_pWindow->getLayer1() : nullptr)
        toggle(page->m_pLuckCheck.get());
}

void UIEquipStrengLogic::onClickButtonCallBack_ESL2Btn3(engine::Ref*, engine::ControlEvent) {
    logPress("ESL2Btn3");
    UIEquipStrengthLayer2* page = m_pWindow ? m_pWindow->getLayer2() : nullptr;
    // A re-roll locks nothing, but the text still needs one entry per line: three lines give
    // "0,0,0,".
    std::string locks;
    for (int line = 0; page && line < page->m_nLines; ++line)
        locks += "0,";
    sendPropertyReset(m_pSelected.get(), Packets::CGEquipPropertyReset::MODE_REROLL, locks);
}

void UIEquipStrengLogic::onClickButtonCallBack_ESL3Btn3(engine::Ref*, engine::ControlEvent) {
    logPress("ESL3Btn3");
    UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr;
    std::string locks;
    for (int line = 0; page && line < std::min(page->m_nLines, UIEquipStrengthLayer3::kLines); ++line)
        locks += isSelected(page->m_arrLocks[line].get()) ? "1," : "0,";
    sendPropertyReset(m_pSelected.get(), Packets::CGEquipPropertyReset::MODE_RESET_VALUES, locks);
}

#define OLD_FORGE_LOCK(Name, Line)                                                                           \
    void UIEquipStrengLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {              \
        logPress(#Name);                                                                                     \
        if (UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr)                      \
            onPressCheckButtonHandler(page->m_arrLocks[Line].get());                                         \
    }
// Buttons 4 to 7 belong to the locks at index 0 to 3, in line order.
OLD_FORGE_LOCK(ESL3Btn4, 0)
OLD_FORGE_LOCK(ESL3Btn5, 1)
OLD_FORGE_LOCK(ESL3Btn6, 2)
OLD_FORGE_LOCK(ESL3Btn7, 3)
#undef OLD_FORGE_LOCK

void UIEquipStrengLogic::onPressCheckButtonHandler(CheckButton* lock) {
    UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr;
    if (!page || !lock)
        return;
    if (lock->isSelected()) {
        lock->setSelected(false);
        --page->m_nLocked;
    } else if (page->m_nLocked < page->m_nLines - 1) {
        // One line always stays open.
        lock->setSelected(true);
        ++page->m_nLocked;
    }
    // The cost depends on the locks, so label and button are redrawn after the press.
    refUseMaterial();
}

// Works out the price of a value reset. Each selected lock doubles the base cost: a base of 3 with
// two locks gives 3, 6, 12. m_nBaseCost must be stored before this is called.
void UIEquipStrengLogic::refUseMaterial() {
    UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr;
    if (!page)
        return;
    // The doubling is done in long long, so the comparison with the bag count is not upset by an
    // int overflow.
    long long cost = page->m_nBaseCost;
    for (const auto& lock : page->m_arrLocks)
        if (isSelected(lock.get()))
            cost *= 2;
    uiset::text(page->m_pESL3Label1.get(), neededLine(kAttributeStonesNeeded, static_cast<int>(cost)));
    // Sets the button both ways, because a further lock can make the reset too dear and an unlock
    // can make it affordable again.
    uiset::enabled(page->m_pESL3Btn3.get(), bagCount(kAttributeStone) >= cost);
}

void UIEquipStrengLogic::onClickButtonCallBack_ESL4Btn5(engine::Ref*, engine::ControlEvent) {
    logPress("ESL4Btn5");
    UIEquipStrengthLayer4* page = m_pWindow ? m_pWindow->getLayer4() : nullptr;
    if (!m_pSelected)
        return;
    Packets::CGEquipDegreePromote packet;
    packet.m_nIndex = static_cast<int16_t>(m_pSelected->getIndex());
    packet.m_nGoodsID = m_pSelected->getId();
    // The two extra materials are independent flags, so none, one or both can be sent.
    packet.m_nUse1005 = page && isSelected(page->m_pCheck1.get()) ? 1 : 0;
    packet.m_nUse1006 = page && isSelected(page->m_pCheck2.get()) ? 1 : 0;
    SocketOutputStream::SendPacket(&packet);
}

void UIEquipStrengLogic::onClickButtonCallBack_ESL4Btn6(engine::Ref*, engine::ControlEvent) {
    logPress("ESL4Btn6");
    if (UIEquipStrengthLayer4* page = m_pWindow ? m_pWindow->getLayer4() : nullptr)
        toggle(page->m_pCheck1.get());
}

void UIEquipStrengLogic::onClickButtonCallBack_ESL4Btn7(engine::Ref*, engine::ControlEvent) {
    logPress("ESL4Btn7");
    if (UIEquipStrengthLayer4* page = m_pWindow ? m_pWindow->getLayer4() : nullptr)
        toggle(page->m_pCheck2.get());
}

// --- purchase refreshes (each runs once) ---

int UIEquipStrengLogic::refreshLayer1MaterialNum(Events::EventInfo&) {
    // Runs on the purchase answer and redraws the counts alone; the needed amount is the one
    // stored with the last figures.
    if (UIEquipStrengthLayer1* page = m_pWindow ? m_pWindow->getLayer1() : nullptr) {
        const int stones = bagCount(kStone);
        uiset::text(page->m_pESL1NumLabel1.get(), number(stones));
        // A purchase can only add stones, so the button is switched on here and never off.
        if (stones >= page->m_nStonesNeeded)
            uiset::enabled(page->m_pESL1Btn4.get(), true);
        const int charms = bagCount(kCharm);
        uiset::text(page->m_pESL1NumLabel2.get(), number(charms));
        enableWhenHeld(page->m_pLuckCheck.get(), charms);
    }
    return 0;
}

int UIEquipStrengLogic::refreshLayer2MaterialNum(Events::EventInfo&) {
    if (UIEquipStrengthLayer2* page = m_pWindow ? m_pWindow->getLayer2() : nullptr) {
        const int count = bagCount(kAttributeStone);
        uiset::text(page->m_pESL2NumLabel1.get(), number(count));
        // With 5 needed, a count of 4 leaves the button as it is and 5 enables it.
        if (count >= page->m_nGoodsNeeded)
            uiset::enabled(page->m_pESL2Btn3.get(), true);
    }
    return 0;
}

int UIEquipStrengLogic::refreshLayer3MaterialNum(Events::EventInfo&) {
    if (UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr) {
        uiset::text(page->m_pESL3NumLabel1.get(), number(bagCount(kAttributeStone)));
        // Page 3 has no fixed need, since locks change it. The shared calculation therefore
        // decides about the button.
        refUseMaterial();
    }
    return 0;
}

int UIEquipStrengLogic::refreshLayer4MaterialNum(Events::EventInfo&) {
    if (UIEquipStrengthLayer4* page = m_pWindow ? m_pWindow->getLayer4() : nullptr) {
        const int stones = bagCount(kDegreeStone);
        uiset::text(page->m_arrNumLabels[0].get(), number(stones));
        // Only the main stone decides about the upgrade button; the two extras merely unlock their
        // checks.
        if (stones >= page->m_nGoodsNeeded)
            uiset::enabled(page->m_pESL4Btn5.get(), true);
        const int extra1 = bagCount(kDegreeExtra1);
        const int extra2 = bagCount(kDegreeExtra2);
        uiset::text(page->m_arrNumLabels[1].get(), number(extra1));
        uiset::text(page->m_arrNumLabels[2].get(), number(extra2));
        enableWhenHeld(page->m_pCheck1.get(), extra1);
        enableWhenHeld(page->m_pCheck2.get(), extra2);
    }
    return 0;
}

// --- page resets ---

void UIEquipStrengLogic::resetPage(int page) {
    // Takes page numbers from 1 to 4; another number changes nothing, and the selection stays too.
    switch (page) {
    case 1:
        resetLayer1();
        break;
    case 2:
        resetLayer2();
        break;
    case 3:
        resetLayer3();
        break;
    case 4:
        resetLayer4();
        break;
    default:
        break;
    }
}

void UIEquipStrengLogic::resetLayer1() {
    // The selection is dropped before the page is looked up, so it is cleared even without a
    // window. The other three resets do the same.
    m_pSelected = nullptr;
    UIEquipStrengthLayer1* page = m_pWindow ? m_pWindow->getLayer1() : nullptr;
    if (!page)
        return;
    emptyIcon(page->m_pESL1Icon1.get());
    uiset::shown(page->getQualityFrame(), false);
    uiset::text(page->m_pESL1Label1.get(), Language::GetText(kEmptyHint));
    uiset::text(page->m_pESL1Label5.get(), "0%");
    uiset::text(page->m_pESL1Label4.get(), "0");
    setTitle(page->m_pESL1Btn1.get(), kPutInTitle);
    uiset::text(page->m_pESL1Label2.get(), "0/0");
    if (page->m_pCountdown)
        page->m_pCountdown->setTime(0);
    // The materials stay visible but grey, as a hint of what the page needs. The figures light
    // them up again.
    showGoods(page->m_pESL1Icon2.get(), kStone, false);
    showGoods(page->m_pESL1Icon3.get(), kCharm, false);
    resetCheck(page->m_pLuckCheck.get());
    // The counts are hidden and not set to 0; showText brings them back when figures arrive.
    uiset::shown(page->m_pESL1NumLabel1.get(), false);
    uiset::shown(page->m_pESL1NumLabel2.get(), false);
    uiset::enabled(page->m_pESL1Btn4.get(), false);
}

void UIEquipStrengLogic::resetLayer2() {
    m_pSelected = nullptr;
    UIEquipStrengthLayer2* page = m_pWindow ? m_pWindow->getLayer2() : nullptr;
    if (!page)
        return;
    emptyIcon(page->m_pESL2Icon1.get());
    uiset::shown(page->getQualityFrame(), false);
    uiset::text(page->m_pESL2Label1.get(), Language::GetText(kEmptyHint));
    uiset::text(page->m_pESL2Label3.get(), "0%");
    uiset::text(page->m_pESL2Label2.get(), "0");
    setTitle(page->m_pESL2Btn1.get(), kPutInTitle);
    showGoods(page->m_pESL2Icon2.get(), kAttributeStone, false);
    uiset::shown(page->m_pESL2NumLabel1.get(), false);
    uiset::enabled(page->m_pESL2Btn3.get(), false);
    // Tags 1 to 8 are the attribute lines, which have no meaning without equipment.
    hideTaggedChildren(page, 8);
}

void UIEquipStrengLogic::resetLayer3() {
    m_pSelected = nullptr;
    UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr;
    if (!page)
        return;
    emptyIcon(page->m_pESL3Icon1.get());
    uiset::shown(page->getQualityFrame(), false);
    uiset::text(page->m_pESL3Label1.get(), Language::GetText(kEmptyHint));
    uiset::text(page->m_pESL3Label3.get(), "0%");
    uiset::text(page->m_pESL3Label2.get(), "0");
    setTitle(page->m_pESL3Btn1.get(), kPutInTitle);
    showGoods(page->m_pESL3Icon2.get(), kAttributeStone, false);
    uiset::shown(page->m_pESL3NumLabel1.get(), false);
    // Hides the locks but leaves their selected state and m_nLocked alone, so the two still agree.
    for (const auto& lock : page->m_arrLocks)
        uiset::shown(lock.get(), false);
    uiset::enabled(page->m_pESL3Btn3.get(), false);
    hideTaggedChildren(page, 16);
}

void UIEquipStrengLogic::resetLayer4() {
    m_pSelected = nullptr;
    UIEquipStrengthLayer4* page = m_pWindow ? m_pWindow->getLayer4() : nullptr;
    if (!page)
        return;
    emptyIcon(page->m_pESL4Icon1.get());
    uiset::shown(page->getQualityFrame(), false);
    uiset::text(page->m_pESL4Label1.get(), Language::GetText(kEmptyHint));
    uiset::text(page->m_pESL4Label3.get(), "0%");
    uiset::text(page->m_pESL4Label2.get(), "0");
    setTitle(page->m_pESL4Btn1.get(), kPutInTitle);
    showGoods(page->m_pESL4Icon2.get(), kDegreeStone, false);
    showGoods(page->m_pESL4Icon3.get(), kDegreeExtra1, false);
    showGoods(page->m_pESL4Icon4.get(), kDegreeExtra2, false);
    for (const auto& label : page->m_arrNumLabels)
        uiset::shown(label.get(), false);
    // Both extras are deselected, so that the next equipment does not start with a material chosen
    // for the last one.
    resetCheck(page->m_pCheck1.get());
    resetCheck(page->m_pCheck2.get());
    uiset::enabled(page->m_pESL4Btn5.get(), false);
}

// --- the server's figures ---

void UIEquipStrengLogic::refreshView(int kind, const Packets::Message& record) {
    // Hands the server's figures to the page they belong to. The kind tells which part of the
    // record is filled, so no other part may be read.
    switch (kind) {
    case Packets::EQUIP_QUERY_STAR_UP:
        setHaveUIEquipStrengthLayer1(record.m_starUp);
        break;
    case Packets::EQUIP_QUERY_PROPERTY_COST:
        // Both attribute pages use this kind, so the page on show decides. If the player has moved
        // to page 1 or 4 meanwhile, the answer is dropped.
        if (m_nShownPage == 2)
            setHaveUIEquipStrengthLayer2(record.m_cost);
        else if (m_nShownPage == 3)
            setHaveUIEquipStrengthLayer3(record.m_cost);
        break;
    case Packets::EQUIP_QUERY_GRADE_UP:
        setHaveUIEquipStrengthLayer4(record.m_gradeUp);
        break;
    default:
        break;
    }
}

void UIEquipStrengLogic::setHaveUIEquipStrengthLayer1(const Packets::Message::StarUp& figures) {
    UIEquipStrengthLayer1* page = m_pWindow ? m_pWindow->getLayer1() : nullptr;
    // An answer can arrive after the equipment was taken out; the page then keeps its empty state.
    if (!m_pSelected || !page)
        return;
    // Stored on the page because the purchase refresh compares against it later without a new
    // query.
    page->m_nStonesNeeded = figures.m_nNeed1001;
    if (page->m_pCountdown)
        page->m_pCountdown->setTime(figures.m_dUnused / 1000);
    showQuality(page->getQualityFrame(), m_pSelected.get());
    uiset::text(page->m_pESL1Label2.get(), number(figures.m_nShenTong) + "/" + number(figures.m_nShenTongUp));
    showGoods(page->m_pESL1Icon1.get(), m_pSelected->getId(), true);
    const int stones = bagCount(kStone);
    uiset::enabled(page->m_pESL1Btn4.get(), stones >= page->m_nStonesNeeded);
    uiset::showText(page->m_pESL1NumLabel1.get(), number(stones));
    const int charms = bagCount(kCharm);
    CheckButton* luck = page->m_pLuckCheck.get();
    // This must come before the odds: without a charm the check is deselected, so that the luck
    // bonus is not added below.
    if (luck && charms < 1) {
        luck->setEnabled(false);
        luck->setSelected(false);
    } else {
        enableWhenHeld(luck, charms);
    }
    uiset::showText(page->m_pESL1NumLabel2.get(), number(charms));
    // The odds come in hundredths of a percent and the division drops the rest: 4550 gives 45. The
    // luck bonus is added after that, and the label is capped at 100%.
    const int odds = figures.m_nOdds / 100 + (isSelected(luck) ? UIEquipStrengthLayer1::kLuckBonus : 0);
    uiset::text(page->m_pESL1Label5.get(), percent(std::min(odds, 100)));
    uiset::text(page->m_pESL1Label1.get(), neededLine(kStonesNeeded, page->m_nStonesNeeded));
    uiset::text(page->m_pESL1Label4.get(), number(figures.m_nCopper));
    setTitle(page->m_pESL1Btn1.get(), kTakeOutTitle);
    uiset::text(page->m_pESL1Label6.get(),
                Language::GetText(kStarLevel, "%d", static_cast<int>(figures.m_nStar)));
    showGoods(page->m_pESL1Icon2.get(), kStone, true);
    showGoods(page->m_pESL1Icon3.get(), kCharm, true);
    // Shown explicitly, as lighting a picture does not make a hidden sprite visible.
    uiset::shown(page->m_pESL1Icon2.get(), true);
    uiset::shown(page->m_pESL1Icon3.get(), true);
}

void UIEquipStrengLogic::setHaveUIEquipStrengthLayer2(const Packets::Message::PropertyCost& figures) {
    UIEquipStrengthLayer2* page = m_pWindow ? m_pWindow->getLayer2() : nullptr;
    if (!m_pSelected || !page)
        return;
    // Kept for refreshLayer2MaterialNum, which decides about the button after a purchase.
    page->m_nGoodsNeeded = figures.m_nNeed1003;
    showQuality(page->getQualityFrame(), m_pSelected.get());
    showGoods(page->m_pESL2Icon1.get(), m_pSelected->getId(), true);
    uiset::text(page->m_pESL2Label1.get(), neededLine(kAttributeStonesNeeded, page->m_nGoodsNeeded));
    uiset::text(page->m_pESL2Label3.get(), percent(figures.m_nOdds / 100));
    uiset::text(page->m_pESL2Label2.get(), number(figures.m_nValue));
    setTitle(page->m_pESL2Btn1.get(), kTakeOutTitle);
    showGoods(page->m_pESL2Icon2.get(), kAttributeStone, true);
    const int count = bagCount(kAttributeStone);
    uiset::showText(page->m_pESL2NumLabel1.get(), number(count));
    // Sets the button both ways, since a re-roll may have used up the stones since the last
    // answer.
    uiset::enabled(page->m_pESL2Btn3.get(), count >= page->m_nGoodsNeeded);
}

void UIEquipStrengLogic::setHaveUIEquipStrengthLayer3(const Packets::Message::PropertyCost& figures) {
    UIEquipStrengthLayer3* page = m_pWindow ? m_pWindow->getLayer3() : nullptr;
    if (!m_pSelected || !page)
        return;
    // This is the price with no line locked. It has to be stored before refUseMaterial runs, which
    // doubles it per lock and sets both the cost label and the reset button.
    page->m_nBaseCost = figures.m_nNeed1003;
    showQuality(page->getQualityFrame(), m_pSelected.get());
    showGoods(page->m_pESL3Icon1.get(), m_pSelected->getId(), true);
    refUseMaterial();
    uiset::text(page->m_pESL3Label3.get(), percent(figures.m_nOdds / 100));
    uiset::text(page->m_pESL3Label2.get(), number(figures.m_nValue));
    setTitle(page->m_pESL3Btn1.get(), kTakeOutTitle);
    showGoods(page->m_pESL3Icon2.get(), kAttributeStone, true);
    uiset::showText(page->m_pESL3NumLabel1.get(), number(bagCount(kAttributeStone)));
}

void UIEquipStrengLogic::setHaveUIEquipStrengthLayer4(const Packets::Message::GradeUp& figures) {
    UIEquipStrengthLayer4* page = m_pWindow ? m_pWindow->getLayer4() : nullptr;
    if (!m_pSelected || !page)
        return;
    page->m_nGoodsNeeded = figures.m_nNeed1004;
    showQuality(page->getQualityFrame(), m_pSelected.get());
    showGoods(page->m_pESL4Icon1.get(), m_pSelected->getId(), true);
    uiset::text(page->m_pESL4Label1.get(), neededLine(kDegreeStonesNeeded, page->m_nGoodsNeeded));
    uiset::text(page->m_pESL4Label3.get(), percent(figures.m_nOdds / 100));
    uiset::text(page->m_pESL4Label2.get(), number(figures.m_nValue));
    setTitle(page->m_pESL4Btn1.get(), kTakeOutTitle);
    showGoods(page->m_pESL4Icon2.get(), kDegreeStone, true);
    showGoods(page->m_pESL4Icon3.get(), kDegreeExtra1, true);
    showGoods(page->m_pESL4Icon4.get(), kDegreeExtra2, true);
    // The order is that of m_arrNumLabels: main stone, then the two extras. The loop and the three
    // checks after it depend on it.
    const std::array<int, 3> counts = {bagCount(kDegreeStone), bagCount(kDegreeExtra1),
                                       bagCount(kDegreeExtra2)};
    for (std::size_t k = 0; k < counts.size(); ++k)
        uiset::showText(page->m_arrNumLabels[k].get(), number(counts[k]));
    uiset::enabled(page->m_pESL4Btn5.get(), counts[0] >= page->m_nGoodsNeeded);
    // One piece of an extra is enough for its check, while the main stone is measured against the
    // needed amount.
    uiset::enabled(page->m_pCheck1.get(), counts[1] >= 1);
    uiset::enabled(page->m_pCheck2.get(), counts[2] >= 1);
}

// Second half of the attribute query: draws the lines of the equipment on page 2 or 3 and then
// asks for the cost. The text is split into groups of numbers, one group per line. The second text
// is just logged.
void UIEquipStrengLogic::setLayerPropery(const std::string& property, const std::string& other) {
    engine::log("setLayerPropery:%s:::%s", property.c_str(), other.c_str());
    if (!m_pWindow)
        return;
    const auto entries = separated::attributeGroups(property);
    if (m_nShownPage == 2) {
        UIEquipStrengthLayer2* page = m_pWindow->getLayer2();
        if (!page)
            return;
        for (int k = 0; k < UIEquipStrengthLayer2::kLines; ++k) {
            uiset::shown(page->m_arrNames[k].get(), false);
            uiset::shown(page->m_arrValues[k].get(), false);
        }
        // Counts the groups received, not the lines drawn, because the lock text needs an entry
        // for each of them.
        page->m_nLines = static_cast<int>(entries.size());
        for (std::size_t k = 0; k < std::min(entries.size(), kShownEntries); ++k) {
            // A group needs at least four numbers to be drawn. The first is the attribute, the
            // second its value; page 3 also shows the third.
            if (entries[k].size() < 4)
                continue;
            uiset::showText(page->m_arrNames[k].get(), LanguageEx::GetItemAttributeName(entries[k][0]));
            uiset::showText(page->m_arrValues[k].get(), number(entries[k][1]));
        }
    } else if (UIEquipStrengthLayer3* page = m_pWindow->getLayer3()) {
        // Also sets how many lines may be locked: at most one fewer than this.
        page->m_nLines = static_cast<int>(entries.size());
        for (std::size_t k = 0; k < std::min(entries.size(), kShownEntries); ++k) {
            if (entries[k].size() < 4)
                continue;
            uiset::showText(page->m_arrNames[k].get(), LanguageEx::GetItemAttributeName(entries[k][0]));
            uiset::showText(page->m_arrValues[k].get(), number(entries[k][1]));
            // initEquipStreng and resetLayer3 hid the locks, so a lock appears just for a line
            // that exists.
            uiset::shown(page->m_arrLocks[k].get(), true);
            uiset::shown(page->m_arrCompanions[k].get(), true);
            uiset::showText(page->m_arrThirds[k].get(), number(entries[k][2]));
        }
    }
    // The cost comes after the lines, since on page 3 the lock count it is combined with refers to
    // them.
    getStrengthInfo(Packets::EQUIP_QUERY_PROPERTY_COST);
}

void UIEquipStrengLogic::equipDegreePromoteCallback(int result) {
    // After a success the goods are fetched again, so that the page shows the new quality and not
    // that of an old object. The figures are asked for whatever the result.
    if (result == 1)
        selectCell(m_nSelectedCell);
    getStrengthInfo(Packets::EQUIP_QUERY_GRADE_UP);
}

void UIEquipStrengLogic::setUIEquipStrengthLayer1Luck() {
    // Fetches the goods anew before asking for the star-up figures, which redraw counts, odds and
    // star level.
    selectCell(m_nSelectedCell);
    getStrengthInfo(Packets::EQUIP_QUERY_STAR_UP);
}

void UIEquipStrengLogic::setEquipStrengthPopup(Events::EventInfo& info) {
    if (!m_pWindow)
        return;
    // The popup compares attributes, so it opens only while one of the two attribute pages is
    // visible.
    const bool attributePage = (m_pWindow->getLayer2() && m_pWindow->getLayer2()->isVisible()) ||
                               (m_pWindow->getLayer3() && m_pWindow->getLayer3()->isVisible());
    if (!attributePage)
        return;
    UIEquipStrengthPopup1* popup = UIEquipStrengthPopup1::openOver(m_pWindow, kOverlayZOrder);
    if (!popup)
        return;
    popup->centerToParentWindow();
    // Everything is hidden first; the loop below then shows just the lines that the texts contain.
    popup->hideLines();
    const Events::EVENTPARAM* payload = info.executeParam;
    for (bool after : {false, true}) {
        // Slot 2 of the payload holds the attributes before the change, slot 3 those after it. The
        // cast is unchecked, so the sender must put engine::String objects there. A side without a
        // text stays hidden.
        auto* text = payload ? static_cast<engine::String*>(payload->pParam[after ? 3 : 2]) : nullptr;
        if (!text)
            continue;
        const auto entries = separated::attributeGroups(text->getString());
        for (std::size_t k = 0; k < std::min(entries.size(), kShownEntries); ++k) {
            const std::vector<int>& entry = entries[k];
            const UIEquipStrengthPopup1::Placement* at =
                UIEquipStrengthPopup1::placement(after, static_cast<int>(k));
            // Two numbers are enough for a line here, as the third has its own test below. A line
            // without a place in the popup is passed over.
            if (entry.size() < 2 || !at)
                continue;
            uiset::showText(popup->getLabel(at->name), LanguageEx::GetItemAttributeName(entry[0]));
            uiset::showText(popup->getLabel(at->value), number(entry[1]));
            uiset::shown(popup->getLabel(at->companion), true);
            if (entry.size() >= 3)
                uiset::showText(popup->getLabel(at->third), number(entry[2]));
        }
    }
}

void UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthPopupBtn1(engine::Ref*, engine::ControlEvent) {
    logPress("EquipStrengthPopupBtn1");
    // The choice concerns the equipment selected now; with none selected nothing is sent.
    sendPropertyChoice(m_pSelected.get(), 0);
}

void UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthPopupBtn2(engine::Ref*, engine::ControlEvent) {
    logPress("EquipStrengthPopupBtn2");
    sendPropertyChoice(m_pSelected.get(), 1);
}

void UIEquipStrengLogic::upgradeEffect() {
    // Plays the upgrade particle over the window, at the place of the window's mark.
    if (!m_pWindow)
        return;
    engine::Node* effect = ParticleManager::getInstance()->getParticle(kUpgradeParticle);
    // The window is given the result even when it is null, so it does not go on holding an earlier
    // effect.
    m_pWindow->setEffect(effect);
    if (!effect)
        return;
    // A particle that already has a parent is not added or moved again. The mark's position is
    // added to the particle's own, so repeating this would shift it further with each upgrade.
    if (!effect->getParent()) {
        m_pWindow->addChild(effect, kOverlayZOrder);
        if (engine::Node* mark = m_pWindow->getParticleMark())
            effect->setPosition(effect->getPosition() + mark->getPosition());
    }
    UIManager::getInstance()->addUI(m_pWindow, effect);
    // Restarts the particle, which is needed when the same one is used again after it has run out.
    Utils::resetParticleSystem(effect);
}
