/*
 * Runs one shared confirm box that carries a tick beside its yes-or-no answer. Showing it loads it
 * on first use, resets text and tick, and stacks it over the HUD. The check button flips m_bTicked
 * and swaps the button's images. Sure and cancel both end in answer, which sends choice and tick
 * in one event and then hides the box.
 */
#include "manager/ui/uimain/Tips/UITips4.h"

#include "common/Event/EventInterface.h"
#include "engine/graphics/Sprite.h"
#include "manager/UIManager.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"

UI_LAYOUT_CREATE(UITips4)

UITips4* UITips4::s_pShared = nullptr;

namespace {
const char kLayout[] = "20130603/Files/Tips/UITips4.ccbi";
const char kUnticked[] = "ui_CommonSelecticon01.png";
const char kTicked[] = "ui_CommonSelecticon02.png";
} // namespace

UITips4::~UITips4() {
    // Only the shared box may reset the pointer; another instance leaves it as it is.
    if (s_pShared == this)
        s_pShared = nullptr;
}

const UILayoutMembers<UITips4>& UITips4::layoutMembers() {
    static const UILayoutMembers<UITips4> rows = {
        uiMember<&UITips4::m_pLabel1>("UITips4Label1"),
        uiMember<&UITips4::m_pLabel2>("UITips4Label2"),
        uiMember<&UITips4::m_pBtn>("UITips4Btn"),
        uiMember<&UITips4::m_pLabel3>("UITips4Label3"),
        uiMember<&UITips4::m_pSureBtn>("UITips4SureBtn"),
        uiMember<&UITips4::m_pCancelBtn>("UITips4CancelBtn"),
    };
    return rows;
}

const UILayoutButtons<UITips4>& UITips4::layoutButtons() {
    static const UILayoutButtons<UITips4> rows = {UI_BUTTON(UITips4, UITips4Btn),
                                                  UI_BUTTON(UITips4, UITips4SureBtn),
                                                  UI_BUTTON(UITips4, UITips4CancelBtn)};
    return rows;
}

void UITips4::createAndShowInGameScene(const std::string& text) {
    // The result is not needed, since the box is refilled and stacked again whether it was loaded
    // now or earlier.
    loadSharedTips(s_pShared, kLayout);
    if (!s_pShared)
        return;
    s_pShared->initDate(text);
    UIManager::getInstance()->addUI(UIMain_0316::getInstance(), s_pShared);
    s_pShared->setIsClickAndVisible(true, true);
}

void UITips4::initDate(const std::string& text) {
    if (m_pLabel1)
        m_pLabel1->setString(text);
    // The box is reused, so the tick of the previous message must not carry over into this one.
    m_bTicked = false;
    setSelectBtn(false);
}

void UITips4::setSelectBtn(bool ticked) {
    if (!m_pBtn)
        return;
    // The selected state takes the image of the opposite tick state: an unticked button has
    // kUnticked as its normal look and kTicked as its selected one. A sprite that cannot be made
    // leaves the old look for that state.
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(ticked ? kTicked : kUnticked);
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName(ticked ? kUnticked : kTicked);
    if (normal)
        m_pBtn->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    if (selected)
        m_pBtn->setBackgroundSpriteForState(selected, engine::kControlStateSelected);
}

void UITips4::onClickButtonCallBack_UITips4Btn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    m_bTicked = !m_bTicked;
    setSelectBtn(m_bTicked);
}

// Sure with a tick sends 1 and 1, cancel with a tick sends 0 and 1, so listeners must read the
// choice before acting on the tick. The parameter lives on the stack; a listener must not keep its
// pointer.
void UITips4::answer(bool sure) {
    Events::EVENTPARAM param;
    param.nParam1[0] = sure ? 1 : 0;
    param.nParam1[1] = m_bTicked ? 1 : 0;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_UITIPS4, &param);
    setIsClickAndVisible(false, true);
}

void UITips4::onClickButtonCallBack_UITips4SureBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    // A listener may release the box during the event, and answer still has to hide it afterwards.
    engine::RefPtr<UITips4> self(this);
    answer(true);
}

void UITips4::onClickButtonCallBack_UITips4CancelBtn(engine::Ref* /*sender*/,
                                                     engine::ControlEvent /*event*/) {
    engine::RefPtr<UITips4> self(this);
    answer(false);
}
