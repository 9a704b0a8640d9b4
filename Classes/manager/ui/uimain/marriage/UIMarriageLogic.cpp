/*
 * Drives the marriage windows: flower gifts, proposal and wedding, the couple window, the jade
 * exchange and divorce. init builds one kind of window hidden, and an open method fills and shows
 * it from a server message or a tip. Button handlers send a packet and mostly end in releaseUI,
 * which drops every window. The windows share m_nTargetID and m_nJadeID, set on opening or on
 * picking a jade and zeroed by releaseUI, so a handler must send before it releases. Item tips
 * take a longer way: a request, a registration, then onEvent.
 */
#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/Marriage/MarriageRequests.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/item/ItemPacket.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "data/tip/BaseTipItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/itemInfo/GoodsLookUpRequest.h"
#include "manager/ui/uimain/marriage/UICouples.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJade.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJadeTips.h"
#include "manager/ui/uimain/marriage/UICouplesDivorce.h"
#include "manager/ui/uimain/marriage/UICouplesFlower.h"
#include "manager/ui/uimain/marriage/UICouplesMarry.h"
#include "manager/ui/uimain/marriage/UICouplesPropose.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/marriage/UIMarriageLogic";
constexpr const char* kFlowerLayout = "20130603/Files/Couples/UICouplesFlower.ccbi";
constexpr const char* kCouplesLayout = "20130603/Files/Couples/UICouples.ccbi";
constexpr const char* kDivorceLayout = "20130603/Files/Couples/UICouplesDivorce.ccbi";
constexpr const char* kChangeJadeLayout = "20130603/Files/Couples/UICouplesChangeJade.ccbi";
constexpr const char* kJadeTipsLayout = "20130603/Files/Couples/UICouplesChangeJadeTips.ccbi";
constexpr const char* kProposeLayout = "20130603/Files/Couples/UICouplesPropose.ccbi";
constexpr const char* kMarryLayout = "20130603/Files/Couples/UICouplesMarry.ccbi";
// First integer of the registration made for bag presses in onTraceItemChange.
constexpr int kFlowerRegistration = 1;
// Used for the preview on the flower window alone; the favour reported after a gift comes from the
// server's message.
constexpr int kFavourPerFlower = 3;
// These two serve as the byte sent to the server and as the Integer that the divorce request box
// hands back.
constexpr int kAnswerYes = 1;
constexpr int kAnswerNo = 0;
// Picks the refusal text for this one reason; other reasons share the general text.
constexpr int kReasonTaken = 1;
constexpr int kDivorceByRequest = 0;
constexpr int kDivorceAlone = 1;
// The couple window's figures: the own one faces the partner's, both seated
// a fifth of their height down on their pictures.
constexpr int kOwnFacing = 2;
constexpr int kPartnerFacing = 6;
constexpr float kFigureDrop = -0.2f;
// In this state the partner's figure is drawn in the couple window; other states remove it.
constexpr int kPartnerShown = 2;
// Item cells show goods (kind 0) or skills (kind 1); id -1 leaves one empty.
constexpr int kGoodsCell = 0;
constexpr int kSkillCell = 1;
constexpr int kEmptyCell = -1;
constexpr int kEquipmentKind = 2;
// The jade's equip point, and the number the server knows it by.
constexpr int kJadePoint = 15;
constexpr int kJadePointAsked = 16;
// The tips the cells raise, and what the item tips' first integer says.
constexpr int kItemTipEvent = 198;
constexpr int kEquipTipEvent = 199;
constexpr int kSkillTipEvent = 200;
// The comparing tip is chosen when details of the piece worn at the same point are at hand.
constexpr int kTipSingle = 1;
constexpr int kTipCompared = 6;

// The texts of the feature, by when they show.
struct MarriageTexts {
    int flowersGiven;
    int flowersReceived;
    int refusedTaken;
    int refused;
    int divorced;
    int notDivorced;
    int partnerAsksDivorce;
    int divorceAlone;
};
// Filled by position, so a new field needs its id at the same place in this list. The ids are not
// one run: the last jumps from 100154 to 100164.
constexpr MarriageTexts kTexts{100148, 100149, 100150, 100151, 100152, 100153, 100154, 100164};

// Runs a body and turns an exception into an assert report, so none escapes into the engine's
// callbacks. A return inside the body leaves just the body: code after guarded still runs, and
// handlers rely on this to close their windows even when sending failed.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        // __LINE__ is the line of this helper for every caller, so the function name is what tells
        // the reports apart.
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

// Takes a named packet by reference because SendPacket wants its address; the packet lives on the
// caller's stack.
template <class M> void send(M& message) {
    SocketOutputStream::SendPacket(&message);
}

void setNumber(engine::LabelTTF* label, int value) {
    uiset::text(label, std::to_string(value));
}

// Accepts null, so callers can pass a getter's result straight in, even if the layout lacks the
// node.
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void setHead(engine::Sprite* picture, int headId) {
    if (!picture)
        return;
    Utils::setTexture2DByPlayerHeadID(picture, headId);
    picture->setVisible(true);
}

// The box gets no target and no handlers, so closing it calls nothing back.
void showOneButtonBox(const std::string& text) {
    UITips1::createAndShowInGameScene(text, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Hides the window off the stack, takes it from its parent and drops it.
template <class W> void dropWindow(engine::RefPtr<W>& slot, bool evenWithoutParent = false) {
    W* window = slot.get();
    if (!window)
        return;
    if (window->getParent()) {
        // Hidden while still attached; the slot's reference then keeps the window alive through
        // removeFromParent.
        window->setIsClickAndVisible(false, true);
        window->removeFromParent();
    } else if (!evenWithoutParent) {
        // Without a parent the window stays in its slot, unless the caller asked to drop it
        // anyway.
        return;
    }
    slot.reset();
}

// Unlike dropWindow, this lets go of a figure with no parent too, and an empty slot is fine.
template <class F> void dropFigure(engine::RefPtr<F>& figure) {
    if (figure && figure->getParent())
        figure->removeFromParent();
    figure.reset();
}

// Gives a borrowed record that belongs to the bag, or null when the store, the bag or the position
// is empty.
BaseGoods* bagRecord(int bagPosition) {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    return bag ? bag->objectForKeyAs<BaseGoods>(bagPosition) : nullptr;
}

// The bag position travels as the cell's user object; -1 stands for no cell or no such object.
int positionOf(const UIItemActionClick* cell) {
    auto* position = cell ? dynamic_cast<engine::Integer*>(cell->m_pUserObject.get()) : nullptr;
    return position ? position->getValue() : -1;
}

// Asks for both the use flag and the user object, because positionOf can say nothing useful
// without the latter.
bool isFilled(const UIItemActionClick* cell) {
    return cell && cell->m_bIsUse && cell->m_pUserObject;
}

} // namespace

// Builds no window; init(type) does that for one kind at a time.
UIMarriageLogic* UIMarriageLogic::createUIMarriageLogic() {
    return engine::createRefWith<UIMarriageLogic>(engine::noInit);
}

// Windows go first, then all registrations made for this object, so that no later event calls a
// destroyed logic.
UIMarriageLogic::~UIMarriageLogic() {
    releaseUI();
    Events::EventInterface::DelCallbackEventByObject(this);
}

// The cast catches a layout that failed to load and one whose root is another class. Both are
// logged and give null. The logic is set before the window is handed out, so its buttons have a
// receiver from the start.
template <class W> W* UIMarriageLogic::loadWindow(const char* layout) {
    auto* window = dynamic_cast<W*>(CCBLoader::GetMe()->GetNode(layout, this));
    if (!window) {
        engine::logAt(engine::LogLevel::Warning, "couples layout %s did not load", layout);
        return nullptr;
    }
    window->setUIMarriageLogic(this);
    return window;
}

// The range check relies on Flower being the first and JadeTips the last of the window types.
// False means a type out of range; true does not promise a window, since the HUD or a layout may
// be absent, and so the open methods test their window.
bool UIMarriageLogic::init(int type) {
    if (type < UICouplesType_Flower || type > UICouplesType_JadeTips)
        return false;
    guarded("init", [&] {
        registerEvent();
        UIMain_0316* hud = UIMain_0316::getInstance();
        if (!hud)
            return;
        // Made hidden over its parent's centre; the open operation shows it.
        auto place = [&](auto& slot, const char* layout, engine::Node* parent, bool throughManager) {
            using W = std::remove_pointer_t<decltype(slot.get())>;
            // A window already held is kept, so calling init twice for one type does not build a
            // second.
            if (slot)
                return;
            W* window = loadWindow<W>(layout);
            if (!window)
                return;
            slot = window;
            if (throughManager)
                UIManager::getInstance()->addUI(parent, window);
            else
                parent->addChild(window);
            window->centerToParentWindow();
            window->setIsClickAndVisible(false, true);
        };
        switch (type) {
        case UICouplesType_Flower:
            place(m_pUICouplesFlower, kFlowerLayout, hud, false);
            break;
        case UICouplesType_Couples:
            place(m_pUICouples, kCouplesLayout, hud, false);
            // The divorce window is a child of the couple window, so it is built just when that
            // one exists.
            if (m_pUICouples)
                place(m_pUICouplesDivorce, kDivorceLayout, m_pUICouples.get(), true);
            break;
        case UICouplesType_ChangeJade:
            place(m_pUICouplesChangeJade, kChangeJadeLayout, hud, false);
            break;
        case UICouplesType_Propose:
            place(m_pUICouplesPropose, kProposeLayout, hud, false);
            break;
        case UICouplesType_Marry:
            place(m_pUICouplesMarry, kMarryLayout, hud, false);
            break;
        case UICouplesType_JadeTips:
            if (!m_pUICouplesChangeJadeTips) {
                if (UICouplesChangeJadeTips* list = loadWindow<UICouplesChangeJadeTips>(kJadeTipsLayout)) {
                    // The cells are made before the window is held or added, so openChJadeTips_UI
                    // finds them ready.
                    list->createScrollChilds();
                    m_pUICouplesChangeJadeTips = list;
                    UIManager::getInstance()->addUI(hud, list);
                    list->centerToParentWindow();
                    list->setIsClickAndVisible(false, true);
                }
            }
            break;
        default:
            break;
        }
    });
    return true;
}

// Forgets the state shared between the windows without touching the windows. With m_nJadeModel at
// 0, a following proposal lists every bag jade whose f_avatar_id is above 0.
void UIMarriageLogic::clearData() {
    m_nFlowerCount = 0;
    m_nTargetID = 0;
    m_nJadeID = 0;
    m_nJadeModel = 0;
    m_nClickedItemID = 0;
    dropFigure(m_pMyPlayer);
    dropFigure(m_pOtherPlayer);
}

// The common way out of every marriage window. It zeroes the target and jade ids first, so a
// handler that sends them has to do so before calling this.
void UIMarriageLogic::releaseUI() {
    guarded("releaseUI", [&] {
        clearData();
        // Bag presses would still be taken (and the bag's own action skipped)
        // with no flower window to put them in: a close-all ends the listening too.
        stopBagListening();
        dropWindow(m_pUICouplesFlower);
        // Stacked over the couple window on the next frame: until then it has
        // no parent, and kept it would go over a couple window already gone.
        dropWindow(m_pUICouplesDivorce, true);
        dropWindow(m_pUICouples);
        dropWindow(m_pUICouplesChangeJade);
        dropWindow(m_pUICouplesChangeJadeTips, true);
        dropWindow(m_pUICouplesMarry);
        dropWindow(m_pUICouplesPropose);
        // Comes last, when the windows that draw from the sheet have been let go.
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    });
}

// ---- flowers ----

void UIMarriageLogic::onTraceItemChange(bool on) {
    guarded("onTraceItemChange", [&] {
        if (on) {
            Events::EVENTPARAM registration;
            registration.nParam1[0] = kFlowerRegistration;
            Events::EventInterface::PushCallbackEvent(
                Events::CE_CLICKPACKITEM, this,
                static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onClickPackageItem), &registration);
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_OPEN);
            return;
        }
        stopBagListening();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
    });
}

void UIMarriageLogic::stopBagListening() {
    // Only the own registration: other windows (the trade) listen to bag presses too.
    Events::EventInterface::DelCallbackEventByMemberFunc(
        Events::CE_CLICKPACKITEM, this, static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onClickPackageItem));
}

// Both tests must hold: the kind, and an id from kFirstFlower to kLastFlower with both ends
// included.
bool UIMarriageLogic::IsFlower(int goodsId, int kind) {
    return kind == kFlowerKind && goodsId >= kFirstFlower && goodsId <= kLastFlower;
}

// Compares bag positions and not goods ids, so two stacks of the same flower can both be chosen,
// but one stack cannot be chosen twice.
bool UIMarriageLogic::IsSelectedItem(int bagPosition) const {
    for (int i = 0; i < static_cast<int>(UICouplesFlower::kFlowerCells); ++i)
        if (isFilled(flowerCell(i)) && positionOf(flowerCell(i)) == bagPosition)
            return true;
    return false;
}

// Null without a flower window or cell; the callers test it directly or through isFilled.
UIItemActionClick* UIMarriageLogic::flowerCell(int i) const {
    return m_pUICouplesFlower ? m_pUICouplesFlower->getFlowerCells(static_cast<std::size_t>(i)) : nullptr;
}

// Puts the whole stack in the cell, with its count read from the bag now. The Integer carries the
// bag position, which putAwayFlower and the gift packet read back. False means there was no cell
// or no stack at that position.
bool UIMarriageLogic::fillFlowerCell(UIItemActionClick* cell, int bagPosition) {
    BaseGoods* stack = bagRecord(bagPosition);
    if (!cell || !stack)
        return false;
    cell->initView(stack->getId(), stack->getCount(), this,
                   static_cast<UIItemActionClick::SelCallFuncO>(&UIMarriageLogic::putAwayFlower),
                   engine::Integer::create(bagPosition), 0);
    return true;
}

// Takes a press when the flower window is visible, the stack is a known flower and it is not
// chosen already. Returns 1 whether or not the press was taken.
int UIMarriageLogic::onClickPackageItem(Events::EventInfo& info) {
    guarded("onClickPackageItem", [&] {
        if (!m_pUICouplesFlower || !m_pUICouplesFlower->isVisible() || !info.executeParam)
            return;
        const int position = info.executeParam->nParam1[0];
        BaseGoods* stack = bagRecord(position);
        DBManager* db = DBManager::getInstance();
        if (!stack || !db)
            return;
        engine::RefPtr<GoodsItem> model(GoodsItem::createGoods());
        if (!db->queryGood(stack->getId(), model.get()) || !IsFlower(stack->getId(), model->f_kind))
            return;
        if (IsSelectedItem(position))
            return;
        for (int i = 0; i < static_cast<int>(UICouplesFlower::kFlowerCells); ++i) {
            UIItemActionClick* cell = flowerCell(i);
            if (!cell || isFilled(cell))
                continue;
            // The total grows just when the cell was really filled, which keeps it equal to the
            // sum of the cells.
            if (fillFlowerCell(cell, position))
                changeFlowerCount(stack->getCount());
            // Stops at the first free cell; with all five filled the loop runs out and the press
            // changes nothing.
            return;
        }
    });
    return 1;
}

// A delta of 0 just rewrites the labels. With 12 flowers the second label shows 12 * 3 = 36. The
// total is held at 0 or above.
void UIMarriageLogic::changeFlowerCount(int delta) {
    m_nFlowerCount += delta;
    if (m_nFlowerCount < 0)
        m_nFlowerCount = 0;
    if (!m_pUICouplesFlower)
        return;
    setNumber(m_pUICouplesFlower->getUICouplesFlowerTxt01(), m_nFlowerCount);
    setNumber(m_pUICouplesFlower->getUICouplesFlowerTxt02(), m_nFlowerCount * kFavourPerFlower);
}

// Called by a pressed flower cell with its bag position. It empties the matching cell and closes
// the gap, so the next flower goes in at the end.
void UIMarriageLogic::putAwayFlower(engine::Ref* userObject) {
    guarded("putAwayFlower", [&] {
        auto* pressed = dynamic_cast<engine::Integer*>(userObject);
        if (!pressed || !m_pUICouplesFlower)
            return;
        const int cells = static_cast<int>(UICouplesFlower::kFlowerCells);
        for (int i = 0; i < cells; ++i) {
            UIItemActionClick* cell = flowerCell(i);
            if (!isFilled(cell) || positionOf(cell) != pressed->getValue())
                continue;
            // Read before the clear, while the cell still knows its number.
            changeFlowerCount(-cell->m_nItemNum);
            cell->clear();
            break;
        }
        // The filled cells stay a prefix of the five.
        for (int i = 0; i + 1 < cells; ++i) {
            UIItemActionClick* cell = flowerCell(i);
            UIItemActionClick* next = flowerCell(i + 1);
            // One pass closes a single gap: with positions 4, 7, 9 filled and 7 taken away, i = 1
            // moves 9 down, and i = 2 finds nothing to move.
            if (!cell || isFilled(cell) || !isFilled(next))
                continue;
            // The position has to be read before the clear empties the neighbour. The total stays
            // as it is, since the stack only changes cells.
            const int position = positionOf(next);
            next->clear();
            fillFlowerCell(cell, position);
        }
    });
}

void UIMarriageLogic::openFlower_UI(const Packets::GCTargetInfoResp* message) {
    guarded("openFlower_UI", [&] {
        UICouplesFlower* window = m_pUICouplesFlower.get();
        if (!message || !window)
            return;
        m_nFlowerCount = 0;
        // Writes the two zeros to the labels, since setting the field alone would leave the old
        // figures on screen.
        changeFlowerCount(0);
        // Kept for the gift packet, which is built when the send button is pressed.
        m_nTargetID = message->m_nPlayerID;
        setHead(window->getUICouplesFlowerPlayerPic01(), message->m_nHeadID);
        uiset::text(window->getUICouplesFlowerTxt03(), message->m_strName);
        setNumber(window->getUICouplesFlowerTxt04(), message->m_nLevel);
        uiset::text(window->getUICouplesFlowerTxt05(), Utils::getFactionName(message->m_nSchool));
        uiset::text(window->getUICouplesFlowerTxt06(), message->m_strGuildName);
        // Cells filled for an earlier target are emptied, in step with the total set to 0 above.
        for (std::size_t i = 0; i < UICouplesFlower::kFlowerCells; ++i)
            if (UIItemActionClick* cell = window->getFlowerCells(i))
                cell->clear();
        window->setIsClickAndVisible(true, true);
        window->rightToParentWindow(false);
    });
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesFlowerCloseBtn(engine::Ref*, engine::ControlEvent) {
    onTraceItemChange(false);
    releaseUI();
}

// Sends the target and the bag positions of the filled cells, not the goods ids.
void UIMarriageLogic::onClickButtonCallBack_UICouplesFlowerBtn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesFlowerBtn01", [&] {
        Packets::CGSFlowerReq gift;
        gift.m_nTargetID = m_nTargetID;
        for (int i = 0; i < static_cast<int>(UICouplesFlower::kFlowerCells); ++i) {
            UIItemActionClick* cell = flowerCell(i);
            if (!isFilled(cell))
                continue;
            // Skipped cells leave no holes: filled cells with positions 4 and 9 go out as the
            // first two entries.
            gift.m_arrCells[gift.m_nCount++] = static_cast<int16_t>(positionOf(cell));
        }
        send(gift);
    });
    // Outside guarded, so the bag and the window close even if building or sending the packet
    // threw.
    onTraceItemChange(false);
    releaseUI();
}

void UIMarriageLogic::sendFlowerResp(const Packets::GCSFlowerResp* message) {
    guarded("sendFlowerResp", [&] {
        // An answer without a sender raises no box.
        if (!message || !message->m_nSender)
            return;
        showOneButtonBox(Language::GetText(kTexts.flowersGiven, "%d%d", static_cast<int>(message->m_nCount),
                                           message->m_nFavor));
    });
}

void UIMarriageLogic::receiveFlowerResp(const FlowerTipItem* item) {
    guarded("receiveFlowerResp", [&] {
        if (!item)
            return;
        showOneButtonBox(Language::GetText(kTexts.flowersReceived, "%s%d%d", item->getPlayerName(),
                                           item->getCount(), item->getFavor()));
    });
}

// ---- proposal and wedding ----

void UIMarriageLogic::openPropose_UI(const Packets::GCTargetInfoResp* message) {
    guarded("openPropose_UI", [&] {
        UICouplesPropose* window = m_pUICouplesPropose.get();
        if (!message || !window)
            return;
        // Kept for the proposal packet that the third button sends.
        m_nTargetID = message->m_nPlayerID;
        setHead(window->getUICouplesProposeL1Playericon01(), message->m_nHeadID);
        uiset::text(window->getUICouplesProposeL1Txt01(), message->m_strName);
        setNumber(window->getUICouplesProposeL1Txt02(), message->m_nLevel);
        uiset::text(window->getUICouplesProposeL1Txt03(), Utils::getFactionName(message->m_nSchool));
        uiset::text(window->getUICouplesProposeL1Txt04(), message->m_strGuildName);
        // No jade is chosen yet, so picture and name stay hidden until setSelectedJade fills them.
        show(window->getUICouplesProposeL1Itemicon01(), false);
        show(window->getUICouplesProposeL1Txt05(), false);
        window->centerToParentWindow();
        window->setIsClickAndVisible(true, true);
        show(window->getUICouplesProposeLayer01(), true);
        show(window->getUICouplesProposeLayer02(), false);
    });
}

// The answering side: here m_nTargetID is the proposer and m_nJadeID the offered jade, and
// sendProposalAnswer returns both to the server.
void UIMarriageLogic::openPropose_UI(const MarriageTipItem* item) {
    guarded("openPropose_UI", [&] {
        UICouplesPropose* window = m_pUICouplesPropose.get();
        if (!item || !window)
            return;
        m_nJadeID = item->getPropID();
        if (UIItemActionClick* jade = window->getUICouplesProposeL2Playericon02()) {
            jade->clear();
            // The count is 0 and its number hidden, as one jade is offered. A press asks for the
            // jade's details and does not open the jade list.
            jade->initView(m_nJadeID, 0, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(
                               &UIMarriageLogic::onClickCallBack_UIItemAction_Jade),
                           engine::Integer::create(m_nJadeID), 0);
            jade->setItemNumVisible(false);
        }
        engine::RefPtr<GoodsItem> model(GoodsItem::createGoods());
        DBManager* db = DBManager::getInstance();
        // A jade the database does not know leaves the name label empty; the proposal can still be
        // answered.
        const bool known = db && db->queryGood(m_nJadeID, model.get());
        uiset::text(window->getUICouplesProposeL2Txt05(), known ? model->f_name : std::string());
        m_nTargetID = item->getPlayerID();
        setHead(window->getUICouplesProposeL2Playericon01(), item->getIcon());
        uiset::text(window->getUICouplesProposeL2Txt01(), item->getPlayerName());
        setNumber(window->getUICouplesProposeL2Txt02(), item->getLevel());
        uiset::text(window->getUICouplesProposeL2Txt03(), Utils::getFactionName(item->getMenPai()));
        uiset::text(window->getUICouplesProposeL2Txt04(), item->getBHName());
        window->centerToParentWindow();
        window->setIsClickAndVisible(true, true);
        show(window->getUICouplesProposeLayer01(), false);
        show(window->getUICouplesProposeLayer02(), true);
    });
}

// Moves the proposal to the left to make room for the jade list on the right. The list is built on
// the first press and refilled on each one.
void UIMarriageLogic::onClickButtonCallBack_UICouplesProposeL1Btn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesProposeL1Btn01", [&] {
        if (m_pUICouplesPropose)
            m_pUICouplesPropose->leftToParentWindow(false);
        if (!m_pUICouplesChangeJadeTips)
            init(UICouplesType_JadeTips);
        openChJadeTips_UI();
        if (UICouplesChangeJadeTips* list = m_pUICouplesChangeJadeTips.get()) {
            list->rightToParentWindow(false);
            list->setIsClickAndVisible(true, true);
        }
    });
}

// The proposal window is gone before the shop answer arrives; that answer is shown by
// UIJadeShopLogic.
void UIMarriageLogic::onClickButtonCallBack_UICouplesProposeL1Btn02(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesProposeL1Btn02", [&] {
        Packets::CGMarriageParShopReq shop;
        send(shop);
    });
    releaseUI();
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesProposeL1Btn03(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesProposeL1Btn03", [&] {
        Packets::CGMarriageAskReq ask;
        // Both ids are copied before releaseUI below sets them to 0.
        ask.m_nTargetID = m_nTargetID;
        ask.m_nGoodsID = m_nJadeID;
        send(ask);
    });
    releaseUI();
}

// Sends the proposer, the jade and the answer byte, then closes. The ids are those stored by the
// tip overload of openPropose_UI.
void UIMarriageLogic::sendProposalAnswer(int answer) {
    guarded("sendProposalAnswer", [&] {
        Packets::CGMarriageProposeReq reply;
        reply.m_nProposerID = m_nTargetID;
        reply.m_nGoodsID = m_nJadeID;
        reply.m_nAnswer = static_cast<uint8_t>(answer);
        send(reply);
    });
    releaseUI();
}

// The first button declines and the second accepts, the reverse of what their numbers might
// suggest.
void UIMarriageLogic::onClickButtonCallBack_UICouplesProposeL2Btn01(engine::Ref*, engine::ControlEvent) {
    sendProposalAnswer(kAnswerNo);
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesProposeL2Btn02(engine::Ref*, engine::ControlEvent) {
    sendProposalAnswer(kAnswerYes);
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesProposeCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIMarriageLogic::openMarry_UI(const Packets::GCMarriageAskResp* message) {
    guarded("openMarry_UI", [&] {
        UICouplesMarry* window = m_pUICouplesMarry.get();
        if (!message || !window)
            return;
        // Outcome 0 is a refusal: a text box with the other player's name replaces the wedding
        // window.
        if (!message->m_nOutcome) {
            const int text = message->m_nReason == kReasonTaken ? kTexts.refusedTaken : kTexts.refused;
            showOneButtonBox(Language::GetText(text, "%s", message->m_strName));
            return;
        }
        const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
        if (!own)
            return;
        setHead(window->getUICMPlayericon01(), own->m_nHeadID);
        uiset::text(window->getUICMPlayerName01(), own->m_strPlayerName);
        setHead(window->getUICMPlayericon02(), message->m_nHeadID);
        uiset::text(window->getUICMPlayerName02(), message->m_strName);
        // The third name label repeats the partner's name.
        uiset::text(window->getUICMPlayerName03(), message->m_strName);
        window->setIsClickAndVisible(true, true);
    });
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesMarryCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesMarryBtn01(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

// ---- the couple window ----

namespace {

// A couple-window figure over its picture: seated, turned, without plates.
void seatFigure(Player* figure, engine::Node* holder, int direction) {
    // Attaching and placing happen just on a change of picture; pose and direction are set on
    // every call. Without a holder the figure is posed but stays off screen.
    if (figure->getParent() != holder && holder) {
        holder->addChild(figure);
        // A figure 200 high is placed at y = -40.
        figure->setPosition(engine::Point(0, kFigureDrop * figure->getContentSize().height));
    }
    figure->setDirection(direction);
    figure->setSit(true);
    figure->hiddenInformation(false);
    figure->setSignVisible(false);
}

// The drawn id and the user object are separate because they can differ: an empty cell is drawn
// from -1 yet carries 0.
void fillCell(UIItemActionClick* cell, int id, int count, int kind, engine::Ref* target,
              UIItemActionClick::SelCallFuncO callback, int userObject) {
    if (!cell)
        return;
    cell->initView(id, count, target, callback, engine::Integer::create(userObject), kind);
    cell->setItemNumVisible(false);
}

// Turns a method of the logic into one of Ref; the target passed with it has to be this logic. The
// overload is settled by the function's own type.
template <class F> UIItemActionClick::SelCallFuncO cellCallback(F function) {
    return static_cast<UIItemActionClick::SelCallFuncO>(function);
}

// The caller picks the fallback for null or another type: 0 where ids start at 1, -1 where 0 is a
// real answer.
int intOf(const engine::Ref* object, int otherwise) {
    auto* value = dynamic_cast<const engine::Integer*>(object);
    return value ? value->getValue() : otherwise;
}

// When the query finds nothing, the model comes back as createGoods made it, so callers still get
// an object. They hold it in a RefPtr.
GoodsItem* goodsModel(int goodsId) {
    GoodsItem* goods = GoodsItem::createGoods();
    if (DBManager* db = DBManager::getInstance())
        db->queryGood(goodsId, goods);
    return goods;
}

// "type,value;type,value;..." on three labels: the first two entries on the
// first two, every later one on the third, so the last one stays there.
void showAttributes(const std::string& list, const std::array<engine::LabelTTF*, 3>& labels) {
    // Emptied first, so a shorter list does not leave lines of an earlier jade behind.
    for (engine::LabelTTF* label : labels)
        uiset::text(label, std::string());
    std::size_t shown = 0;
    for (const std::string& entry : separated::nonEmpty(list, ";")) {
        const std::size_t comma = entry.find(',');
        // An unpaired entry names no attribute.
        if (comma == std::string::npos)
            continue;
        // Splits at the first comma: "3,50" gives type 3 and value "50".
        const int type = decimal::leading(std::string_view(entry).substr(0, comma));
        const std::string value = entry.substr(comma + 1);
        char line[256];
        // Bounded by the buffer: a longer line is cut at 255 characters.
        std::snprintf(line, sizeof line, "%s +%s", LanguageEx::GetItemAttributeName(type).c_str(),
                      value.c_str());
        uiset::text(labels[std::min<std::size_t>(shown, 2)], line);
        // Counts shown entries alone: in "1,50;2;3,7" the "2" is skipped, so "3,7" lands on the
        // second label.
        ++shown;
    }
}

} // namespace

void UIMarriageLogic::openCouples_UI(const Packets::GCMarriageUIResp* message) {
    guarded("openCouples_UI", [&] {
        UICouples* window = m_pUICouples.get();
        if (!message || !window)
            return;
        // The partner's id serves the look-up button, and the jade's id is kept with it.
        m_nTargetID = message->m_nPartnerID;
        m_nJadeID = message->m_nJadeID;
        uiset::text(window->getUICouplesPlayerID01(), message->m_strOwnName);
        uiset::text(window->getUICouplesPlayerID02(), message->m_strPartnerName);
        DataManager* state = DataManager::getInstance();
        NetPlayerData* own = state->m_pNetPlayerData.get();
        if (!own)
            return;
        // Built once and kept until clearData, so another answer for an open window does not make
        // a second own figure.
        if (!m_pMyPlayer) {
            m_pMyPlayer = MyPlayer::createPlayer();
            if (m_pMyPlayer) {
                // Comes before seatFigure, which reads the figure's height to place it.
                m_pMyPlayer->initPlayer(own, state->getPlayerBaseAttribute());
                seatFigure(m_pMyPlayer.get(), window->getUICouplesPlayericon01(), kOwnFacing);
            }
        }
        if (message->m_nPartnerState == kPartnerShown)
            showPartner(message->m_nPartnerID, message->m_strPartnerName, message->m_nPartnerLook,
                        message->m_nPartnerJob);
        else
            dropFigure(m_pOtherPlayer);

        const auto jade = cellCallback(&UIMarriageLogic::onClickCallBack_UIItemAction_Jade);
        const auto skill = cellCallback(&UIMarriageLogic::onClickCallBack_UIItemAction_Skill);
        const auto prop = cellCallback(&UIMarriageLogic::onClickCallBack_UIItemAction_LR);
        // The id serves as the cell's picture and as its user object, so a press passes it to the
        // callback: skills raise the skill tip, the jade and the props ask for item details.
        const struct {
            int id;
            int kind;
            UIItemActionClick::SelCallFuncO callback;
        } firstRow[UICouples::kFirstRow] = {
            {message->m_nJadeID, kGoodsCell, jade},     {message->m_nSkillID_1, kSkillCell, skill},
            {message->m_nSkillID_2, kSkillCell, skill}, {message->m_nPropID_1, kGoodsCell, prop},
            {message->m_nPropID_2, kGoodsCell, prop},
        };
        for (std::size_t i = 0; i < UICouples::kFirstRow; ++i)
            fillCell(window->getFirstRow(i), firstRow[i].id, 1, firstRow[i].kind, this, firstRow[i].callback,
                     firstRow[i].id);
        for (std::size_t i = 0; i < UICouples::kSecondRow; ++i) {
            UIItemActionClick* cell = window->getSecondRow(i);
            // The answer may list fewer skills than there are cells; a place beyond its end counts
            // as 0. With two skills the first two cells show and the rest are hidden.
            const int id = i < message->m_arrCoupleSkills.size() ? message->m_arrCoupleSkills[i] : 0;
            if (id >= 1)
                fillCell(cell, id, 1, kSkillCell, this, skill, id);
            show(cell, id >= 1);
        }
        window->setIsClickAndVisible(true, true);
    });
}

// Fills a temporary card from the four values and gives it to the figure. An existing figure is
// initialised again, so a changed look shows. The look and job numbers are narrowed to one byte.
void UIMarriageLogic::showPartner(int playerId, const std::string& name, int look, int job) {
    UICouples* window = m_pUICouples.get();
    if (!window)
        return;
    if (!m_pOtherPlayer)
        m_pOtherPlayer = OtherPlayer::createPlayer();
    engine::RefPtr<OtherPlayerData> card(OtherPlayerData::create());
    if (!m_pOtherPlayer || !card)
        return;
    card->m_nRoleID = playerId;
    card->m_strName = name;
    card->m_nHeadID = static_cast<uint8_t>(look);
    card->m_nJob = static_cast<uint8_t>(job);
    m_pOtherPlayer->initPlayer(card.get());
    seatFigure(m_pOtherPlayer.get(), window->getUICouplesPlayericon02(), kPartnerFacing);
}

void UIMarriageLogic::updateCouplesState(const Packets::GCMarriageLineResp* message) {
    guarded("updateCouplesState", [&] {
        // A change of the partner's line matters just while the couple window is visible;
        // openCouples_UI reads the state afresh on opening.
        if (!message || !m_pUICouples || !m_pUICouples->isVisible())
            return;
        // Draws the partner on coming online and removes the figure on going offline; names and
        // cells are left alone.
        if (message->m_nOnline)
            showPartner(message->m_nPartnerID, message->m_strPartnerName, message->m_nPartnerLook,
                        message->m_nPartnerJob);
        else
            dropFigure(m_pOtherPlayer);
    });
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesCloseButton(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesBtn01", [&] {
        Packets::CGMarriageParUIReq ask;
        send(ask);
    });
    releaseUI();
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn02(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesBtn02", [&] {
        Packets::CGPlayerAttributeInfo look;
        // The partner's id, stored by openCouples_UI; it has to be read before releaseUI zeroes
        // it.
        look.m_nRoleID = m_nTargetID;
        send(look);
    });
    releaseUI();
}

// Unlike the first two buttons, this one leaves the window open.
void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn03(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesBtn03", [&] {
        Packets::CGMarriageKissReq kiss;
        send(kiss);
    });
}

// Shows the window that init built hidden along with the couple window; nothing is sent until one
// of its own buttons is pressed.
void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn04(engine::Ref*, engine::ControlEvent) {
    if (m_pUICouplesDivorce)
        m_pUICouplesDivorce->setIsClickAndVisible(true, true);
}

// ---- item and skill tips ----

void UIMarriageLogic::onClickCallBack_UIItemAction_Skill(engine::Ref* userObject) {
    // Skills need no server request: the tip event is raised at once with the skill's id.
    guarded("onClickCallBack_UIItemAction_Skill", [&] {
        Events::EVENTPARAM tip;
        tip.nParam1[0] = 1;
        tip.nParam1[1] = intOf(userObject, 0);
        tip.nParam1[2] = -1;
        Events::EventInterface::ExecuteCallbackEvent(kSkillTipEvent, &tip);
    });
}

void UIMarriageLogic::onClickCallBack_UIItemAction_Jade(engine::Ref* userObject) {
    askItemTip(userObject);
}

void UIMarriageLogic::onClickCallBack_UIItemAction_LR(engine::Ref* userObject) {
    askItemTip(userObject);
}

// Starts a look-up for a jade or prop and leaves the rest to onEvent. Unlike the shop's
// lookUpItem, it asks for details whatever the kind of the goods.
void UIMarriageLogic::askItemTip(engine::Ref* userObject) {
    guarded("askItemTip", [&] {
        // One pending tip at a time: the answers carry no request number.
        dropLookUp();
        m_nClickedItemID = intOf(userObject, 0);
        // An empty cell has no tip to show.
        if (m_nClickedItemID < 1)
            return;
        const engine::RefPtr<GoodsItem> goods(goodsModel(m_nClickedItemID));
        // The worn piece is asked for first, so its details can be there for the comparison when
        // the item's own arrive. Its listener is added just when that request went out.
        if (goods_lookup::requestMyWornDetails(*goods))
            listenLookUp(goods_lookup::kEquipLookMyEvent, goods->f_position);
        goods_lookup::requestShopDetails(m_nClickedItemID);
        listenLookUp(goods_lookup::kEquipLookEvent, goods->f_position);
    });
}

// Needs no check for a registration already there, since askItemTip has dropped the earlier pair.
void UIMarriageLogic::listenLookUp(int event, int equipPoint) {
    Events::EVENTPARAM registration;
    registration.nParam1[0] = equipPoint;
    Events::EventInterface::PushCallbackEvent(
        event, this, static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onEvent), &registration);
}

// Removes both listeners by handler, which leaves this logic's bag listener in place.
void UIMarriageLogic::dropLookUp() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onEvent);
    Events::EventInterface::DelCallbackEventByMemberFunc(goods_lookup::kEquipLookMyEvent, this, handler);
    Events::EventInterface::DelCallbackEventByMemberFunc(goods_lookup::kEquipLookEvent, this, handler);
}

int UIMarriageLogic::onEvent(Events::EventInfo& info) {
    constexpr int kEnded = 0;
    constexpr int kKept = 3;
    // Keeping the registration is the default, so a foreign event or an exception does not end the
    // wait.
    int result = kKept;
    guarded("onEvent", [&] {
        // The worn piece's answer shows nothing by itself; its helper decides whether this
        // registration ends.
        if (static_cast<int>(info.eventID) == goods_lookup::kEquipLookMyEvent) {
            result = goods_lookup::myWornAnswerResult(info);
            return;
        }
        if (static_cast<int>(info.eventID) != goods_lookup::kEquipLookEvent)
            return;
        void* answer = info.executeParam ? info.executeParam->pParam[0] : nullptr;
        if (!answer) {
            // The server refused the look-up: nothing to show, the pair ends.
            dropLookUp();
            result = kEnded;
            return;
        }
        if (m_nClickedItemID < 1)
            return;
        showItemTip(answer);
        // Takes the jade list off screen and centres the exchange window again, so the tip is not
        // shown beside them.
        closeSelectJade();
        // Ends the worn-piece listener too, in case its answer never came.
        dropLookUp();
        result = kEnded;
    });
    return result;
}

// Equipment raises one event, with the worn piece for comparison, and other goods raise another.
// The two events read the answer from different places: pParam[1] for equipment, pParam[3] for the
// rest.
void UIMarriageLogic::showItemTip(void* answer) {
    const engine::RefPtr<GoodsItem> goods(goodsModel(m_nClickedItemID));
    Events::EVENTPARAM tip;
    if (goods->f_kind == kEquipmentKind) {
        GoodsData* store = DataManager::getInstance()->getGoodsData();
        BaseGoods* worn =
            store ? store->getEquipPoint(static_cast<ITEM_EQUIPPOINT>(goods->f_position)) : nullptr;
        // Null when nothing is worn at that point or its details are not there; the tip then shows
        // the item alone.
        EquipDynamicInfo* mine = worn ? worn->getEquipDynamicInfo() : nullptr;
        tip.nParam1[0] = mine ? kTipCompared : kTipSingle;
        // Either number marks a jade: 15 and 16 give 1, other points give 0.
        tip.nParam1[3] = goods->f_position == kJadePoint || goods->f_position == kJadePointAsked ? 1 : 0;
        tip.nParam1[4] = 1;
        tip.nParam1[7] = 0;
        tip.pParam[1] = answer;
        tip.pParam[2] = mine;
        tip.pParam[6] = nullptr;
        Events::EventInterface::ExecuteCallbackEvent(kEquipTipEvent, &tip);
        // Without this return an equipment piece would raise the item tip as well.
        return;
    }
    tip.nParam1[0] = kTipSingle;
    tip.nParam1[1] = m_nClickedItemID;
    tip.nParam1[2] = 0;
    tip.nParam1[4] = 0;
    tip.nParam1[5] = -1;
    tip.pParam[3] = answer;
    tip.pParam[6] = nullptr;
    Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &tip);
}

// ---- the jade exchange and the jade list ----

void UIMarriageLogic::openChangeJade_UI(const Packets::GCMarriageParUIResp* message) {
    guarded("openChangeJade_UI", [&] {
        UICouplesChangeJade* window = m_pUICouplesChangeJade.get();
        if (!message || !window)
            return;
        // Starts as the jade now shared by the couple; selectJade_UI replaces it with the picked
        // one.
        m_nJadeID = message->m_nGoodsID;
        if (m_nJadeID > 0)
            m_nJadeModel = engine::RefPtr<GoodsItem>(goodsModel(m_nJadeID))->f_avatar_id;
        if (UIItemActionClick* current = window->getUICCJadeItemicon01())
            fillCell(current, m_nJadeID, 0, kGoodsCell, this,
                     cellCallback(&UIMarriageLogic::onClickCallBack_UIItemAction_Jade), m_nJadeID);
        if (UIItemActionClick* picked = window->getUICCJadeItemicon02()) {
            picked->clear();
            // Drawn empty but with a callback, so a press on the blank cell opens the jade list.
            fillCell(picked, kEmptyCell, 0, kGoodsCell, this,
                     cellCallback(&UIMarriageLogic::onClickCallBack_UIItemAction_CH_Jade), 0);
        }
        showAttributes(message->m_strAttributes, {{window->getUICCJadeTxt01(), window->getUICCJadeTxt02(),
                                                   window->getUICCJadeTxt03()}});
        // Nothing is picked yet, so the label for that case shows in place of the three attribute
        // lines.
        showJadeInfo(false);
        window->centerToParentWindow();
        window->setIsClickAndVisible(true, true);
    });
}

// Txt04 and the three attribute labels are opposites: one call hides the one and shows the others.
void UIMarriageLogic::showJadeInfo(bool shown) {
    UICouplesChangeJade* window = m_pUICouplesChangeJade.get();
    if (!window)
        return;
    show(window->getUICCJadeTxt04(), !shown);
    show(window->getUICCJadeChangeTxt01(), shown);
    show(window->getUICCJadeChangeTxt02(), shown);
    show(window->getUICCJadeChangeTxt03(), shown);
}

void UIMarriageLogic::onClickCallBack_UIItemAction_CH_Jade(engine::Ref*) {
    guarded("onClickCallBack_UIItemAction_CH_Jade", [&] {
        if (m_pUICouplesChangeJade)
            m_pUICouplesChangeJade->leftToParentWindow(false);
        if (!m_pUICouplesChangeJadeTips)
            init(UICouplesType_JadeTips);
        UICouplesChangeJadeTips* list = m_pUICouplesChangeJadeTips.get();
        if (!list)
            return;
        // A list already on screen is not refilled, just put back in its place.
        if (!list->isVisible())
            openChJadeTips_UI();
        list->rightToParentWindow(false);
        list->setIsClickAndVisible(true, true);
    });
}

// Fills the list from the bag, after clearing all cells so that jades used or sold since the last
// time do not linger.
void UIMarriageLogic::openChJadeTips_UI() {
    guarded("openChJadeTips_UI", [&] {
        UICouplesChangeJadeTips* list = m_pUICouplesChangeJadeTips.get();
        if (!list)
            return;
        for (std::size_t i = 0; i < UICouplesChangeJadeTips::kCells; ++i)
            if (UICouplesChangeJadeItem* cell = list->getCell(i)) {
                if (UIItemActionClick* jade = cell->getUICouplesChangeJadeItemicon01())
                    jade->clear();
                show(cell->getUICouplesChangeJadeItemName01(), false);
            }
        GoodsData* store = DataManager::getInstance()->getGoodsData();
        engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
        if (!bag)
            return;
        std::size_t listed = 0;
        for (const auto& entry : bag->entries()) {
            if (listed == UICouplesChangeJadeTips::kCells)
                break;
            auto* stack = dynamic_cast<BaseGoods*>(entry.second);
            if (!stack)
                continue;
            const engine::RefPtr<GoodsItem> goods(goodsModel(stack->getId()));
            // Lists equipment for the jade point whose model number is above the current one: with
            // m_nJadeModel at 3, models 4 and up appear, and an equal one does not.
            if (goods->f_kind != kEquipmentKind || goods->f_position != kJadePoint ||
                goods->f_avatar_id <= m_nJadeModel)
                continue;
            // The counter moves just for jades that pass the filter, so the list has no gaps; it
            // ends when the cells run out.
            UICouplesChangeJadeItem* cell = list->getCell(listed++);
            if (!cell)
                continue;
            if (UIItemActionClick* jade = cell->getUICouplesChangeJadeItemicon01())
                jade->initView(stack->getId(), stack->getCount(), this,
                               cellCallback(&UIMarriageLogic::onClickCallBack_UIItemAction_CH_JadeTips),
                               engine::Integer::create(stack->getId()), kGoodsCell);
            uiset::text(cell->getUICouplesChangeJadeItemName01(), goods->f_name);
            show(cell->getUICouplesChangeJadeItemName01(), true);
        }
    });
}

void UIMarriageLogic::onClickCallBack_UIItemAction_CH_JadeTips(engine::Ref* userObject) {
    // A cell without an Integer gives -1, which setSelectedJade turns away.
    setSelectedJade(intOf(userObject, -1));
}

// One list serves two windows, and the visible one decides. The exchange asks the server about the
// jade and waits for selectJade_UI; the proposal needs no server and shows the choice at once.
void UIMarriageLogic::setSelectedJade(int goodsId) {
    guarded("setSelectedJade", [&] {
        if (goodsId < 0)
            return;
        if (m_pUICouplesChangeJade && m_pUICouplesChangeJade->isVisible()) {
            Packets::CGMarriageJadeReq ask;
            ask.m_nGoodsID = goodsId;
            send(ask);
        }
        UICouplesPropose* window = m_pUICouplesPropose.get();
        if (!window || !window->isVisible())
            return;
        // This is the jade that the proposal packet will offer.
        m_nJadeID = goodsId;
        const engine::RefPtr<GoodsItem> goods(goodsModel(goodsId));
        if (engine::Sprite* picture = window->getUICouplesProposeL1Itemicon01()) {
            Utils::setTexture2DByIconID(picture, goods->f_ico);
            picture->setVisible(true);
        }
        uiset::text(window->getUICouplesProposeL1Txt05(), goods->f_name);
        show(window->getUICouplesProposeL1Txt05(), true);
    });
}

void UIMarriageLogic::selectJade_UI(const Packets::GCMarriageJadeResp* message) {
    guarded("selectJade_UI", [&] {
        UICouplesChangeJade* window = m_pUICouplesChangeJade.get();
        // The exchange window may have been closed while the request was under way; the late
        // answer is then dropped.
        if (!message || !window || !window->isVisible())
            return;
        // The confirm button sends this id. m_nJadeModel is not changed, so the list still
        // compares with the current jade and not with the picked one.
        m_nJadeID = message->m_nGoodsID;
        if (UIItemActionClick* picked = window->getUICCJadeItemicon02()) {
            picked->clear();
            fillCell(picked, m_nJadeID, 0, kGoodsCell, this,
                     cellCallback(&UIMarriageLogic::onClickCallBack_UIItemAction_CH_Jade), 0);
        }
        showAttributes(message->m_strAttributes,
                       {{window->getUICCJadeChangeTxt01(), window->getUICCJadeChangeTxt02(),
                         window->getUICCJadeChangeTxt03()}});
        showJadeInfo(true);
    });
}

// The list is hidden but kept with its cells, so it can open again without loading the layout.
void UIMarriageLogic::closeSelectJade() {
    if (m_pUICouplesChangeJade)
        m_pUICouplesChangeJade->centerToParentWindow();
    if (m_pUICouplesChangeJadeTips)
        m_pUICouplesChangeJadeTips->setIsClickAndVisible(false, true);
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesChangeJadeTipsCloseBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    closeSelectJade();
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesChangeJadeCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIMarriageLogic::onClickButtonCallBack_UICCJadeBtn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICCJadeBtn01", [&] {
        Packets::CGMarriageParShopReq shop;
        send(shop);
    });
    releaseUI();
}

void UIMarriageLogic::onClickButtonCallBack_UICCJadeBtn02(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICCJadeBtn02", [&] {
        Packets::CGMarriageParJadeReq exchange;
        // Copied before releaseUI below clears it.
        exchange.m_nGoodsID = m_nJadeID;
        send(exchange);
    });
    releaseUI();
}

// Brings the jade on the player's own equipment in line with the marriage: without a spouse the
// stored jade is 0.
void UIMarriageLogic::changeJadePosition() {
    guarded("changeJadePosition", [&] {
        DataManager* state = DataManager::getInstance();
        const NetPlayerData* own = state->m_pNetPlayerData.get();
        if (!own)
            return;
        state->updatePlayerJade(own->m_nSpouseID > 0 ? own->m_nJadeID : 0);
        // The look is asked for under the server's number 16, not the local point 15. Without a
        // current player sprite just the stored data changes.
        if (Player* sprite = FightManager::getInstance()->getCurrentPlayer())
            ItemPacket::requestEquipLook(sprite->getID(), kJadePointAsked, 0);
    });
}

// ---- divorce ----

void UIMarriageLogic::onClickButtonCallBack_UICouplesDivorceCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Hides this window alone; the couple window beneath stays open and the button there can show
    // it again.
    if (m_pUICouplesDivorce)
        m_pUICouplesDivorce->setIsClickAndVisible(false, true);
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesDivorceBtn01(engine::Ref*, engine::ControlEvent) {
    sendDivorce(kDivorceByRequest);
}

// Asks for confirmation first. Nothing is sent unless agreeDissMiss is called, and the windows
// stay open meanwhile.
void UIMarriageLogic::onClickButtonCallBack_UICouplesDivorceBtn02(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesDivorceBtn02", [&] {
        UITips2::createAndShowInGameScene(Language::GetText(kTexts.divorceAlone), this,
                                          tipsSelector(&UIMarriageLogic::agreeDissMiss), nullptr,
                                          tipsSelector(&UIMarriageLogic::refuseDissMiss), nullptr);
    });
}

void UIMarriageLogic::agreeDissMiss(engine::Ref*) {
    sendDivorce(kDivorceAlone);
}

void UIMarriageLogic::refuseDissMiss(engine::Ref*) {}

// Sends kind 0 for a divorce put to the partner or 1 for one alone, then closes all marriage
// windows.
void UIMarriageLogic::sendDivorce(int kind) {
    guarded("sendDivorce", [&] {
        Packets::CGMarriageDisReq divorce;
        divorce.m_nValue = static_cast<uint8_t>(kind);
        send(divorce);
    });
    releaseUI();
}

// Needs no marriage window, because the result appears in a box in the game scene: 0 means
// divorced, other values not.
void UIMarriageLogic::openDis_UI(const Packets::GCMarriageDisResp* message) {
    guarded("openDis_UI", [&] {
        if (message)
            showOneButtonBox(
                Language::GetText(message->m_nResult == 0 ? kTexts.divorced : kTexts.notDivorced));
    });
}

// The two buttons carry 1 and 0 as their values, which answerDivorceRequest checks against the
// handler that was called.
void UIMarriageLogic::openDisMiss_UI() {
    guarded("openDisMiss_UI", [&] {
        UITips2::createAndShowInGameScene(
            Language::GetText(kTexts.partnerAsksDivorce), this, tipsSelector(&UIMarriageLogic::agreeDis),
            engine::Integer::create(kAnswerYes), tipsSelector(&UIMarriageLogic::refuseDis),
            engine::Integer::create(kAnswerNo));
    });
}

void UIMarriageLogic::answerDivorceRequest(engine::Ref* object, int answer) {
    guarded("answerDivorceRequest", [&] {
        // The value has to match the button: agreeDis sends just on 1 and refuseDis on 0. A null
        // or foreign object becomes -1, matches neither, and no answer goes out.
        if (intOf(object, -1) != answer)
            return;
        Packets::CGMarriageDisMissReq reply;
        reply.m_nValue = static_cast<uint8_t>(answer);
        send(reply);
    });
}

void UIMarriageLogic::agreeDis(engine::Ref* object) {
    answerDivorceRequest(object, kAnswerYes);
}

void UIMarriageLogic::refuseDis(engine::Ref* object) {
    answerDivorceRequest(object, kAnswerNo);
}
