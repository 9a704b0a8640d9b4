#pragma once
// The keypad's logic: the typed text, its limit (the edit box's maximum
// length) and the edit box it writes into on confirm.
#include <string>

#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class CustomEditBox;
class UICalculators;

class UICalculatorsLogic : public UIBaseLogic {
public:
    // New and auto-released, with an empty text.
    static UICalculatorsLogic* createUICalculatorsLogic();

    void initView(UICalculators* window, CustomEditBox* editBox);
    // The text and the limit from the edit box, the text shown at once.
    void initData();
    // Appends while the text has fewer characters than the limit.
    void addString(const std::string& text);
    void cutString();
    const std::string& getText() const { return m_strText; }

    void onClickButtonCallBack_UICalculatorsNumBtn01(engine::Ref*, engine::ControlEvent) { addString("1"); }
    void onClickButtonCallBack_UICalculatorsNumBtn02(engine::Ref*, engine::ControlEvent) { addString("2"); }
    void onClickButtonCallBack_UICalculatorsNumBtn03(engine::Ref*, engine::ControlEvent) { addString("3"); }
    void onClickButtonCallBack_UICalculatorsNumBtn04(engine::Ref*, engine::ControlEvent) { addString("4"); }
    void onClickButtonCallBack_UICalculatorsNumBtn05(engine::Ref*, engine::ControlEvent) { addString("5"); }
    void onClickButtonCallBack_UICalculatorsNumBtn06(engine::Ref*, engine::ControlEvent) { addString("6"); }
    void onClickButtonCallBack_UICalculatorsNumBtn07(engine::Ref*, engine::ControlEvent) { addString("7"); }
    void onClickButtonCallBack_UICalculatorsNumBtn08(engine::Ref*, engine::ControlEvent) { addString("8"); }
    void onClickButtonCallBack_UICalculatorsNumBtn09(engine::Ref*, engine::ControlEvent) { addString("9"); }
    // A number never starts with 0 from this key.
    void onClickButtonCallBack_UICalculatorsNumBtn10(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_UICalculatorsNumBtn11(engine::Ref*, engine::ControlEvent) { cutString(); }
    // Confirm: hides the keypad, writes the text into the edit box and tells
    // its delegate (text changed, editing ended, return), then empties the text.
    void onClickButtonCallBack_UICalculatorsNumBtn12(engine::Ref*, engine::ControlEvent);
    // Close: hides the keypad and empties the text; the edit box is left alone.
    void onClickButtonCallBack_UICalculatorsCloseBtn(engine::Ref*, engine::ControlEvent);

private:
    void show();
    void hide();

    // The edit box may go before its keypad (the keypad lives in the HUD).
    engine::WeakRef<CustomEditBox> m_pEditBox;
    UICalculators* m_pWindow = nullptr; // the window owns the logic
    int m_nMaxLength = 0;
    std::string m_strText;
};
