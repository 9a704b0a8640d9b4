/*
 * Shows three counts of equipment, one per quality, and turns a press on one of three buttons into
 * a request for that quality. Counts come in through setResolveNum and requests go out through
 * sendResolve; neither uses the other's data, so a request changes no label by itself.
 */
#include "manager/ui/uimain/package/UIResolve.h"

#include <string>

#include "data/item/ItemPacket.h"

UI_LAYOUT_CREATE(UIResolve)

namespace {
// The qualities of the three buttons and labels.
constexpr int kFirstQuality = 2;
} // namespace

const UILayoutMembers<UIResolve>& UIResolve::layoutMembers() {
    // The array index ties label and button to a quality: index 0 is quality 2, index 2 is quality
    // 4.
    static const UILayoutMembers<UIResolve> rows = {
        uiElement<&UIResolve::m_arrLabels, 0>("UIResolveLabel1"),
        uiElement<&UIResolve::m_arrLabels, 1>("UIResolveLabel2"),
        uiElement<&UIResolve::m_arrLabels, 2>("UIResolveLabel3"),
        uiElement<&UIResolve::m_arrButtons, 0>("UIResolveBtn1"),
        uiElement<&UIResolve::m_arrButtons, 1>("UIResolveBtn2"),
        uiElement<&UIResolve::m_arrButtons, 2>("UIResolveBtn3"),
        uiMember<&UIResolve::m_pUIResolveCloseBtn>("UIResolveCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIResolve>& UIResolve::layoutButtons() {
    static const UILayoutButtons<UIResolve> rows = {
        UI_BUTTON(UIResolve, UIResolveCloseBtn),
        UI_BUTTON(UIResolve, UIResolveBtn1),
        UI_BUTTON(UIResolve, UIResolveBtn2),
        UI_BUTTON(UIResolve, UIResolveBtn3),
    };
    return rows;
}

void UIResolve::onClickButtonCallBack_UIResolveCloseBtn(engine::Ref* /*sender*/,
                                                        engine::ControlEvent /*event*/) {
    setIsClickAndVisible(false, true);
}

void UIResolve::onClickButtonCallBack_UIResolveBtn1(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    sendResolve(kFirstQuality);
}

void UIResolve::onClickButtonCallBack_UIResolveBtn2(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    sendResolve(kFirstQuality + 1);
}

void UIResolve::onClickButtonCallBack_UIResolveBtn3(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    sendResolve(kFirstQuality + 2);
}

// The common way out of the three buttons. It looks at no count, so a quality showing 0 is
// requested as well.
void UIResolve::sendResolve(int quality) {
    ItemPacket::requestResolve(quality);
}

// Counts {5, 0, 1} put 5 on the label of quality 2, 0 on that of 3 and 1 on that of 4. A label the
// layout lacks is skipped.
void UIResolve::setResolveNum(const std::array<int, 3>& counts) {
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (m_arrLabels[i])
            m_arrLabels[i]->setString(std::to_string(counts[i]));
}
