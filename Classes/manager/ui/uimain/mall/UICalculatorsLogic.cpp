/*
 * Edits the keypad's text and hands it over on confirm. initView() has to come before initData(),
 * which reads the edit box it was given; the keys then change m_strText and redraw it through
 * show(). Confirm and close both empty the text, so initData() is needed again for the next
 * opening.
 */
#include "manager/ui/uimain/mall/UICalculatorsLogic.h"

#include "common/custom/ui/CustomEditBox.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "engine/base/Create.h"
#include "manager/ui/uimain/mall/UICalculators.h"

UICalculatorsLogic* UICalculatorsLogic::createUICalculatorsLogic() {
    return engine::createRefWith<UICalculatorsLogic>(engine::noInit);
}

void UICalculatorsLogic::initView(UICalculators* window, CustomEditBox* editBox) {
    m_pWindow = window;
    m_pEditBox = editBox;
}

void UICalculatorsLogic::initData() {
    if (CustomEditBox* box = m_pEditBox.get()) {
        m_strText = box->getText();
        m_nMaxLength = box->getMaxLength();
    }
    show();
}

void UICalculatorsLogic::show() {
    if (m_pWindow && m_pWindow->getNumberLabel())
        m_pWindow->getNumberLabel()->setString(m_strText);
}

void UICalculatorsLogic::hide() {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
}

void UICalculatorsLogic::addString(const std::string& text) {
    // With a limit of 6, a sixth character is still added to "12345" and a seventh is dropped
    // silently.
    if (Utils::getPutinLeng(m_strText) >= m_nMaxLength)
        return;
    m_strText += text;
    show();
}

void UICalculatorsLogic::cutString() {
    // Remove one whole UTF-8 character, so the text handed back never breaks one.
    if (!m_strText.empty())
        m_strText = utf8::cut(m_strText, m_strText.size() - 1);
    show();
}

void UICalculatorsLogic::onClickButtonCallBack_UICalculatorsNumBtn10(engine::Ref*, engine::ControlEvent) {
    if (!m_strText.empty())
        addString("0");
}

void UICalculatorsLogic::onClickButtonCallBack_UICalculatorsNumBtn12(engine::Ref*, engine::ControlEvent) {
    // The delegate's callbacks may drop the window that owns this logic; this reference keeps the
    // object alive until the method returns.
    engine::RefPtr<UICalculatorsLogic> keep(this);
    hide();
    // Copied because m_strText is emptied before the box and its delegate get the text.
    const std::string text = m_strText;
    m_strText.clear();
    CustomEditBox* box = m_pEditBox.get();
    if (!box)
        return;
    box->setText(text);
    if (engine::EditBoxDelegate* delegate = box->getDelegate()) {
        delegate->editBoxTextChanged(box, text);
        delegate->editBoxEditingDidEnd(box);
        delegate->editBoxReturn(box);
    }
}

void UICalculatorsLogic::onClickButtonCallBack_UICalculatorsCloseBtn(engine::Ref*, engine::ControlEvent) {
    hide();
    m_strText.clear();
}
