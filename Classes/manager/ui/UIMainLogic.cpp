#include "manager/ui/UIMainLogic.h"

#include <new>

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
}

bool UIMainLogic::init(UIMain_0316* layer) {
    m_pUIMain = layer;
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
