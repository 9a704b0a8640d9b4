#include "manager/ui/uimain/Buff/UISupplyLogic.h"

#include <cstdio>
#include <string>

#include "Packets/Item/CGItemUse.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/CSoul.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Buff/UISupply.h"

namespace {

constexpr const char* kSourcePath = "jni/../../Classes/manager/ui/uimain/Buff/UISupplyLogic";
constexpr int kEventSupplyBuff = 435;
constexpr int kEventItemTip = 198;
constexpr int kEventShopPurchase = 448;
constexpr float kTitleFontSize = 24;
constexpr float kNoAnimationDelay = 2.0f;
constexpr float kFlightDelay = 1.0f;
constexpr float kFlightTime = 1.0f;
constexpr float kFlightDip = 50;

// The drugs of each kind and the supply buffs that report their amounts.
struct DrugRow {
    int type;
    int ordinaryDrug;
    int specialDrug;
    int ordinaryBuff;
    int specialBuff;
    int soulColour;
};
constexpr DrugRow kDrugs[] = {
    {UISupplyLogic::kTypeHp, 2014, 900036, 90001, 90004, SOUL_COLOR_RED},
    {UISupplyLogic::kTypeMp, 2015, 900037, 90002, 90005, SOUL_COLOR_SKY},
};

// Type -1 has none; any type but HP is MP.
const DrugRow* drugRow(int type) {
    if (type == UISupplyLogic::kTypeNone)
        return nullptr;
    return type == UISupplyLogic::kTypeHp ? &kDrugs[0] : &kDrugs[1];
}

std::string format(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

UIMainLogic* hudLogic() {
    UIMain_0316* hud = UIMain_0316::getInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

engine::LayoutAnimationManager* animationManagerOf(engine::Node* animation) {
    return animation ? dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject()) : nullptr;
}

} // namespace

UISupplyLogic* UISupplyLogic::createSupplyLogic() {
    return new UISupplyLogic();
}

UISupplyLogic::UISupplyLogic()
    : m_pAmounts(engine::IntDictionary::create()), m_pBuffToDrug(engine::IntDictionary::create()) {
    for (const DrugRow& row : kDrugs) {
        m_pBuffToDrug->setObject(engine::Integer::create(row.ordinaryDrug), row.ordinaryBuff);
        m_pBuffToDrug->setObject(engine::Integer::create(row.specialDrug), row.specialBuff);
    }
    // For the logic's whole life: the HUD's indicators follow the supply
    // buffs whether or not the window is open.
    Events::EventInterface::PushCallbackEvent(kEventSupplyBuff, this,
                                              static_cast<Events::EVENT_EXE>(&UISupplyLogic::onEvent));
}

UISupplyLogic::~UISupplyLogic() {
    closeUI();
}

int UISupplyLogic::getPopularDrugIDWithType(int type) {
    const DrugRow* row = drugRow(type);
    return row ? row->ordinaryDrug : 0;
}

int UISupplyLogic::getSpecialDrugIDWithType(int type) {
    const DrugRow* row = drugRow(type);
    return row ? row->specialDrug : 0;
}

int UISupplyLogic::getPopularBuffIDWithType(int type) {
    const DrugRow* row = drugRow(type);
    return row ? row->ordinaryBuff : 0;
}

int UISupplyLogic::getSpecialBuffIDWithType(int type) {
    const DrugRow* row = drugRow(type);
    return row ? row->specialBuff : 0;
}

bool UISupplyLogic::judgeSupplyHP(int itemId) {
    return itemId == kDrugs[0].ordinaryDrug || itemId == kDrugs[0].specialDrug;
}

int UISupplyLogic::countTotalSupply(int type) const {
    if (type == kTypeNone || m_pAmounts->count() == 0)
        return 0;
    int total = 0;
    for (const int drug : {getPopularDrugIDWithType(type), getSpecialDrugIDWithType(type)})
        if (auto* amount = m_pAmounts->objectForKeyAs<engine::Integer>(drug))
            total += amount->getValue();
    return total;
}

void UISupplyLogic::doRegisterAndRemoveEvent() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UISupplyLogic::onEvent);
    const Events::CallbackEventID id = Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID;
    if (m_pUISupply) {
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc(id, this, handler) == 0)
            Events::EventInterface::PushCallbackEvent(id, this, handler);
    } else {
        Events::EventInterface::DelCallbackEventByMemberFunc(id, this, handler);
    }
}

void UISupplyLogic::changeVisible(bool visible) {
    if (visible && !m_pUISupply) {
        auto* window = dynamic_cast<UISupply*>(CCBLoader::GetMe()->GetNode(UISupply::kLayoutPath, nullptr));
        if (!window) {
            engine::logAt(engine::LogLevel::Warning, "supply window layout %s did not load",
                          UISupply::kLayoutPath);
            return;
        }
        m_pUISupply = window;
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(window);
        window->centerToParentWindow();
        window->setUISupplyLogic(this);
        window->setIsClickAndVisible(true, true);
        doRegisterAndRemoveEvent();
        onClickButtonCallBack_UISupplyBtn01(window->getTab(0), engine::kControlEventTouchUpInside);
    } else if (!visible && m_pUISupply) {
        m_pUISupply->setIsClickAndVisible(false, true);
        m_pUISupply->removeFromParent();
        m_pUISupply.reset();
        doRegisterAndRemoveEvent();
        m_pSelectedTab.reset();
    }
}

void UISupplyLogic::closeUI() {
    for (const auto& effect : m_lstFlying)
        effect->removeFromParent();
    m_lstFlying.clear();
    changeVisible(false);
}

void UISupplyLogic::OnReset() {
    m_pAmounts->removeAllObjects();
    m_nTotal = 0;
    changeVisible(false);
}

int UISupplyLogic::onEvent(Events::EventInfo& info) {
    if (!info.executeParam) {
        engine::checkLine(kSourcePath, "onEvent", __LINE__);
        return 1;
    }
    const Events::EVENTPARAM& param = *info.executeParam;
    if (info.eventID == kEventSupplyBuff) {
        auto* drug = m_pBuffToDrug->objectForKeyAs<engine::Integer>(param.nParam1[0]);
        if (!drug)
            return 1;
        const int drugId = drug->getValue();
        m_pAmounts->setObject(engine::Integer::create(param.nParam1[1]), drugId);
        const bool hp = judgeSupplyHP(drugId);
        UIMainLogic* hud = hudLogic();
        if (param.nParam1[2] >= 1) {
            runBoneAniSupplyStart(hp ? kTypeHp : kTypeMp);
            if (hud)
                hp ? hud->updateUImainRestoreHP(param.nParam1[1], 1)
                   : hud->updateUImainRestoreMP(param.nParam1[1], 1);
        } else if (hud) {
            hp ? hud->updateUImainRestoreHP(countTotalSupply(kTypeHp), 0)
               : hud->updateUImainRestoreMP(countTotalSupply(kTypeMp), 0);
        }
        if (hud)
            hud->updateRestoreFadeAni(countTotalSupply(kTypeHp), countTotalSupply(kTypeMp));
        updateTotalSuplly();
    } else if (info.eventID == Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID) {
        if (!m_pUISupply || m_nType == kTypeNone)
            return 1;
        const int itemId = param.nParam1[0];
        if (itemId == getPopularDrugIDWithType(m_nType))
            showDrug(0, itemId);
        else if (itemId == getSpecialDrugIDWithType(m_nType))
            showDrug(1, itemId);
    }
    return 1;
}

void UISupplyLogic::chooseTab(engine::Ref* tab, int type) {
    if (tab != m_pSelectedTab.get()) {
        if (auto* old = dynamic_cast<engine::Control*>(m_pSelectedTab.get()))
            old->setHighlighted(false);
        if (auto* pressed = dynamic_cast<engine::Control*>(tab))
            pressed->setHighlighted(true);
        m_pSelectedTab = tab;
    }
    updateSupplyUIWithType(type);
}

void UISupplyLogic::updateButtons(int slot, int count) {
    if (!m_pUISupply)
        return;
    CustomSpriteButton* use = m_pUISupply->getUseBtn(slot);
    const bool owned = count > 0;
    uiset::shown(use, owned);
    uiset::shown(m_pUISupply->getBuyBtn(slot), !owned);
    if (owned && use && slot == 0)
        use->setTitleTTFSizeForState(kTitleFontSize, engine::kControlStateNormal);
}

void UISupplyLogic::showDrug(int slot, int itemId) {
    const int count = Utils::getTargetItemNum(itemId);
    if (UIItemActionClick* item = m_pUISupply->getItem(slot))
        item->initView(itemId, count, this,
                       static_cast<UIItemActionClick::SelCallFuncO>(&UISupplyLogic::onclickItem),
                       engine::Integer::create(itemId), 0);
    uiset::text(m_pUISupply->getCount(slot), format("%d", count));
    updateButtons(slot, count);
}

void UISupplyLogic::updateSupplyUIWithType(int type) {
    m_nType = type;
    if (type == kTypeNone || !m_pUISupply)
        return;
    const int drugs[] = {getPopularDrugIDWithType(type), getSpecialDrugIDWithType(type)};
    const int buffs[] = {getPopularBuffIDWithType(type), getSpecialBuffIDWithType(type)};
    DBManager* db = DBManager::getInstance();
    for (int slot = 0; slot < 2; ++slot) {
        showDrug(slot, drugs[slot]);
        int icon = 0;
        std::string name;
        if (db)
            db->queryGood(drugs[slot], icon, name);
        uiset::text(m_pUISupply->getName(slot), name);
        const T_SKILL_EFFECT* effect = db ? db->querySkillEffect(buffs[slot]) : nullptr;
        uiset::text(m_pUISupply->getAmount(slot), format("+%d", effect ? effect->f_hurt_value : 0));
        uiset::shown(m_pUISupply->getHpCaption(slot), type == kTypeHp);
        uiset::shown(m_pUISupply->getMpCaption(slot), type != kTypeHp);
    }
    updateTotalSuplly();
}

void UISupplyLogic::updateTotalSuplly() {
    if (!m_pUISupply)
        return;
    m_nTotal = countTotalSupply(m_nType);
    uiset::text(m_pUISupply->getTotal(), format("%d", m_nTotal));
}

void UISupplyLogic::useItem(int special) {
    const int itemId = special ? getSpecialDrugIDWithType(m_nType) : getPopularDrugIDWithType(m_nType);
    Events::EVENTPARAM query;
    query.nParam1[0] = itemId;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETITEMINDEXBYITEMID, &query);
    const int cell = query.nParam1[1];
    if (cell == -1)
        return;
    Packets::CGItemUse message;
    message.m_nGoodsID = itemId;
    message.m_nCell = static_cast<int16_t>(cell);
    SocketOutputStream::SendPacket(&message);
}

void UISupplyLogic::buyDrugWithType(int special) {
    Events::EVENTPARAM purchase;
    purchase.nParam1[1] = special ? getSpecialDrugIDWithType(m_nType) : getPopularDrugIDWithType(m_nType);
    purchase.nParam1[2] = kDrugShopNpc;
    Events::EventInterface::ExecuteCallbackEvent(kEventShopPurchase, &purchase);
}

void UISupplyLogic::onclickItem(engine::Ref* item) {
    auto* itemId = dynamic_cast<engine::Integer*>(item);
    if (!itemId)
        return;
    Events::EVENTPARAM tip;
    tip.nParam1[0] = 1;
    tip.nParam1[1] = itemId->getValue();
    tip.nParam1[5] = -1;
    Events::EventInterface::ExecuteCallbackEvent(kEventItemTip, &tip);
}

// ---- arrival effect ----

void UISupplyLogic::playAnimation(engine::Node* animation, int animationId) {
    animation->setTag(CBoneAnimatManager::kInUse);
    engine::LayoutAnimationManager* manager = animationManagerOf(animation);
    manager->setAnimationCompletedCallback(this, &UISupplyLogic::onAnimationEnd);
    manager->runSequenceNamed(std::to_string(animationId));
}

void UISupplyLogic::onAnimationEnd(engine::Node* animation) {
    if (!animation)
        return;
    animation->setTag(CBoneAnimatManager::kIdle);
    animation->removeFromParent();
}

void UISupplyLogic::runBoneAniSupplyStart(int type) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    if (!hud)
        return;
    engine::Node* delays = hud->m_pUILayer.get();
    const auto flyAfter = [this, type, delays](float seconds) {
        if (!delays)
            return;
        delays->runAction(
            engine::Sequence::create(engine::DelayTime::create(seconds),
                                     engine::CallFunc::create([this, type] { runBezierAni(type); }, this)));
    };
    engine::Node* animation = CBoneAnimatManager::getInstance()->getBoneAnimat(kStartAnimation, true);
    if (!animation) {
        flyAfter(kNoAnimationDelay);
        return;
    }
    engine::Node* button = hud->m_pInterfaceRestorationBtn.get();
    if (!animationManagerOf(animation) || animation->getParent() || !button)
        return;
    const engine::Size a = animation->getContentSize();
    const engine::Size b = button->getContentSize();
    DBManager* db = DBManager::getInstance();
    const T_RESOURCE* row = db ? db->queryAnimat(kStartAnimation) : nullptr;
    if (row)
        animation->setPosition(engine::Point(row->f_offset_x - a.width * 0.5f + b.width / 1.5f,
                                             row->f_offset_y - a.height * 0.5f + b.height / 1.5f));
    else
        animation->setPosition(
            engine::Point(-a.width * 0.5f + b.width / 1.5f, -a.height * 0.5f - b.height / 1.5f));
    animation->setZOrder(type);
    button->addChild(animation);
    playAnimation(animation, kStartAnimation);
    flyAfter(kFlightDelay);
}

void UISupplyLogic::runBezierAni(int type) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    const DrugRow* drugs = drugRow(type);
    if (!hud || !drugs || !hud->m_pInterfaceRestorationBtn || !hud->m_pUIHeadLayer1)
        return;
    CSoul* soul = CSoul::create(drugs->soulColour);
    if (!soul)
        return;
    hud->addChild(soul);
    engine::Node* button = hud->m_pInterfaceRestorationBtn.get();
    const float quarter = button->getContentSize().width / 4;
    const engine::Point start(button->getPosition().x + (type == kTypeHp ? -quarter : quarter),
                              button->getPosition().y);
    engine::Node* head = type == kTypeHp ? static_cast<engine::Node*>(hud->m_pUIPlayerHead_hp1.get())
                                         : static_cast<engine::Node*>(hud->m_pUIPlayerHead_mp1.get());
    engine::Point target = hud->m_pUIHeadLayer1->getPosition();
    if (head)
        target = target + head->getPosition();
    engine::BezierConfig curve;
    curve.endPosition = target;
    curve.controlPoint_1 = start;
    curve.controlPoint_2 = engine::Point((start.x + target.x) / 2, target.y - kFlightDip);
    soul->setPosition(start);
    soul->run(kFlightTime, curve, this, CSoul::callFuncSelector(&UISupplyLogic::bezierCallBack));
    soul->setZOrder(type);
    m_lstFlying.emplace_back(soul);
}

void UISupplyLogic::bezierCallBack() {
    // A landing with no flight waiting does nothing.
    if (m_lstFlying.empty())
        return;
    const int type = m_lstFlying.front()->getZOrder();
    m_lstFlying.pop_front();
    UIMainLogic* hud = hudLogic();
    engine::Node* node = hud ? hud->getRestorationNode(type) : nullptr;
    if (!node)
        return;
    engine::Node* animation = CBoneAnimatManager::getInstance()->getBoneAnimat(kLandingAnimation, true);
    if (!animation || !animationManagerOf(animation))
        return;
    node->addChild(animation);
    const engine::Size a = animation->getContentSize();
    const engine::Size n = node->getContentSize();
    DBManager* db = DBManager::getInstance();
    const T_RESOURCE* row = db ? db->queryAnimat(kLandingAnimation) : nullptr;
    if (row)
        animation->setPosition(engine::Point(row->f_offset_x - a.width * 0.5f + n.width / 1.8f,
                                             row->f_offset_y - a.height * 0.5f + n.height * 1.25f));
    else
        animation->setPosition(
            engine::Point(-a.width * 0.5f + n.width / 1.8f, -a.height * 0.5f + n.height / 1.8f));
    playAnimation(animation, kLandingAnimation);
}

// ---- buttons ----

void UISupplyLogic::onClickButtonCallBack_UISupplyBtn01(engine::Ref* sender, engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UISupplyBtn01");
    chooseTab(sender, kTypeHp);
}

void UISupplyLogic::onClickButtonCallBack_UISupplyBtn02(engine::Ref* sender, engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UISupplyBtn02");
    chooseTab(sender, kTypeMp);
}

void UISupplyLogic::onClickButtonCallBack_UISupplyCloseBtn(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UISupplyCloseBtn");
    changeVisible(false);
}

void UISupplyLogic::onClickButtonCallBack_UISupplyLayer01Btn01(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UISupplyLayer01Btn01");
    useItem(0);
}

void UISupplyLogic::onClickButtonCallBack_UISupplyLayer01Btn02(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UISupplyLayer01Btn02");
    useItem(1);
}

void UISupplyLogic::onClickButtonCallBack_UISupplyLayer01Btn03(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UISupplyLayer01Btn03");
    buyDrugWithType(0);
}

void UISupplyLogic::onClickButtonCallBack_UISupplyLayer01Btn04(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UISupplyLayer01Btn04");
    buyDrugWithType(1);
}
