/*
 * Builds the settings window's switches over its layout and passes the player's presses on to the
 * logic. The member table binds position buttons and pages, then onNodeLoaded makes a check button
 * for each bound position and keeps it under its switch type. A released check button hands that
 * type, its tag, to UISetLogic, which can reach switches, pages and tabs through the getters here.
 * The layout must be loaded before bindHosted runs, since initSet fills switches that have to
 * exist by then.
 */
#include "manager/ui/uimain/set/UISetting.h"

#include "common/utils/Utils.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"

UI_LAYOUT_CREATE(UISetting)

namespace {
constexpr const char* kOffPicture = "ui_CommonSelecticon01.png";
constexpr const char* kOnPicture = "ui_CommonSelecticon02.png";
// The switches of the first page; the others are on the second.
constexpr int kFirstPageTypes[] = {1, 2, 3, 4, 5, 6, 12};
} // namespace

const UILayoutMembers<UISetting>& UISetting::layoutMembers() {
    // The number in a control's name is not always the switch type: SettingLayer1Btn7 is type 12
    // and SettingLayer2Btn1 is type 7. The template argument has to be the type, because
    // onNodeLoaded uses that index as the tag and to pick the page.
    static const UILayoutMembers<UISetting> rows = {
        uiMember<&UISetting::m_pSettingCloseBtn>("SettingCloseBtn"),
        uiMember<&UISetting::m_pSettingLeftBtn1>("SettingLeftBtn1"),
        uiMember<&UISetting::m_pSettingLeftBtn2>("SettingLeftBtn2"),
        uiMember<&UISetting::m_pSettingLeftBtn3>("SettingLeftBtn3"),
        uiMember<&UISetting::m_pSettingLeftBtn4>("SettingLeftBtn4"),
        {"SettingLayer1Btn1", &UISetting::assignPosition<1>, &UISetting::positionBound<1>},
        {"SettingLayer1Btn2", &UISetting::assignPosition<2>, &UISetting::positionBound<2>},
        {"SettingLayer1Btn3", &UISetting::assignPosition<3>, &UISetting::positionBound<3>},
        {"SettingLayer1Btn4", &UISetting::assignPosition<4>, &UISetting::positionBound<4>},
        {"SettingLayer1Btn5", &UISetting::assignPosition<5>, &UISetting::positionBound<5>},
        {"SettingLayer1Btn6", &UISetting::assignPosition<6>, &UISetting::positionBound<6>},
        {"SettingLayer1Btn7", &UISetting::assignPosition<12>, &UISetting::positionBound<12>},
        uiMember<&UISetting::m_pSettingLayer1>("SettingLayer1"),
        {"SettingLayer2Btn1", &UISetting::assignPosition<7>, &UISetting::positionBound<7>},
        {"SettingLayer2Btn3", &UISetting::assignPosition<9>, &UISetting::positionBound<9>},
        {"SettingLayer2Btn4", &UISetting::assignPosition<10>, &UISetting::positionBound<10>},
        {"SettingLayer2Btn5", &UISetting::assignPosition<11>, &UISetting::positionBound<11>},
        uiMember<&UISetting::m_pSettingLayer2>("SettingLayer2"),
        uiMember<&UISetting::m_pSettingPlatformBtn>("SettingPlatformBtn"),
        uiMember<&UISetting::m_pSettingMailBtn>("SettingMailBtn"),
    };
    return rows;
}

const UILayoutButtons<UISetting>& UISetting::layoutButtons() {
    static const UILayoutButtons<UISetting> rows = {
        UI_BUTTON(UISetting, SettingCloseBtn),    UI_BUTTON(UISetting, SettingLeftBtn1),
        UI_BUTTON(UISetting, SettingLeftBtn2),    UI_BUTTON(UISetting, SettingLeftBtn3),
        UI_BUTTON(UISetting, SettingPlatformBtn), UI_BUTTON(UISetting, SettingMailBtn),
    };
    return rows;
}

void UISetting::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // Running the loop again would lay a second set of check buttons over the first.
    if (m_bSwitchesMade)
        return;
    m_bSwitchesMade = true;
    for (int type = 1; type < kTypes; ++type) {
        // Type 8 has no row in the member table, so its slot stays null and is skipped, as is the
        // slot of a control the layout lacks.
        CCSpriteButton* position = m_arrPositions[type].get();
        if (!position)
            continue;
        CheckButton* check = CheckButton::create(engine::Sprite::createWithSpriteFrameName(kOffPicture),
                                                 engine::Sprite::createWithSpriteFrameName(kOnPicture),
                                                 engine::String::create(""));
        if (!check)
            continue;
        check->setTag(type);
        check->setPosition(position->getPosition());
        check->setScaleX(position->getScaleX());
        check->setScaleY(position->getScaleY());
        position->setVisible(false);
        check->addTargetWithActionForControlEvents(this, engine::controlSelector(&UISetting::onSwitch),
                                                   engine::kControlEventTouchUpInside);
        // The position was copied unchanged, so the check button must join the page whose
        // coordinates it was laid out in: types 1 to 6 and 12 go to page 1, types 7, 9, 10 and 11
        // to page 2.
        bool firstPage = false;
        for (int t : kFirstPageTypes)
            firstPage = firstPage || t == type;
        if (engine::Layer* page = firstPage ? m_pSettingLayer1.get() : m_pSettingLayer2.get())
            page->addChild(check);
        m_arrSwitches[type] = check;
    }
    Utils::setButtonLabelChangeVertical(m_pSettingLeftBtn1.get());
    Utils::setButtonLabelChangeVertical(m_pSettingLeftBtn2.get());
}

// The logic is auto-released, so holdLogic takes it before it is linked; it then gets a plain
// pointer back to this window.
void UISetting::initLogic() {
    if (UISetLogic* logic = UISetLogic::create())
        holdLogic(logic);
    if (m_pLogic)
        m_pLogic->setUISetting(this);
}

// The cast is unchecked, so the caller must pass a UISetting. initLogic comes first because
// initSet works on the window linked there.
void UISetting::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    auto& setting = static_cast<UISetting&>(window);
    setting.initLogic();
    if (setting.m_pLogic)
        setting.m_pLogic->initSet();
}

void UISetting::setUISetLogic(UISetLogic* logic) {
    m_pLogic = logic;
}

UI_FORWARD_BUTTON(UISetting, SettingCloseBtn)
UI_FORWARD_BUTTON(UISetting, SettingLeftBtn1)
UI_FORWARD_BUTTON(UISetting, SettingLeftBtn2)
UI_FORWARD_BUTTON(UISetting, SettingLeftBtn3)
UI_FORWARD_BUTTON(UISetting, SettingPlatformBtn)
UI_FORWARD_BUTTON(UISetting, SettingMailBtn)

void UISetting::onSwitch(engine::Ref* sender, engine::ControlEvent /*event*/) {
    auto* check = dynamic_cast<CheckButton*>(sender);
    if (check && m_pLogic)
        m_pLogic->onSwitch(check->getTag());
}

// The range is tested before the array is indexed: negative types, 0 and 13 give null, and so does
// 8, whose slot is never filled.
CheckButton* UISetting::getSwitch(int type) const {
    return type > 0 && type < kTypes ? m_arrSwitches[type].get() : nullptr;
}

engine::Layer* UISetting::getPage(int page) const {
    return page == 1 ? m_pSettingLayer1.get() : page == 2 ? m_pSettingLayer2.get() : nullptr;
}

CCSpriteButton* UISetting::getTab(int page) const {
    return page == 1 ? m_pSettingLeftBtn1.get() : page == 2 ? m_pSettingLeftBtn2.get() : nullptr;
}
