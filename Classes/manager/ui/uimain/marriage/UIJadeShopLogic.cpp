/*
 * Runs the jade shop from the server's answer to the purchase request. init builds the window
 * hidden, and initJadeShop fills and shows it, building it again if releaseUI has dropped it. A
 * buy press goes through a confirmation box to agreeBuyJade, which sends the goods id. A press on
 * a jade or item sends look-up requests and registers onEvent for the replies, with m_nItemID
 * carrying the pressed id across the wait.
 */
#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"

#include "Packets/Marriage/MarriageRequests.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/itemInfo/GoodsLookUpRequest.h"
#include "manager/ui/uimain/marriage/UICouplesJadeShop.h"

namespace {

// Raised as an event, so the shop needs no pointer to the tip's window.
constexpr int kSkillTipEvent = 200;

// The flag tells a real 0 from a null or a value of another type, since both of those also return
// 0.
int valueOf(engine::Ref* value, bool& present) {
    auto* integer = dynamic_cast<engine::Integer*>(value);
    present = integer != nullptr;
    return integer ? integer->getValue() : 0;
}

} // namespace

UIJadeShopLogic* UIJadeShopLogic::createUIJadeShopLogic() {
    auto* logic = new UIJadeShopLogic;
    if (!logic->init()) {
        delete logic;
        return nullptr;
    }
    // Hands the reference from new to the autorelease pool, so a caller that wants to keep the
    // logic has to retain it.
    logic->autorelease();
    return logic;
}

UIJadeShopLogic::~UIJadeShopLogic() {
    releaseUI();
}

// Succeeds even without a window: m_pWindow then stays null, and initJadeShop tries again when an
// answer arrives.
bool UIJadeShopLogic::init() {
    auto* window =
        dynamic_cast<UICouplesJadeShop*>(CCBLoader::GetMe()->GetNode(UICouplesJadeShop::kLayoutFile, this));
    if (!window)
        return true;
    m_pWindow.reset(window);
    window->createScrollChilds();
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        hud->addChild(window);
    // Set while the window is still hidden, so the logic is in place before a close press can
    // happen.
    window->setUIJadeShopLogic(this);
    window->centerToParentWindow();
    window->setIsClickAndVisible(false, false);
    return true;
}

// The window is built even for a null message; filling and showing need the message.
void UIJadeShopLogic::initJadeShop(const Packets::GCMarriageParShopResp* message) {
    if (!m_pWindow)
        init();
    if (!message)
        return;
    m_vecRows = message->m_rows.m_list;
    if (!m_pWindow)
        return;
    using Callback = UIItemActionClick::SelCallFuncO;
    // The casts turn the logic's methods into methods of Ref. That holds as long as the target
    // handed over with them is this logic.
    const Callback jade = static_cast<Callback>(&UIJadeShopLogic::onClickCallBack_UIItemAction_Jade);
    const Callback skill = static_cast<Callback>(&UIJadeShopLogic::onClickCallBack_UIItemAction_Skill);
    const Callback item = static_cast<Callback>(&UIJadeShopLogic::onClickCallBack_UIItemAction_LR);
    for (int i = 0; i < UICouplesJadeShop::kRows; ++i) {
        UICouplesJade01* row = m_pWindow->getRow(i);
        // Answers can be shorter than the ten rows, and an id of 0 or less marks no offer; such
        // rows are left as they are.
        if (!row || i >= static_cast<int>(m_vecRows.size()) || m_vecRows[i].m_nGoodsID <= 0)
            continue;
        const Row& offer = m_vecRows[i];
        const engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
        DBManager::getInstance()->queryGood(offer.m_nGoodsID, goods.get());
        if (row->getNameLabel())
            row->getNameLabel()->setString(goods->f_name);
        if (row->getPriceLabel())
            row->getPriceLabel()->setString(std::to_string(offer.m_nPrice));
        if (engine::Sprite* currency = row->getCurrency()) {
            Utils::setTextureMoney2DByType(currency, offer.m_nMoneyKind);
            currency->setVisible(true);
        }
        // The row keeps the whole offer, so a buy press needs no index back into m_vecRows.
        row->initView(
            this, static_cast<UICouplesJade01::SelCallFuncO>(&UIJadeShopLogic::onClickCallBack_UIJadeButton),
            CCJadeData::create(offer.m_nGoodsID, goods->f_name, offer.m_nMoneyKind, offer.m_nPrice));
        // Listed in slot order: the jade, the first two shown ids as skills (kind 1), the last two
        // as items (kind 0).
        const struct {
            int id;
            Callback callback;
            int kind;
        } slots[] = {{offer.m_nGoodsID, jade, 0},
                     {offer.m_arrShown[0], skill, 1},
                     {offer.m_arrShown[1], skill, 1},
                     {offer.m_arrShown[2], item, 0},
                     {offer.m_arrShown[3], item, 0}};
        // getSlot counts from 1 and the table from 0, hence k + 1.
        for (int k = 0; k < UICouplesJade01::kSlots; ++k)
            if (UIItemActionClick* slot = row->getSlot(k + 1)) {
                // The id is passed twice: once to draw the cell, once as the Integer that the
                // callback gets back on a press.
                slot->initView(slots[k].id, 1, this, slots[k].callback, engine::Integer::create(slots[k].id),
                               slots[k].kind);
                slot->setItemNumVisible(false);
            }
    }
    m_pWindow->setIsClickAndVisible(true, true);
    m_pWindow->centerToParentWindow();
}

// A window without a parent is left alone and still held. Otherwise m_pWindow keeps it alive until
// it is detached, and the reset lets the next initJadeShop build a new one.
void UIJadeShopLogic::releaseUI() {
    if (!m_pWindow || !m_pWindow->getParent())
        return;
    m_pWindow->setIsClickAndVisible(false, true);
    m_pWindow->removeFromParent();
    m_pWindow.reset();
}

void UIJadeShopLogic::onClickCallBack_UIJadeButton(engine::Ref* value) {
    auto* offer = dynamic_cast<CCJadeData*>(value);
    if (!offer)
        return;
    // Currency 0 has its own text: a jade at 50 in currency 0 uses 100165, and in currency 1 it
    // uses 100166.
    const std::string text = Language::GetText(offer->m_nMoneyKind == 0 ? kBuyText : kOtherBuyText, "%d,%s",
                                               offer->m_nPrice, offer->m_strName);
    UITips2::createAndShowInGameScene(text, this, static_cast<SelTipsHandler>(&UIJadeShopLogic::agreeBuyJade),
                                      engine::Integer::create(offer->m_nId),
                                      static_cast<SelTipsHandler>(&UIJadeShopLogic::refuseBuyJade),
                                      engine::Integer::create(0));
}

// Just the goods id is sent; price and currency were for the confirmation text.
void UIJadeShopLogic::agreeBuyJade(engine::Ref* jadeID) {
    bool present = false;
    const int id = valueOf(jadeID, present);
    if (!present)
        return;
    Packets::CGMarriageBuyReq buy;
    buy.m_nGoodsID = id;
    SocketOutputStream::SendPacket(&buy);
}

// Declining sends nothing, and the shop stays open.
void UIJadeShopLogic::refuseBuyJade(engine::Ref*) {}

void UIJadeShopLogic::onClickCallBack_UIItemAction_Jade(engine::Ref* itemID) {
    lookUpItem(itemID);
}

void UIJadeShopLogic::onClickCallBack_UIItemAction_LR(engine::Ref* itemID) {
    lookUpItem(itemID);
}

void UIJadeShopLogic::lookUpItem(engine::Ref* itemID) {
    bool present = false;
    const int id = valueOf(itemID, present);
    if (!present)
        return;
    // Stored before the requests go out, because onEvent reads it when the reply comes.
    m_nItemID = id;
    const engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
    DBManager::getInstance()->queryGood(id, goods.get());
    // Goods of another kind send no request, so a press on them shows nothing.
    if (goods->f_kind != 2)
        return;
    // Waits for the worn piece's details just when they were really asked for; the shop item's
    // details are asked for either way.
    if (goods_lookup::requestMyWornDetails(*goods))
        listen(goods_lookup::kEquipLookMyEvent, goods->f_position);
    goods_lookup::requestShopDetails(id);
    listen(goods_lookup::kEquipLookEvent, goods->f_position);
}

void UIJadeShopLogic::listen(int event, int position) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIJadeShopLogic::onEvent);
    // A second press before the reply would otherwise register the same handler twice.
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(event, this, handler) > 0)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = position;
    Events::EventInterface::PushCallbackEvent(event, this, handler, &param);
}

void UIJadeShopLogic::onClickCallBack_UIItemAction_Skill(engine::Ref* skillID) {
    bool present = false;
    const int id = valueOf(skillID, present);
    if (!present)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    param.nParam1[1] = id;
    param.nParam1[2] = -1;
    Events::EventInterface::ExecuteCallbackEvent(kSkillTipEvent, &param);
}

// The return value tells the event system what to do with the registration: 3 keeps it and 0 ends
// it, the values UIMarriageLogic names kKept and kEnded.
int UIJadeShopLogic::onEvent(Events::EventInfo& info) {
    if (info.eventID == goods_lookup::kEquipLookMyEvent)
        return goods_lookup::myWornAnswerResult(info);
    if (m_nItemID <= 0)
        return 3;
    UIMainLogic::showGoodsLookUp(m_nItemID, info.executeParam ? info.executeParam->pParam[0] : nullptr);
    return 0;
}

void UIJadeShopLogic::onClickButtonCallBack_UICouplesJadeShopCloseButton(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}
