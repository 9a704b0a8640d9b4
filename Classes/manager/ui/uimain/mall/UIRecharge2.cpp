/*
 * Lets the player pick one of five store products and passes its id to Utils::setGongHuiMa. Each
 * product button calls buyProduct with a fixed index into kProducts, and buyProduct then closes
 * the window through the close button's own handler. Closing hides the window and asks the HUD to
 * hide it as well, if a HUD exists.
 */
#include "manager/ui/uimain/mall/UIRecharge2.h"

#include "common/utils/Utils.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIRecharge2)

const char* const UIRecharge2::kProducts[5] = {
    "com.morqel.ios.pelvastrinor.chaozhilibao01", "com.morqel.ios.pelvastrinor.chaozhilibao02",
    "com.morqel.ios.pelvastrinor.chaozhilibao03", "com.morqel.ios.pelvastrinor.chaozhilibao04",
    "com.morqel.ios.pelvastrinor.chaozhilibao05"};

const UILayoutMembers<UIRecharge2>& UIRecharge2::layoutMembers() {
    using W = UIRecharge2;
    // The numbers in these names are not product numbers: 12, 22, 23, 42 and 52 stand for products
    // 1 to 5 in that order.
    static const UILayoutMembers<UIRecharge2> rows = {
        uiMember<&W::m_pUIRechargeCloseBtn2>("UIRechargeCloseBtn2"),
        uiMember<&W::m_pUIRechargeBtn12>("UIRechargeBtn12"),
        uiMember<&W::m_pUIRechargeBtn22>("UIRechargeBtn22"),
        uiMember<&W::m_pUIRechargeBtn23>("UIRechargeBtn23"),
        uiMember<&W::m_pUIRechargeBtn42>("UIRechargeBtn42"),
        uiMember<&W::m_pUIRechargeBtn52>("UIRechargeBtn52"),
    };
    return rows;
}

const UILayoutButtons<UIRecharge2>& UIRecharge2::layoutButtons() {
    // The close button's layout selector has no "2"; the third product's
    // names 32 while its member names 23.
    static const UILayoutButtons<UIRecharge2> rows = {
        UI_BUTTON_SELECTOR(UIRecharge2, UIRechargeCloseBtn2, "onClickUIRechargeCloseBtn:"),
        UI_BUTTON(UIRecharge2, UIRechargeBtn12),
        UI_BUTTON(UIRecharge2, UIRechargeBtn22),
        UI_BUTTON_SELECTOR(UIRecharge2, UIRechargeBtn23, "onClickUIRechargeBtn32:"),
        UI_BUTTON(UIRecharge2, UIRechargeBtn42),
        UI_BUTTON(UIRecharge2, UIRechargeBtn52),
    };
    return rows;
}

// index must be 0 to 4, as it is used directly on kProducts.
void UIRecharge2::buyProduct(int index) {
    Utils::setGongHuiMa(kProducts[index]);
    // The close handler ignores both arguments, so a null sender and an empty event are enough.
    onClickButtonCallBack_UIRechargeCloseBtn2(nullptr, engine::ControlEvent{});
}

void UIRecharge2::onClickButtonCallBack_UIRechargeCloseBtn2(engine::Ref*, engine::ControlEvent) {
    setIsClickAndVisible(false, true);
    // The HUD is reached through the main layer, which may not exist; the window is already hidden
    // by then.
    UIMain_0316* layer = UIMain_0316::getExistingInstance();
    if (UIMainLogic* hud = layer ? layer->getUIMainLogic() : nullptr)
        hud->hideUIRecharge2();
}

void UIRecharge2::onClickButtonCallBack_UIRechargeBtn12(engine::Ref*, engine::ControlEvent) {
    buyProduct(0);
}
void UIRecharge2::onClickButtonCallBack_UIRechargeBtn22(engine::Ref*, engine::ControlEvent) {
    buyProduct(1);
}
// Named 23, yet it is the third product, so it passes index 2.
void UIRecharge2::onClickButtonCallBack_UIRechargeBtn23(engine::Ref*, engine::ControlEvent) {
    buyProduct(2);
}
void UIRecharge2::onClickButtonCallBack_UIRechargeBtn42(engine::Ref*, engine::ControlEvent) {
    buyProduct(3);
}
void UIRecharge2::onClickButtonCallBack_UIRechargeBtn52(engine::Ref*, engine::ControlEvent) {
    buyProduct(4);
}
