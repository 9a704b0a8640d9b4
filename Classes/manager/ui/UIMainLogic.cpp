#include "manager/ui/UIMainLogic.h"

#include <new>

#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/UIWindow/WindowID.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UIFirstLoad.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"

UIMainLogic* UIMainLogic::create(UIMain_0316* layer) {
    return engine::createRefWith<UIMainLogic>([&](UIMainLogic* logic) { return logic->init(layer); });
}

UIMainLogic::UIMainLogic() = default;

UIMainLogic::~UIMainLogic() {
    // No event reaches the controller while its parts go.
    Events::EventInterface::DelCallbackEventByObject_Packet(this);
    Events::EventInterface::DelCallbackEventByObject(this);
    // The registry windows hold plain pointers to the logics: they go first.
    UIFirstLoad::destroyInstance();
    UIWindowManager::destroyInstance();
    releaseUILogic();
    releaseUIBuyingbusiness();
    m_pUIActivity.reset();
    if (m_pUILayerGray) {
        // Under a window elsewhere the cover leaves with the controller; the
        // HUD layer, which is going away itself, keeps its child.
        if (m_pUILayerGray->getParent() && m_pUILayerGray->getParent() != m_pUIMain)
            m_pUILayerGray->removeFromParentAndCleanup(true);
        m_pUILayerGray.reset();
    }
}

bool UIMainLogic::init(UIMain_0316* layer) {
    if (!layer || m_pUIMain)
        engine::checkLine("Classes/manager/ui/UIMainLogic.cpp", "init", __LINE__);
    m_pUIMain = layer;
    // A second call keeps the cover it already made.
    if (m_pUILayerGray)
        return true;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    m_pUILayerGray = engine::ColourLayer::create(engine::Colour4B(0, 0, 0, 153), screen.width, screen.height);
    if (!m_pUILayerGray)
        return false;
    m_pUILayerGray->setVisible(false);
    if (m_pUIMain)
        m_pUIMain->addChild(m_pUILayerGray.get());
    return true;
}

void UIMainLogic::resetAllUI() {
    OnReset();
}

void UIMainLogic::OnReset() {
    resetUILogics();
}

void UIMainLogic::onShow_Tip(int tip, const std::string& /*text*/) {
    m_nShownTip = tip;
}

void UIMainLogic::createUITrade() {
    if (m_pUIBuyingbusiness)
        return;
    UIBuyingbusiness* window = UIBuyingbusiness::create();
    if (!window)
        return;
    window->initLogic();
    window->setVisible(false);
    if (m_pUIMain)
        m_pUIMain->addChild(window);
    m_pUIBuyingbusiness = window;
}

void UIMainLogic::releaseUIBuyingbusiness() {
    const engine::RefPtr<UIBuyingbusiness> window = std::move(m_pUIBuyingbusiness);
    if (window)
        window->removeFromParent();
}

void UIMainLogic::isShowActivityPar(bool /*flag*/, int number) {
    // The HUD buttons 11 and 12 come with the main screen.
    m_nActivityRewardNum = number;
}

void UIMainLogic::setUIActivity(UIBaseLayer* window) {
    m_pUIActivity = window;
}

void UIMainLogic::releaseUIActivity() {
    if (const engine::RefPtr<UIBaseLayer> window = std::move(m_pUIActivity)) {
        if (window->getParent())
            window->removeFromParentAndCleanup(true);
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "20130603/Resources/ui_Huodong_01.plist");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "images/effect/comm/activityIcon.plist");
}

void UIMainLogic::initInterfaceState() {
    if (m_bInterfaceState)
        return;
    m_bInterfaceState = true;
    UIFirstLoad* loader = UIFirstLoad::getInstance();
    if (loader)
        loader->registerEvent();
    initUILogic();
}

engine::Ref* UIMainLogic::getUILogic(int type) const {
    if (type < 0 || type >= kUILogicCount)
        return nullptr;
    return m_arrUILogic[type].get();
}

void UIMainLogic::setUILogic(int type, engine::Ref* logic) {
    if (type >= 0 && type < kUILogicCount)
        m_arrUILogic[type].reset(logic);
}

void UIMainLogic::initUILogic() {
    initUILogic(uiLogicRows());
}

void UIMainLogic::initUILogic(const std::vector<UILogicRow>& rows) {
    if (m_bUILogicFilled)
        return;
    m_bUILogicFilled = true;
    m_vecUILogicRows = rows;
    for (const UILogicRow& row : m_vecUILogicRows) {
        if (row.slot < 0 || row.slot >= kUILogicCount || !row.attached())
            continue;
        // The creator hands over its own reference.
        if (engine::Ref* logic = row.create())
            m_arrUILogic[row.slot] = engine::RefPtr<engine::Ref>::adopt(logic);
    }
}

void UIMainLogic::releaseUILogic() {
    for (auto& slot : m_arrUILogic)
        slot.reset();
}

namespace {
void runUILogicHooks(const std::vector<UILogicRow>& rows, const engine::RefPtr<engine::Ref>* slots,
                     void (*UILogicRow::*hook)(engine::Ref*)) {
    for (const UILogicRow& row : rows) {
        if (row.slot < 0 || row.slot >= UIMainLogic::kUILogicCount || !(row.*hook) || !row.isClass)
            continue;
        // Held for the hook, which may empty its own slot.
        engine::RefPtr<engine::Ref> logic = slots[row.slot];
        if (logic && row.isClass(logic.get()))
            (row.*hook)(logic.get());
    }
}
} // namespace

void UIMainLogic::resetUILogics() {
    runUILogicHooks(m_vecUILogicRows, m_arrUILogic, &UILogicRow::reset);
}

void UIMainLogic::closeUILogics() {
    runUILogicHooks(m_vecUILogicRows, m_arrUILogic, &UILogicRow::close);
}

int UIMainLogic::convertWindowIDToUILogicType(int windowId) {
    if (windowId >= 0 && windowId <= 14)
        return windowId;
    if (windowId == 15)
        return 14;
    if (windowId >= 16 && windowId < WINDOWID_COUNT)
        return windowId - 1;
    MyAssert("Classes/manager/ui/UIMainLogic", __LINE__, "convertWindowIDToUILogicType", "false",
             "not found UILOGIC_TYPE by WindowID:%d", windowId);
    return -1;
}

void UIMainLogic::setTipLabel5(const std::string& text, const engine::Colour3B& colour) {
    m_vecTipLabel5.push_back({text, colour});
}

void UIMainLogic::setTipLabel7(const std::string& text) {
    m_strTipLabel7 = text;
}

void UIMainLogic::setTipLabel8(const std::string& text) {
    m_strTipLabel8 = text;
}

void UIMainLogic::setSystemNotification(const std::string& text) {
    m_vecSystemNotification.push_back(text);
}

void UIMainLogic::setSystemNotification2(const std::string& text) {
    m_vecSystemNotification2.push_back(text);
}

void UIMainLogic::setSpecialNotification(const std::string& text, const engine::Colour3B& colour) {
    m_vecSpecialNotification.push_back({text, colour});
}

namespace {
constexpr int kRealmOpenEvent = 281;
constexpr int kSkillEvent = 318;
constexpr int kRealmLevelText = 4871;
constexpr int kSkillLogicSlot = 49;
constexpr int kRealmLevel = 9;

void hideTip(UIBaseLayer* tip) {
    if (tip)
        tip->setIsClickAndVisible(false, true);
}
} // namespace

void UIMainLogic::setUITips07(UIBaseLayer* tip) {
    m_pUITips07.reset(tip);
}

void UIMainLogic::onClickButtonCallBack_Tips07Btn1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    const PlayerBaseAttribute* player = DataManager::getInstance()->getPlayerBaseAttribute();
    if (player && player->m_nLevel > kRealmLevel) {
        Events::EventInterface::ExecuteCallbackEvent(kRealmOpenEvent);
    } else {
        UIShowMsg msg(kRealmLevelText);
        msg.m_nShowType = 5;
        msg << UIShowMsg::SHOWMSG;
    }
    hideTip(m_pUITips07.get());
}

void UIMainLogic::onClickButtonCallBack_Tips07Btn2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    if (dynamic_cast<UIBaseLogic*>(getUILogic(kSkillLogicSlot)))
        Events::EventInterface::ExecuteCallbackEvent(kSkillEvent);
    hideTip(m_pUITips07.get());
}

void UIMainLogic::onClickButtonCallBack_Tips07CloseBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    hideTip(m_pUITips07.get());
}

void UIMainLogic::updataOtherAttribute(OtherNetData* record) {
    m_pOtherAttribute = record;
}
