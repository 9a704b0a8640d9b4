// Page 1 of the character window, the realm: the tier's bars, the bonus
// lines, the meditating figure and the raise section with its costs, the
// optional realm item and its automatic purchase. The raise is checked here
// before it is asked of the server; the answers come back as one-time packet
// listeners that only this logic adds and removes.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Packets/Goods/GCPiGoodsNum.h"
#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/realm/CGRealmUpdate.h"
#include "Packets/realm/CGRealmUpdateVariation.h"
#include "Packets/realm/GCRealmUpdate.h"
#include "Packets/realm/GCRealmUpdateDelay.h"
#include "Packets/realm/GCRealmUpdateVariation.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CheckImages.h"
#include "data/GoodsData.h"
#include "data/item/ItemPacket.h"
#include "data/player/FixRealmData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/VipData.h"
#include "engine/scene/actions/Actions.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute08.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributePages.h"
#include "manager/ui/uimain/realm/UIRealm.h"

using namespace charwin;

namespace {

constexpr const char* kRealmLayout = "20130603/Files/Realm/UIRealm.ccbi";
// The count request always asks for this item.
constexpr int kCountedItem = 70001;
// Sent as the kind of the count request and compared in the answer, so counts asked for by other
// queries are ignored.
constexpr int kCountQuery = 100;
constexpr int kBreakthroughText = 4825;
constexpr int kRaiseText = 7015;
constexpr int kStonesShortMessage = 589;
constexpr int kQiShortMessage = 588;
constexpr int kItemMissingMessage = 590;
constexpr int kItemMissingText = 4818;
constexpr int kBothShortText = 100113;
constexpr int kQiShortText = 100111;
constexpr int kStonesShortText = 100112;
// Added to the success rate while the optional item is chosen, in the same unit as the base rate
// of the realm record.
constexpr int kItemRate = 3000;
constexpr int kExtraVipBonus = 100;
constexpr int kBreakthroughEffect = 118;
constexpr int kBreakthroughDone = 120;
constexpr int kBreakthroughFailed = 119;
constexpr int kRaiseDone = 121;
constexpr float kReopenDelay = 1.0f;
constexpr int kFacingDown = 4;
// Colours the player's true qi while it is below the cost; the normal colour is the one bindRealm
// saved.
constexpr engine::Colour3B kShortColour{255, 0, 0};

// The bonus lines: node index and the bonus they show.
constexpr int kLineBonus[UIRealm::kLines] = {2, 3, 5, 4, 0, 1};

// Gives 0 without a player record, which refreshUIRealmPopup treats as nothing to show.
int realmLevel() {
    NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    return record ? record->m_nRealmID : 0;
}

// The level within its tier, 0 at the tier's last level.
int tierStep(int level) {
    // The second modulo keeps negative levels within 0 to 9: -3 gives -3, then 7, then 7. Level
    // 105 gives 5 and level 110 gives 0.
    return ((level % 10) + 10) % 10;
}

// The realm record of a level, all zero when the row is missing; null only
// when no record could be made.
engine::RefPtr<FixRealmData> realmRecord(int level) {
    engine::RefPtr<FixRealmData> realm(FixRealmData::create());
    if (realm)
        if (DBManager* db = DBManager::getInstance())
            db->queryFixRealm(level, realm.get());
    return realm;
}

std::string realmNames(int level, bool withLevelName) {
    std::string realm;
    std::string levelName;
    if (DBManager* db = DBManager::getInstance())
        db->queryFixRealm(level, realm, levelName);
    return withLevelName ? realm + " " + levelName : realm;
}

std::string ratioText(int value, int total) {
    return std::to_string(value) + "/" + std::to_string(total);
}

// Adding and removing a listener both go through this one expression, so the removal names exactly
// the handler that was registered.
Events::EVENT_EXE realmReply() {
    return static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::realmUpdateCallBack);
}

Events::EVENT_EXE buyReply() {
    return static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::buyCallBack);
}

// Serves the two raise requests, which differ in type but both carry m_nUseItem.
template <class Message> void send(uint8_t useItem) {
    Message packet;
    packet.m_nUseItem = useItem;
    SocketOutputStream::SendPacket(&packet);
}

} // namespace

// Has to run before the other realm methods have anything to work on. The panel starts hidden
// until showRealm.
void UIPlayerAttributeLogic::bindRealm(UIPlayerAttribute* view) {
    m_vecRealmBars.clear();
    // The cast gives null when the layout's root is not a UIRealm. The realm methods test the
    // pointer, so the page is then left out.
    m_pUIRealm = dynamic_cast<UIRealm*>(CCBLoader::GetMe()->GetNode(kRealmLayout, view));
    if (!m_pUIRealm)
        return;
    view->addChild(m_pUIRealm);
    m_pUIRealm->setLogic(this);
    m_pUIRealm->setVisible(false);
    setText(m_pUIRealm->m_pUIRealmXHNumber.get(), "0");
    for (const auto& bar : m_pUIRealm->m_pRealmBar)
        m_vecRealmBars.push_back(bar.get());
    // Has to be read before a refresh can paint the label red; otherwise red would be saved as the
    // normal colour and never go away.
    if (engine::LabelTTF* label = m_pUIRealm->m_pRealmPopupLabel2.get())
        m_colorRealmLabel2 = label->getColor();
}

void UIPlayerAttributeLogic::showRealm() {
    setShown(m_pUIRealm, true);
    refreshUIRealm();
}

void UIPlayerAttributeLogic::hideRealm() {
    setShown(m_pUIRealm, false);
}

// Fills the page from the player record and ends by asking for the item count. The raise section
// is not filled here: the answer reaches refrshUIGoodsNum, which calls refreshUIRealmPopup.
void UIPlayerAttributeLogic::refreshUIRealm() {
    UIRealm* panel = m_pUIRealm;
    DataManager* state = DataManager::getInstance();
    NetPlayerData* record = state->m_pNetPlayerData.get();
    if (!panel || !record)
        return;
    const int level = record->m_nRealmID;
    // Level 110 gives step 0, the tier's last level, and sets m_nTierFull. That flag picks the
    // button's caption and, in realmUpdate, whether a breakthrough or an ordinary raise is sent.
    const int step = tierStep(level);
    // 1. The raise button.
    m_nTierFull = step == 0 ? 1 : 0;
    if (CCSpriteButton* button = panel->m_pRealmBtn.get()) {
        // Whether the button can be pressed comes from the player record; the tier decides only
        // its caption.
        button->setEnabled(record->m_bRealmAdvance);
        button->setTitleForState(Language::GetText(m_nTierFull ? kBreakthroughText : kRaiseText),
                                 engine::kControlStateNormal);
    }
    // 2. The player in meditation, made once per window.
    engine::Node* avatar = panel->m_pRealmAvatar.get();
    // Unlike the property figure, this one gets its look once, inside the creation block, so later
    // refreshes leave it as it was made.
    if (!m_pRealmFigure && avatar) {
        m_pRealmFigure = MyPlayer::createPlayer();
        if (m_pRealmFigure) {
            avatar->addChild(m_pRealmFigure);
            const engine::Size size = m_pRealmFigure->getContentSize();
            // Half the unscaled height is taken off: a height of 100 gives y = 30 - 50 = -20.
            m_pRealmFigure->setPosition(engine::Point(0, 30 - size.height * 0.5f));
            Utils::setNodeScale(m_pRealmFigure, 1.6f);
            m_pRealmFigure->initPlayer(record, state->getPlayerBaseAttribute());
            m_pRealmFigure->setDirection(kFacingDown);
            m_pRealmFigure->hiddenInformation(false);
            m_pRealmFigure->setSignVisible(false);
            m_pRealmFigure->setSit(true);
        }
    }
    // 3. The tier's bars: none at its first level, nine at its last.
    const int shown = (step + 9) % 10;
    // The bars run one behind the step: step 1 shows none, step 5 shows four, and step 0 wraps
    // round to nine. Hiding the rest matters after a breakthrough, when the count falls back from
    // nine.
    for (std::size_t k = 0; k < m_vecRealmBars.size(); ++k)
        setShown(m_vecRealmBars[k], static_cast<int>(k) < shown);
    // 4. The bonus lines against the tier's totals.
    const engine::RefPtr<FixRealmData> realm = realmRecord(level);
    // Leaves before the name and the count request too, so the previous name and raise section
    // stay as they are.
    if (!realm)
        return;
    for (int i = 0; i < UIRealm::kLines; ++i) {
        const int gained = realm->m_nCurrentBonus[kLineBonus[i]];
        const int total = realm->m_nStageBonus[kLineBonus[i]];
        setText(panel->m_pRealmNum[i].get(), ratioText(gained, total));
        if (engine::Sprite* line = panel->m_pRealmLine[i].get())
            line->setScaleX(total > 0 ? static_cast<float>(gained) / static_cast<float>(total) : 0.0f);
    }
    // 5 and 6. The realm's name: of the level below, alone at a tier's first
    // level; the player record keeps it for the property face.
    std::string name;
    std::string realmName;
    // In the middle of a tier both names come from the level below: level 105 shows the realm and
    // level name of 104, while the record gets the realm name alone.
    if (!m_nTierFull && step != 1) {
        name = realmNames(level - 1, true);
        realmName = realmNames(level - 1, false);
    } else {
        // Level 101 gives 100 and shows the realm name alone; level 110 gives 109 and shows both
        // names. The lower limit of 100 acts for levels under 101, so level 0 looks up 100 and not
        // -1.
        const int below = std::max(level - 1, 100);
        realmName = realmNames(below, false);
        name = m_nTierFull ? realmNames(below, true) : realmName;
    }
    setText(panel->m_pRealmName.get(), name);
    // This writes into the shared player record, not just the panel; labelTable reads the same
    // field for the property face.
    record->m_strRealmName = realmName;
    // 7. The realm item count.
    sendPiGoodsNum();
}

void UIPlayerAttributeLogic::sendPiGoodsNum() {
    ItemPacket::requestPiGoodsNum(kCountQuery, {kCountedItem});
}

// The item may be spread over several entries, so they are added up: 3 and 2 give 5. An answer
// without the item sets the count to 0. The stored count also decides whether the item can be
// switched on.
void UIPlayerAttributeLogic::refrshUIGoodsNum(Packets::GCPiGoodsNum* message) {
    if (!message || message->m_nKind != kCountQuery)
        return;
    int count = 0;
    for (const Packets::GoodsNumEntry& entry : message->m_list.m_list)
        if (entry.m_nGoodsID == kCountedItem)
            count += entry.m_nCount;
    m_nRealmItemCount = count;
    refreshUIRealmPopup();
}

// Besides drawing, this stores the costs, the item and the rate in members. isRealm,
// tipsZhenQiAndLingShi and the purchase rely on them, so they work with the values of the last
// refresh. Below level 1 nothing changes.
void UIPlayerAttributeLogic::refreshUIRealmPopup() {
    UIRealm* panel = m_pUIRealm;
    DataManager* state = DataManager::getInstance();
    PlayerBaseAttribute* attributes = state->getPlayerBaseAttribute();
    const int level = realmLevel();
    if (!panel || !attributes || level < 1)
        return;
    const engine::RefPtr<FixRealmData> realm = realmRecord(level);
    if (!realm)
        return;
    // The costs: true qi, spirit stones, the realm item and the base rate.
    m_nZhenQiNeed = realm->m_nRealmValues3[0];
    m_nLingShiNeed = realm->m_nRealmValues3[1];
    if (engine::LabelTTF* label = panel->m_pRealmPopupLabel2.get()) {
        // Having exactly the cost is enough and keeps the normal colour, which agrees with the
        // comparison in isRealm.
        label->setColor(attributes->m_nZhenQi < m_nZhenQiNeed ? kShortColour : m_colorRealmLabel2);
        label->setString(std::to_string(attributes->m_nZhenQi));
    }
    setText(panel->m_pRealmPopupLabel4.get(), std::to_string(m_nZhenQiNeed));
    setText(panel->m_pRealmPopupLabel5.get(), std::to_string(m_nLingShiNeed));
    // A base of 2000 with the item chosen gives 5000; a VIP bonus of 50 and the extra 100 for the
    // member flag bring it to 5150.
    int rate = realm->m_nRealmValues3[4] + (m_nUseItem ? kItemRate : 0);
    int bonus = 0;
    if (VipData* vip = state->getVipData())
        bonus = vip->m_nVip4;
    NetPlayerData* record = state->m_pNetPlayerData.get();
    if (record && record->m_bCorvaneMember)
        bonus += kExtraVipBonus;
    // A sum of zero or less is dropped, so the bonus can raise the rate but not lower it.
    if (bonus > 0)
        rate += bonus;
    m_nRealmSuccessRate = rate;
    setText(panel->m_pRealmPopupLabel6.get(), Utils::getPercentageName(rate));
    m_nRealmItemID = realm->m_nRealmValues3[2];
    setBigIcon(panel->m_pRealmPopupIcon.get(), m_nRealmItemID);
    setText(panel->m_pRealmPopupLabel7.get(), std::to_string(m_nRealmItemCount));
    // Both boxes are drawn from the members, so a handler only changes the flag and refreshes, and
    // the picture cannot drift from the state.
    setCheckImages(panel->m_pRealmPopupBtn1.get(), m_nUseItem != 0);
    setCheckImages(panel->m_pRealmPopupBtn2.get(), m_nAutoBuy != 0);
}

// Shared by the realm and wing pages. An item ID of 0 means none has been set yet and must not
// match an event for item 0. The two tests are independent, as one item could serve both pages.
void UIPlayerAttributeLogic::onItemCountChanged(Events::EventInfo& info) {
    if (!info.executeParam)
        return;
    const int item = info.executeParam->nParam1[0];
    if (m_nRealmItemID != 0 && item == m_nRealmItemID)
        sendPiGoodsNum();
    if (m_nWingItemID != 0 && item == m_nWingItemID)
        refrshUIWingNum();
}

// The pointer is cast without a type check, so this handler may be registered only for an event
// whose first pointer is a GCPiGoodsNum. A missing parameter becomes null, which refrshUIGoodsNum
// ignores.
void UIPlayerAttributeLogic::onGoodsCounts(Events::EventInfo& info) {
    refrshUIGoodsNum(info.executeParam ? static_cast<Packets::GCPiGoodsNum*>(info.executeParam->pParam[0])
                                       : nullptr);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_RealmPopupBtn1(engine::Ref*, engine::ControlEvent) {
    m_nUseItem = m_nUseItem ? 0 : 1;
    // With none in the bag and automatic purchase off, the choice falls straight back to 0. With
    // automatic purchase on it may stay at 1, as the item can be bought at the raise.
    if (m_nRealmItemCount < 1 && !m_nAutoBuy)
        m_nUseItem = 0;
    if (m_pUIRealm)
        setText(m_pUIRealm->m_pUIRealmXHNumber.get(), m_nUseItem ? "1" : "0");
    refreshUIRealmPopup();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_RealmPopupBtn2(engine::Ref*, engine::ControlEvent) {
    m_nAutoBuy = m_nAutoBuy ? 0 : 1;
    // Switching automatic purchase off with none in the bag also drops the chosen item, since
    // nothing would supply it any more. The refresh then takes its share out of the success rate.
    if (m_nUseItem && m_nRealmItemCount < 1 && !m_nAutoBuy) {
        m_nUseItem = 0;
        refreshUIRealmPopup();
    }
    // Needed on its own because the refresh above runs only when the item was dropped.
    if (m_pUIRealm)
        setCheckImages(m_pUIRealm->m_pRealmPopupBtn2.get(), m_nAutoBuy != 0);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_RealmPopupBtn3(engine::Ref*, engine::ControlEvent) {
    Packets::CGShopItemInfo packet;
    packet.m_nGoodsID = m_nRealmItemID;
    packet.m_nFlag = 0;
    SocketOutputStream::SendPacket(&packet);
}

// Sends no request: it points the guide's arrow at button 4 of the raise section, whose handler
// starts the raise. With the guide off it does nothing.
void UIPlayerAttributeLogic::onClickButtonCallBack_RealmBtn(engine::Ref*, engine::ControlEvent) {
    if (!guideOff())
        UIGuideLogic::getInstance()->setArrowsPositionToXIUWEIJINGJIETISHENGButton(
            m_pUIRealm ? m_pUIRealm->m_pRealmPopupBtn4.get() : nullptr);
}

// Returns 0 to go ahead, 1 for too few stones, 2 for too little qi, 3 for a missing item and 4
// when the item has to be bought first. Stones are tested first, so a player short of both gets 1.
int UIPlayerAttributeLogic::isRealm() {
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    // The spirit stones are held in m_nCopper. Without attributes both amounts count as 0, so a
    // cost above 0 refuses the raise.
    const int stones = attributes ? attributes->m_nCopper : 0;
    const int qi = attributes ? attributes->m_nZhenQi : 0;
    if (stones < m_nLingShiNeed)
        return 1;
    if (qi < m_nZhenQiNeed)
        return 2;
    if (!m_nUseItem)
        return 0;
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    // Asks the bag itself and not m_nRealmItemCount, which is only as recent as the last count
    // answer.
    if (goods && goods->getPackageItemNum(m_nRealmItemID) > 0)
        return 0;
    return m_nAutoBuy ? 4 : 3;
}

void UIPlayerAttributeLogic::onClickButtonCallBack_RealmPopupBtn4(engine::Ref*, engine::ControlEvent) {
    switch (isRealm()) {
    case 0:
        realmUpdate();
        break;
    case 1:
        showNotice(kStonesShortMessage);
        break;
    case 2:
        showNotice(kQiShortMessage);
        break;
    case 3:
        showNotice(kItemMissingMessage, kItemMissingText);
        break;
    case 4:
        // The raise does not follow here: buyCallBack starts it once the purchase is confirmed.
        sendBuy(m_nRealmItemID, 1);
        break;
    }
}

void UIPlayerAttributeLogic::onClickButtonCallBack_RealmPopupCloseBtn(engine::Ref*, engine::ControlEvent) {
    Events::EventInterface::DelCallbackEventByMemberFunc(
        Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
        static_cast<Events::EVENT_EXE>(&UIPlayerAttributeLogic::onEvent));
}

void UIPlayerAttributeLogic::realmUpdate() {
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    if (!m_pUIRealm || !own)
        return;
    // One wait at a time: a second press does not add a second listener.
    endRealmWaits();
    // A breakthrough can bring two answers, a delay notice and the result, so it needs two
    // listeners; an ordinary raise needs one. They are registered before the request is sent, so
    // that an answer finds them in place.
    if (m_nTierFull) {
        Events::EventInterface::PushCallbackEvent_Packet(Packets::GCRealmUpdateVariation::PACKET_ID, this,
                                                         realmReply());
        Events::EventInterface::PushCallbackEvent_Packet(Packets::GCRealmUpdateDelay::PACKET_ID, this,
                                                         realmReply());
        send<Packets::CGRealmUpdateVariation>(m_nUseItem);
        own->setUpRealm(kBreakthroughEffect);
        own->setAutoRealm(true);
    } else {
        Events::EventInterface::PushCallbackEvent_Packet(Packets::GCRealmUpdate::PACKET_ID, this,
                                                         realmReply());
        send<Packets::CGRealmUpdate>(m_nUseItem);
    }
}

// Removes all three kinds without asking which were added, so it works for a raise and a
// breakthrough alike, even if m_nTierFull has changed since the request.
void UIPlayerAttributeLogic::endRealmWaits() {
    for (int id : {static_cast<int>(Packets::GCRealmUpdate::PACKET_ID),
                   static_cast<int>(Packets::GCRealmUpdateVariation::PACKET_ID),
                   static_cast<int>(Packets::GCRealmUpdateDelay::PACKET_ID)})
        Events::EventInterface::DelCallbackEventByMemberFunc_Packet(id, this, realmReply());
}

// One handler for three messages, told apart by their type. The delay notice leaves the wait for
// the result open; anything else closes all waits.
int UIPlayerAttributeLogic::realmUpdateCallBack(Events::EventInfo& info) {
    Packets::Packet* message =
        info.executeParam ? static_cast<Packets::Packet*>(info.executeParam->pParam[0]) : nullptr;
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    // The breakthrough plays on the map: the window steps aside and still
    // waits for the breakthrough's own answer.
    if (dynamic_cast<Packets::GCRealmUpdateDelay*>(message)) {
        Events::EventInterface::DelCallbackEventByMemberFunc_Packet(Packets::GCRealmUpdateDelay::PACKET_ID,
                                                                    this, realmReply());
        if (own && m_pUIPlayerAttribute)
            m_pUIPlayerAttribute->setIsClickAndVisible(false, true);
        return 0;
    }
    // Comes before the checks below, so the listeners are gone even when the window, the player or
    // the message is missing.
    endRealmWaits();
    // An answer after the window closed does nothing.
    if (!own || !m_pUIPlayerAttribute || !message)
        return 0;
    if (auto* raise = dynamic_cast<Packets::GCRealmUpdate*>(message)) {
        if (raise->m_nOk) {
            own->setUpRealm(kRaiseDone);
            hideOrShowAttribute(true);
            refreshUIRealm();
        } else {
            refreshUIRealm();
            hideOrShowAttribute(true);
        }
    } else if (auto* breakthrough = dynamic_cast<Packets::GCRealmUpdateVariation*>(message)) {
        hideOrShowAttribute(true);
        // Ends the state that realmUpdate switched on with the breakthrough request, whether the
        // result is good or bad.
        own->setAutoRealm(false);
        if (breakthrough->m_nOk) {
            own->setUpRealm(kBreakthroughDone);
            refreshUIRealm();
        } else {
            own->setUpRealm(kBreakthroughFailed);
        }
        // Runs for success and failure alike: the window comes back after one second, which gives
        // the effect on the map time to be seen. The delay is an action of the window's own node.
        m_pUIPlayerAttribute->runAction(engine::Sequence::create(
            engine::DelayTime::create(kReopenDelay),
            engine::CallFunc::create(this, &UIPlayerAttributeLogic::showUIPlayerAttribute)));
    }
    return 0;
}

// The old listener is removed first, so two quick purchases do not leave two of them and answer
// one message twice.
void UIPlayerAttributeLogic::sendBuy(int itemId, int count) {
    Events::EventInterface::DelCallbackEventByMemberFunc_Packet(Packets::GCShopItemBuy::PACKET_ID, this,
                                                                buyReply());
    Events::EventInterface::PushCallbackEvent_Packet(Packets::GCShopItemBuy::PACKET_ID, this, buyReply());
    // The server expects the shop row, not the item ID; the row is looked up by item and stays 0
    // when the database cannot be asked.
    int shop = 0;
    if (DBManager* db = DBManager::getInstance())
        db->queryShop(itemId, shop);
    Packets::CGShopItemBuy packet;
    packet.m_nShopID = shop;
    packet.m_nCount = static_cast<int16_t>(count);
    SocketOutputStream::SendPacket(&packet);
}

// Used for purchases of both the realm and the wing page. The message does not say which page
// asked, so the visible page decides what follows.
int UIPlayerAttributeLogic::buyCallBack(Events::EventInfo& info) {
    Events::EventInterface::DelCallbackEventByMemberFunc_Packet(Packets::GCShopItemBuy::PACKET_ID, this,
                                                                buyReply());
    auto* bought = info.executeParam ? dynamic_cast<Packets::GCShopItemBuy*>(
                                           static_cast<Packets::Packet*>(info.executeParam->pParam[0]))
                                     : nullptr;
    if (!bought)
        return 0;
    // Only a purchase made continues to the raise; the wing's advancement
    // follows the bag update instead, and a refusal ends its repeating.
    if (bought->m_nResult == Packets::GCShopItemBuy::RESULT_BOUGHT) {
        // Goes straight to realmUpdate and does not ask isRealm again, so the raise does not wait
        // for the bag to show the new item. The stones and qi were already checked before the
        // purchase.
        if (m_pUIRealm && m_pUIRealm->isVisible())
            realmUpdate();
    } else if (m_pUIPlayerAttribute08 && m_pUIPlayerAttribute08->isVisible()) {
        refrshWingUI();
    }
    return 0;
}

// Tells a shortage of both apart from a single one, which isRealm cannot, as it stops at the
// first. It compares with the costs stored by the last refreshUIRealmPopup.
void UIPlayerAttributeLogic::tipsZhenQiAndLingShi() {
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    if (!attributes)
        return;
    const bool qiShort = attributes->m_nZhenQi < m_nZhenQiNeed;
    const bool stonesShort = attributes->m_nCopper < m_nLingShiNeed;
    // With 50 qi of 80 and 900 stones of 500 only qiShort holds, giving text 100111. When nothing
    // is short the result is 0 and no tip appears.
    const int text = qiShort && stonesShort ? kBothShortText
                     : qiShort              ? kQiShortText
                     : stonesShort          ? kStonesShortText
                                            : 0;
    if (text != 0)
        UITips1::createAndShowInGameScene(Language::GetText(text), nullptr, nullptr, nullptr, nullptr,
                                          nullptr);
}
