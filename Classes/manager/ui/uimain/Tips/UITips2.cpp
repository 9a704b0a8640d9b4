/*
 * Runs one shared two-button message box, loaded on first demand and refilled for each message.
 * The static entries fetch it through sharedBox, fill it with initDate and show it. A press on one
 * of its buttons goes through press, which runs a stored callback and then hides the box. Fills
 * and clears raise m_nMessage, so press can tell when a callback has put a new message into the
 * same box.
 */
#include "manager/ui/uimain/Tips/UITips2.h"

UI_LAYOUT_CREATE(UITips2)

UITips2* UITips2::s_pShared = nullptr;

namespace {
const char kLayout[] = "20130603/Files/Tips/UITips2.ccbi";
}

UITips2::~UITips2() {
    clearData();
    // A box loaded apart from the shared one may go first; it must leave the shared pointer alone.
    if (s_pShared == this)
        s_pShared = nullptr;
}

const UILayoutMembers<UITips2>& UITips2::layoutMembers() {
    static const UILayoutMembers<UITips2> rows = {
        uiMember<&UITips2::m_pCloseBtn>("Tips2CloseBtn"),
        uiMember<&UITips2::m_pBtn1>("Tips2Btn1"),
        uiMember<&UITips2::m_pBtn2>("Tips2Btn2"),
        uiMember<&UITips2::m_pLabel>("Tips2Label"),
    };
    return rows;
}

const UILayoutButtons<UITips2>& UITips2::layoutButtons() {
    static const UILayoutButtons<UITips2> rows = {
        UI_BUTTON(UITips2, Tips2Btn1), UI_BUTTON(UITips2, Tips2Btn2), UI_BUTTON(UITips2, Tips2CloseBtn)};
    return rows;
}

UITips2* UITips2::sharedBox(bool* loaded) {
    *loaded = loadSharedTips(s_pShared, kLayout);
    // Set only on the call that loads the box. A box loaded elsewhere keeps the default true, and
    // hideBox then merely makes it invisible.
    if (*loaded)
        s_pShared->setIsUImain(false);
    return s_pShared;
}

void UITips2::createAndShowInGameScene() {
    bool loaded = false;
    UITips2* box = sharedBox(&loaded);
    // A box that was already loaded may be showing a message, so it is left as it is.
    if (box && loaded)
        box->setIsClickAndVisible(false, true);
}

void UITips2::createAndShowInGameScene(const std::string& text, engine::Ref* target, SelTipsHandler first,
                                       engine::Ref* firstObject, int closeMode) {
    bool loaded = false;
    if (UITips2* box = sharedBox(&loaded)) {
        box->initDate(text, target, first, firstObject, closeMode);
        box->setIsClickAndVisible(true, true);
    }
}

void UITips2::createAndShowInGameScene(const std::string& text, engine::Ref* target, SelTipsHandler first,
                                       engine::Ref* firstObject, SelTipsHandler second,
                                       engine::Ref* secondObject, int closeMode) {
    bool loaded = false;
    if (UITips2* box = sharedBox(&loaded)) {
        box->initDate(text, target, first, firstObject, second, secondObject, closeMode);
        box->setIsClickAndVisible(true, true);
    }
}

void UITips2::hide() {
    if (s_pShared)
        s_pShared->hideBox();
}

void UITips2::initDate(const std::string& text, engine::Ref* target, SelTipsHandler first,
                       engine::Ref* firstObject, int closeMode) {
    initDate(text, target, first, firstObject, nullptr, nullptr, closeMode);
}

void UITips2::initDate(const std::string& text, engine::Ref* target, SelTipsHandler first,
                       engine::Ref* firstObject, SelTipsHandler second, engine::Ref* secondObject,
                       int closeMode) {
    // Only equality with an earlier value is ever tested, so wrapping round to 0 does no harm.
    ++m_nMessage;
    m_calls.set(target, first, firstObject, second, secondObject);
    if (m_pLabel)
        m_pLabel->setString(text);
    m_nCloseMode = closeMode;
}

void UITips2::clearData() {
    ++m_nMessage;
    m_calls.clear();
}

void UITips2::hideBox() {
    if (m_bIsUImain)
        setVisible(false);
    else
        setIsClickAndVisible(false, true);
}

void UITips2::press(const TipsCall& call) {
    // The callback may drop the last other reference to the box, yet m_nMessage and hideBox are
    // still needed after it.
    engine::RefPtr<UITips2> self(this);
    // With 4 here, a callback that shows another message leaves 5 and the box stays open; one that
    // leaves it at 4 gets the box hidden.
    const unsigned pressed = m_nMessage;
    call.run();
    if (m_nMessage == pressed)
        hideBox();
}

void UITips2::onClickButtonCallBack_Tips2Btn1(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    press(m_calls.firstCall());
}

void UITips2::onClickButtonCallBack_Tips2Btn2(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    press(m_calls.secondCall());
}

void UITips2::onClickButtonCallBack_Tips2CloseBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    // Any mode other than the two named passes an empty call, so the box just hides.
    if (m_nCloseMode == kCloseFirst)
        press(m_calls.firstCall());
    else if (m_nCloseMode == kCloseSecond)
        press(m_calls.secondCall());
    else
        press({});
}
