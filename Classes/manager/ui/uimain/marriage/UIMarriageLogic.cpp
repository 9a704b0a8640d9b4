#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

#include <string>
#include <type_traits>

#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/Marriage/MarriageRequests.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/player/NetPlayerData.h"
#include "data/tip/BaseTipItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips1.h"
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
constexpr int kFlowerRegistration = 1;
constexpr int kFavourPerFlower = 3;
constexpr int kAnswerYes = 1;
constexpr int kAnswerNo = 0;
constexpr int kReasonTaken = 1;

// The texts of the feature, by when they show.
struct MarriageTexts {
    int flowersGiven;
    int flowersReceived;
    int refusedTaken;
    int refused;
};
constexpr MarriageTexts kTexts{100148, 100149, 100150, 100151};

template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

template <class M> void send(M& message) {
    SocketOutputStream::SendPacket(&message);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

void setNumber(engine::LabelTTF* label, int value) {
    setText(label, std::to_string(value));
}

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

void showOneButtonBox(const std::string& text) {
    UITips1::createAndShowInGameScene(text, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Hides the window off the stack, takes it from its parent and drops it.
template <class W> void dropWindow(engine::RefPtr<W>& slot, bool evenWithoutParent = false) {
    W* window = slot.get();
    if (!window)
        return;
    if (window->getParent()) {
        window->setIsClickAndVisible(false, true);
        window->removeFromParent();
    } else if (!evenWithoutParent) {
        return;
    }
    slot.reset();
}

void dropFigure(engine::RefPtr<engine::Node>& figure) {
    if (figure && figure->getParent())
        figure->removeFromParent();
    figure.reset();
}

BaseGoods* bagRecord(int bagPosition) {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    return bag ? bag->objectForKeyAs<BaseGoods>(bagPosition) : nullptr;
}

int positionOf(const UIItemActionClick* cell) {
    auto* position = cell ? dynamic_cast<engine::Integer*>(cell->m_pUserObject.get()) : nullptr;
    return position ? position->getValue() : -1;
}

bool isFilled(const UIItemActionClick* cell) {
    return cell && cell->m_bIsUse && cell->m_pUserObject;
}

} // namespace

UIMarriageLogic* UIMarriageLogic::createUIMarriageLogic() {
    return engine::createRefWith<UIMarriageLogic>(engine::noInit);
}

UIMarriageLogic::~UIMarriageLogic() {
    releaseUI();
    Events::EventInterface::DelCallbackEventByObject(this);
}

template <class W> W* UIMarriageLogic::loadWindow(const char* layout) {
    auto* window = dynamic_cast<W*>(CCBLoader::GetMe()->GetNode(layout, this));
    if (!window) {
        engine::logAt(engine::LogLevel::Warning, "couples layout %s did not load", layout);
        return nullptr;
    }
    window->setUIMarriageLogic(this);
    return window;
}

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

void UIMarriageLogic::clearData() {
    m_nFlowerCount = 0;
    m_nTargetID = 0;
    m_nJadeID = 0;
    m_nJadeModel = 0;
    m_nClickedItemID = 0;
    dropFigure(m_pMyPlayer);
    dropFigure(m_pOtherPlayer);
}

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

bool UIMarriageLogic::IsFlower(int goodsId, int kind) {
    return kind == kFlowerKind && goodsId >= kFirstFlower && goodsId <= kLastFlower;
}

bool UIMarriageLogic::IsSelectedItem(int bagPosition) const {
    for (int i = 0; i < static_cast<int>(UICouplesFlower::kFlowerCells); ++i)
        if (isFilled(flowerCell(i)) && positionOf(flowerCell(i)) == bagPosition)
            return true;
    return false;
}

UIItemActionClick* UIMarriageLogic::flowerCell(int i) const {
    return m_pUICouplesFlower ? m_pUICouplesFlower->getFlowerCells(static_cast<std::size_t>(i)) : nullptr;
}

bool UIMarriageLogic::fillFlowerCell(UIItemActionClick* cell, int bagPosition) {
    BaseGoods* stack = bagRecord(bagPosition);
    if (!cell || !stack)
        return false;
    cell->initView(stack->getId(), stack->getCount(), this,
                   static_cast<UIItemActionClick::SelCallFuncO>(&UIMarriageLogic::putAwayFlower),
                   engine::Integer::create(bagPosition), 0);
    return true;
}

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
            if (fillFlowerCell(cell, position))
                changeFlowerCount(stack->getCount());
            return;
        }
    });
    return 1;
}

void UIMarriageLogic::changeFlowerCount(int delta) {
    m_nFlowerCount += delta;
    if (m_nFlowerCount < 0)
        m_nFlowerCount = 0;
    if (!m_pUICouplesFlower)
        return;
    setNumber(m_pUICouplesFlower->getUICouplesFlowerTxt01(), m_nFlowerCount);
    setNumber(m_pUICouplesFlower->getUICouplesFlowerTxt02(), m_nFlowerCount * kFavourPerFlower);
}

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
            changeFlowerCount(-cell->m_nItemNum);
            cell->clear();
            break;
        }
        // The filled cells stay a prefix of the five.
        for (int i = 0; i + 1 < cells; ++i) {
            UIItemActionClick* cell = flowerCell(i);
            UIItemActionClick* next = flowerCell(i + 1);
            if (!cell || isFilled(cell) || !isFilled(next))
                continue;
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
        changeFlowerCount(0);
        m_nTargetID = message->m_nPlayerID;
        setHead(window->getUICouplesFlowerPlayerPic01(), message->m_nHeadID);
        setText(window->getUICouplesFlowerTxt03(), message->m_strName);
        setNumber(window->getUICouplesFlowerTxt04(), message->m_nLevel);
        setText(window->getUICouplesFlowerTxt05(), Utils::getFactionName(message->m_nSchool));
        setText(window->getUICouplesFlowerTxt06(), message->m_strGuildName);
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

void UIMarriageLogic::onClickButtonCallBack_UICouplesFlowerBtn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UICouplesFlowerBtn01", [&] {
        Packets::CGSFlowerReq gift;
        gift.m_nTargetID = m_nTargetID;
        for (int i = 0; i < static_cast<int>(UICouplesFlower::kFlowerCells); ++i) {
            UIItemActionClick* cell = flowerCell(i);
            if (!isFilled(cell))
                continue;
            gift.m_arrCells[gift.m_nCount++] = static_cast<int16_t>(positionOf(cell));
        }
        send(gift);
    });
    onTraceItemChange(false);
    releaseUI();
}

void UIMarriageLogic::sendFlowerResp(const Packets::GCSFlowerResp* message) {
    guarded("sendFlowerResp", [&] {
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
        m_nTargetID = message->m_nPlayerID;
        setHead(window->getUICouplesProposeL1Playericon01(), message->m_nHeadID);
        setText(window->getUICouplesProposeL1Txt01(), message->m_strName);
        setNumber(window->getUICouplesProposeL1Txt02(), message->m_nLevel);
        setText(window->getUICouplesProposeL1Txt03(), Utils::getFactionName(message->m_nSchool));
        setText(window->getUICouplesProposeL1Txt04(), message->m_strGuildName);
        show(window->getUICouplesProposeL1Itemicon01(), false);
        show(window->getUICouplesProposeL1Txt05(), false);
        window->centerToParentWindow();
        window->setIsClickAndVisible(true, true);
        show(window->getUICouplesProposeLayer01(), true);
        show(window->getUICouplesProposeLayer02(), false);
    });
}

void UIMarriageLogic::openPropose_UI(const MarriageTipItem* item) {
    guarded("openPropose_UI", [&] {
        UICouplesPropose* window = m_pUICouplesPropose.get();
        if (!item || !window)
            return;
        m_nJadeID = item->getPropID();
        if (UIItemActionClick* jade = window->getUICouplesProposeL2Playericon02()) {
            jade->clear();
            jade->initView(m_nJadeID, 0, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(
                               &UIMarriageLogic::onClickCallBack_UIItemAction_Jade),
                           engine::Integer::create(m_nJadeID), 0);
            jade->setItemNumVisible(false);
        }
        engine::RefPtr<GoodsItem> model(GoodsItem::createGoods());
        DBManager* db = DBManager::getInstance();
        const bool known = db && db->queryGood(m_nJadeID, model.get());
        setText(window->getUICouplesProposeL2Txt05(), known ? model->f_name : std::string());
        m_nTargetID = item->getPlayerID();
        setHead(window->getUICouplesProposeL2Playericon01(), item->getIcon());
        setText(window->getUICouplesProposeL2Txt01(), item->getPlayerName());
        setNumber(window->getUICouplesProposeL2Txt02(), item->getLevel());
        setText(window->getUICouplesProposeL2Txt03(), Utils::getFactionName(item->getMenPai()));
        setText(window->getUICouplesProposeL2Txt04(), item->getBHName());
        window->centerToParentWindow();
        window->setIsClickAndVisible(true, true);
        show(window->getUICouplesProposeLayer01(), false);
        show(window->getUICouplesProposeLayer02(), true);
    });
}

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
        ask.m_nTargetID = m_nTargetID;
        ask.m_nGoodsID = m_nJadeID;
        send(ask);
    });
    releaseUI();
}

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
        if (!message->m_nOutcome) {
            const int text = message->m_nReason == kReasonTaken ? kTexts.refusedTaken : kTexts.refused;
            showOneButtonBox(Language::GetText(text, "%s", message->m_strName));
            return;
        }
        const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
        if (!own)
            return;
        setHead(window->getUICMPlayericon01(), own->m_nHeadID);
        setText(window->getUICMPlayerName01(), own->m_strPlayerName);
        setHead(window->getUICMPlayericon02(), message->m_nHeadID);
        setText(window->getUICMPlayerName02(), message->m_strName);
        setText(window->getUICMPlayerName03(), message->m_strName);
        window->setIsClickAndVisible(true, true);
    });
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesMarryCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesMarryBtn01(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

// ---- jade list ----

void UIMarriageLogic::openChJadeTips_UI() {}

void UIMarriageLogic::setSelectedJade(int goodsId) {
    guarded("setSelectedJade", [&] {
        m_nJadeID = goodsId;
        UICouplesPropose* window = m_pUICouplesPropose.get();
        DBManager* db = DBManager::getInstance();
        if (!window || !db)
            return;
        engine::RefPtr<GoodsItem> model(GoodsItem::createGoods());
        const bool known = db->queryGood(goodsId, model.get()) != nullptr;
        if (engine::Sprite* picture = window->getUICouplesProposeL1Itemicon01()) {
            if (known)
                Utils::setTexture2DByIconID(picture, model->f_ico);
            picture->setVisible(true);
        }
        setText(window->getUICouplesProposeL1Txt05(), known ? model->f_name : std::string());
        show(window->getUICouplesProposeL1Txt05(), true);
    });
}

void UIMarriageLogic::closeSelectJade() {
    if (m_pUICouplesChangeJadeTips)
        m_pUICouplesChangeJadeTips->setIsClickAndVisible(false, true);
}

void UIMarriageLogic::onClickButtonCallBack_UICouplesChangeJadeTipsCloseBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    closeSelectJade();
}

// ---- the couple window, the jade exchange and divorce ----

void UIMarriageLogic::openCouples_UI(const Packets::GCMarriageUIResp* message) {
    if (message && m_pUICouples)
        m_pUICouples->setIsClickAndVisible(true, true);
}

void UIMarriageLogic::updateCouplesState(const Packets::GCMarriageLineResp*) {}

void UIMarriageLogic::openChangeJade_UI(const Packets::GCMarriageParUIResp* message) {
    if (message && m_pUICouplesChangeJade)
        m_pUICouplesChangeJade->setIsClickAndVisible(true, true);
}

void UIMarriageLogic::selectJade_UI(const Packets::GCMarriageJadeResp*) {}

void UIMarriageLogic::changeJadePosition() {}

void UIMarriageLogic::openDis_UI(const Packets::GCMarriageDisResp*) {}

void UIMarriageLogic::openDisMiss_UI() {}

void UIMarriageLogic::onClickCallBack_UIItemAction_Jade(engine::Ref*) {}
void UIMarriageLogic::onClickCallBack_UIItemAction_LR(engine::Ref*) {}
void UIMarriageLogic::onClickCallBack_UIItemAction_Skill(engine::Ref*) {}
void UIMarriageLogic::onClickCallBack_UIItemAction_CH_Jade(engine::Ref*) {}
void UIMarriageLogic::onClickCallBack_UIItemAction_CH_JadeTips(engine::Ref*) {}

void UIMarriageLogic::onClickButtonCallBack_UICouplesCloseButton(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}
void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn01(engine::Ref*, engine::ControlEvent) {}
void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn02(engine::Ref*, engine::ControlEvent) {}
void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn03(engine::Ref*, engine::ControlEvent) {}
void UIMarriageLogic::onClickButtonCallBack_UICouplesBtn04(engine::Ref*, engine::ControlEvent) {}

void UIMarriageLogic::onClickButtonCallBack_UICouplesDivorceCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pUICouplesDivorce)
        m_pUICouplesDivorce->setIsClickAndVisible(false, true);
}
void UIMarriageLogic::onClickButtonCallBack_UICouplesDivorceBtn01(engine::Ref*, engine::ControlEvent) {}
void UIMarriageLogic::onClickButtonCallBack_UICouplesDivorceBtn02(engine::Ref*, engine::ControlEvent) {}

void UIMarriageLogic::onClickButtonCallBack_UICouplesChangeJadeCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}
void UIMarriageLogic::onClickButtonCallBack_UICCJadeBtn01(engine::Ref*, engine::ControlEvent) {}
void UIMarriageLogic::onClickButtonCallBack_UICCJadeBtn02(engine::Ref*, engine::ControlEvent) {}
