#include "manager/ui/UIMainLogic.h"

#include <new>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"

UIMainLogic* UIMainLogic::create(UIMain_0316* layer) {
    auto* logic = new (std::nothrow) UIMainLogic;
    if (!logic)
        return nullptr;
    if (!logic->init(layer)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

UIMainLogic::~UIMainLogic() {
    releaseUIBuyingbusiness();
    if (m_pUIActivity)
        m_pUIActivity->release();
    if (m_pUILayerGray) {
        // Under a window elsewhere the cover leaves with the controller; the
        // HUD layer, which is going away itself, keeps its child.
        if (m_pUILayerGray->getParent() && m_pUILayerGray->getParent() != m_pUIMain)
            m_pUILayerGray->removeFromParentAndCleanup(true);
        m_pUILayerGray->release();
    }
}

bool UIMainLogic::init(UIMain_0316* layer) {
    m_pUIMain = layer;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    m_pUILayerGray = engine::ColourLayer::create(engine::Colour4B(0, 0, 0, 153), screen.width, screen.height);
    if (!m_pUILayerGray)
        return false;
    m_pUILayerGray->retain();
    m_pUILayerGray->setVisible(false);
    if (m_pUIMain)
        m_pUIMain->addChild(m_pUILayerGray);
    return true;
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
    engine::assignRetained(m_pUIBuyingbusiness, window);
}

void UIMainLogic::releaseUIBuyingbusiness() {
    UIBuyingbusiness* window = m_pUIBuyingbusiness;
    m_pUIBuyingbusiness = nullptr;
    if (!window)
        return;
    window->removeFromParent();
    window->release();
}

void UIMainLogic::isShowActivityPar(bool /*flag*/, int number) {
    // The HUD buttons 11 and 12 come with the main screen.
    m_nActivityRewardNum = number;
}

void UIMainLogic::setUIActivity(UIBaseLayer* window) {
    if (window == m_pUIActivity)
        return;
    if (window)
        window->retain();
    if (m_pUIActivity)
        m_pUIActivity->release();
    m_pUIActivity = window;
}

void UIMainLogic::releaseUIActivity() {
    if (m_pUIActivity) {
        UIBaseLayer* window = m_pUIActivity;
        m_pUIActivity = nullptr;
        if (window->getParent())
            window->removeFromParentAndCleanup(true);
        window->release();
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "20130603/Resources/ui_Huodong_01.plist");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "images/effect/comm/activityIcon.plist");
}

void UIMainLogic::updataOtherAttribute(OtherNetData* record) {
    m_pOtherAttribute = record;
}
