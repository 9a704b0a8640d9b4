#include "manager/ui/UIMain_0316.h"

#include "manager/ui/UIMainLogic.h"

namespace {
UIMain_0316* s_pUIMain = nullptr;
}

UIMain_0316* UIMain_0316::getInstance() {
    if (!s_pUIMain) {
        UIMain_0316* layer = engine::createNode<UIMain_0316>();
        if (!layer)
            return nullptr;
        layer->retain();
        s_pUIMain = layer;
        layer->initUIMainLayer();
    }
    return s_pUIMain;
}

UIMain_0316* UIMain_0316::getExistingInstance() {
    return s_pUIMain;
}

void UIMain_0316::purgeSharedUIMain() {
    UIMain_0316* layer = s_pUIMain;
    s_pUIMain = nullptr;
    if (!layer)
        return;
    layer->removeFromParent();
    layer->release();
}

UIMain_0316::~UIMain_0316() {
    engine::releaseIf(m_pUIMainLogic);
}

void UIMain_0316::initUIMainLayer() {
    if (!m_pUIMainLogic)
        setUIMainLogic(UIMainLogic::create(this));
}

void UIMain_0316::setUIMainLogic(UIMainLogic* logic) {
    if (logic)
        engine::assignRetained(m_pUIMainLogic, logic);
}
