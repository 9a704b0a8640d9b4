/*
 * Runs one message box that all callers share, loaded on first use and refilled for each message.
 * createAndShowInGameScene gets the box, stores the text and callbacks, then shows it. A press
 * copies the callbacks it needs, runs them and clears the stored ones, unless a callback has
 * meanwhile put a new message in the same box. m_nMessage detects that: whatever sets or clears
 * callbacks raises it, and the handlers compare it with the value at the press.
 */
#include "manager/ui/uimain/Tips/UITips1.h"

#include "manager/UIManager.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UITips1)

UITips1* UITips1::s_pShared = nullptr;

namespace {
const char kLayout[] = "20130603/Files/Tips/UITips1.ccbi";
}

UITips1::~UITips1() {
    // The HUD layer owns the shared box; a rebuilt HUD loads a new one.
    if (s_pShared == this)
        s_pShared = nullptr;
}

const UILayoutMembers<UITips1>& UITips1::layoutMembers() {
    static const UILayoutMembers<UITips1> rows = {
        uiMember<&UITips1::m_pCloseBtn>("Tips1CloseBtn"),
        uiMember<&UITips1::m_pBtn1>("Tips1Btn1"),
        uiMember<&UITips1::m_pLabel>("Tips1Label"),
    };
    return rows;
}

const UILayoutButtons<UITips1>& UITips1::layoutButtons() {
    static const UILayoutButtons<UITips1> rows = {UI_BUTTON(UITips1, Tips1Btn1),
                                                  UI_BUTTON(UITips1, Tips1CloseBtn)};
    return rows;
}

UITips1* UITips1::sharedBox() {
    // The flag is set just once, on the call that loaded the box; the result is null when there is
    // no HUD or the layout fails to load.
    if (loadSharedTips(s_pShared, kLayout))
        s_pShared->setIsUImain(false);
    return s_pShared;
}

void UITips1::createAndShowInGameScene(const std::string& text, engine::Ref* target, SelTipsHandler confirm,
                                       engine::Ref* confirmObject, SelTipsHandler close,
                                       engine::Ref* closeObject) {
    UITips1* box = sharedBox();
    if (!box)
        return;
    box->initDate(text, target, confirm, confirmObject, close, closeObject);
    UIManager::getInstance()->addUI(UIMain_0316::getInstance(), box);
    box->setIsClickAndVisible(true, true);
}

void UITips1::setShow(bool visible) {
    if (UITips1* box = sharedBox())
        box->setIsClickAndVisible(visible, true);
}

void UITips1::initDate(const std::string& text, engine::Ref* target, SelTipsHandler confirm,
                       engine::Ref* confirmObject, SelTipsHandler close, engine::Ref* closeObject) {
    // Raised on every refill, even with identical text, so a callback that shows the same message
    // again still counts as a new one.
    ++m_nMessage;
    m_pTarget.reset(target);
    m_pConfirm = confirm;
    m_pConfirmObject.reset(confirmObject);
    m_pClose = close;
    m_pCloseObject.reset(closeObject);
    if (m_pLabel)
        m_pLabel->setString(text);
}

void UITips1::setOnClickItemCallback(engine::Ref* target, SelTipsNodeHandler item, SelTipsHandler close,
                                     engine::Ref* closeObject) {
    ++m_nMessage;
    m_pTarget.reset(target);
    // The item callback has its own target, so a later initDate replaces m_pTarget but leaves the
    // item callback in place until clearData.
    m_pItemTarget.reset(target);
    m_pItem = item;
    m_pClose = close;
    m_pCloseObject.reset(closeObject);
}

void UITips1::clearData() {
    ++m_nMessage;
    m_pTarget.reset();
    m_pConfirm = nullptr;
    m_pConfirmObject.reset();
    m_pItemTarget.reset();
    m_pItem = nullptr;
    m_pClose = nullptr;
    m_pCloseObject.reset();
}

void UITips1::hideBox() {
    if (m_bIsUImain || !getParent())
        setVisible(false);
    else
        setIsClickAndVisible(false, true);
}

void UITips1::onClickButtonCallBack_Tips1Btn1(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    // The box must outlive its callbacks, since the code after them still reads m_nMessage.
    engine::RefPtr<UITips1> self(this);
    const unsigned pressed = m_nMessage;
    const TipsCall confirm{m_pTarget, m_pConfirm, m_pConfirmObject};
    const engine::RefPtr<engine::Ref> itemTarget = m_pItemTarget;
    const SelTipsNodeHandler item = m_pItem;
    // Hidden before the callbacks run, so a message that a callback shows in this box stays
    // visible.
    hideBox();
    confirm.run();
    if (itemTarget && item)
        (itemTarget.get()->*item)(this);
    // If a callback called initDate, the count went from, say, 4 to 5, and clearing now would wipe
    // the new message's callbacks.
    if (m_nMessage == pressed)
        clearData();
}

void UITips1::onClickButtonCallBack_Tips1CloseBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    engine::RefPtr<UITips1> self(this);
    const unsigned pressed = m_nMessage;
    const TipsCall close{m_pTarget, m_pClose, m_pCloseObject};
    // Here the callback runs before hiding, the reverse of the confirm button, so the check below
    // must guard the hiding as well as the clearing.
    close.run();
    if (m_nMessage != pressed)
        return; // the callback showed a new message
    hideBox();
    clearData();
}
