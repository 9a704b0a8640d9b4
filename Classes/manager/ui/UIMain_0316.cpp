#include "manager/ui/UIMain_0316.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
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

UIMain_0316::~UIMain_0316() = default;

void UIMain_0316::initUIMainLayer() {
    if (!m_pUIMainLogic)
        setUIMainLogic(UIMainLogic::create(this));
}

void UIMain_0316::setUIMainLogic(UIMainLogic* logic) {
    if (logic)
        m_pUIMainLogic.reset(logic);
}

bool UIMain_0316::init() {
    if (!engine::Layer::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void UIMain_0316::registerWithTouchDispatcher() {
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    if (dispatcher)
        dispatcher->addStandardDelegate(this, kTouchPriority);
}

void UIMain_0316::onEnter() {
    engine::Layer::onEnter();
    if (m_pUIMainLogic)
        m_pUIMainLogic->onEnter();
}

void UIMain_0316::onExit() {
    engine::Layer::onExit();
    if (m_pUIMainLogic)
        m_pUIMainLogic->onExit();
}

void UIMain_0316::ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) {
    engine::Layer::ccTouchesBegan(touches, event);
    if (m_pUIMainLogic)
        m_pUIMainLogic->ccTouchesBegan(touches, event);
}

void UIMain_0316::ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) {
    engine::Layer::ccTouchesMoved(touches, event);
    if (m_pUIMainLogic)
        m_pUIMainLogic->ccTouchesMoved(touches, event);
}

void UIMain_0316::ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) {
    engine::Layer::ccTouchesEnded(touches, event);
    if (m_pUIMainLogic)
        m_pUIMainLogic->ccTouchesEnded(touches, event);
}

engine::SelMenuHandler UIMain_0316::onResolveCCBCCMenuItemSelector(engine::Ref* /*target*/,
                                                                   const std::string& /*selectorName*/) {
    return nullptr;
}

namespace {
struct ButtonRow {
    const char* selector;
    void (UIMain_0316::*handler)(engine::Ref*, engine::ControlEvent);
};
#define UIMAIN_BUTTON_ROW(Name, Selector, Collapses) {Selector, &UIMain_0316::onClickButtonCallBack_##Name},
const ButtonRow kButtonRows[] = {UIMAIN_BUTTONS(UIMAIN_BUTTON_ROW)};
#undef UIMAIN_BUTTON_ROW
} // namespace

engine::SelControlHandler UIMain_0316::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    if (target != this)
        return nullptr;
    for (const ButtonRow& row : kButtonRows)
        if (selectorName == row.selector)
            return engine::controlSelector(row.handler);
    return nullptr;
}

#define UIMAIN_DEFINE_BUTTON(Name, Selector, Collapses)                                                      \
    void UIMain_0316::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {        \
        if (!m_pUIMainLogic)                                                                                 \
            return;                                                                                          \
        if (Collapses)                                                                                       \
            m_pUIMainLogic->closeAction();                                                                   \
        m_pUIMainLogic->onClickButtonCallBack_##Name(sender, event);                                         \
    }
UIMAIN_BUTTONS(UIMAIN_DEFINE_BUTTON)
#undef UIMAIN_DEFINE_BUTTON
