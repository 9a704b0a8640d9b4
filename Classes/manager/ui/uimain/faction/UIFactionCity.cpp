/*
 * Drives the city window and its tax window, each split into a view built from a layout and a
 * logic object that reacts to numbered events and button presses. A view binds its fields and
 * buttons through static tables of layout names, while the logic shows or hides it and sends the
 * server requests. The city's tax button doesn't touch the tax window itself: it raises the tax
 * logic's open event. The tax figures arrive later in an event of their own, which the tax logic
 * hands to its view if there is one.
 */
#include "manager/ui/uimain/faction/UIFactionCity.h"

#include <cstdio>

#include "common/UIWindow/ReportingCall.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"

UI_LAYOUT_CREATE(UIScrollFactionCity)
UI_LAYOUT_CREATE(UIFactionCity)
UI_LAYOUT_CREATE(UIFactionTax)

namespace {

constexpr const char* kCitySource = "Classes/manager/ui/uimain/faction/UIFactionCityLogic";
constexpr const char* kTaxSource = "Classes/manager/ui/uimain/faction/UIFactionTaxLogic";

} // namespace

// ---- the city's content ----

const UILayoutMembers<UIScrollFactionCity>& UIScrollFactionCity::layoutMembers() {
    // The table is a local static, so it is built on the first call and shared by all windows of
    // the class; the reference returned stays valid. Each string is the name under which the
    // layout knows the field.
    static const UILayoutMembers<UIScrollFactionCity> rows = {
        uiMember<&UIScrollFactionCity::m_pFactionCityMasterName>("FactionCityMasterName"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionCity>& UIScrollFactionCity::layoutButtons() {
    // The content has no buttons to bind, so its table is empty.
    static const UILayoutButtons<UIScrollFactionCity> rows;
    return rows;
}

void UIScrollFactionCity::setFactionCityMasterName(const std::string& name) {
    // The label stays null until the layout has bound it; a name set before then is dropped and
    // not kept for later.
    if (m_pFactionCityMasterName)
        m_pFactionCityMasterName->setString(name);
}

// ---- the city ----

UIFactionCity::~UIFactionCity() {
    leaveLogic();
}

const UILayoutMembers<UIFactionCity>& UIFactionCity::layoutMembers() {
    using W = UIFactionCity;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionCityCloseBtn>("FactionCityCloseBtn"),
        uiMember<&W::m_pFactionCityTaxRateBtn>("FactionCityTaxRateBtn"),
        uiMember<&W::m_pFactionCityReputationStoreBtn>("FactionCityReputationStoreBtn"),
        uiMember<&W::m_pFactionCitySiegeTimeBtn>("FactionCitySiegeTimeBtn"),
        uiMember<&W::m_pScrollFactionCity>("ScrollFactionCity"),
    };
    return rows;
}

const UILayoutButtons<UIFactionCity>& UIFactionCity::layoutButtons() {
    static const UILayoutButtons<UIFactionCity> rows = {
        UI_BUTTON(UIFactionCity, FactionCityCloseBtn),
        UI_BUTTON(UIFactionCity, FactionCityTaxRateBtn),
        UI_BUTTON(UIFactionCity, FactionCityReputationStoreBtn),
        // The layout names this selector without "Btn".
        UI_BUTTON_SELECTOR(UIFactionCity, FactionCitySiegeTimeBtn, "onClickFactionCitySiegeTime:"),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionCity, FactionCityCloseBtn)
UI_FORWARD_BUTTON(UIFactionCity, FactionCityTaxRateBtn)
UI_FORWARD_BUTTON(UIFactionCity, FactionCityReputationStoreBtn)
UI_FORWARD_BUTTON(UIFactionCity, FactionCitySiegeTimeBtn)

UIScrollFactionCity* UIFactionCity::getContent() const {
    // Null comes back both without a scroll view and when its container is of another type, so
    // callers have to test the result.
    return m_pScrollFactionCity ? dynamic_cast<UIScrollFactionCity*>(m_pScrollFactionCity->getContainer())
                                : nullptr;
}

void UIFactionCity::resetContent() {
    // The two steps are guarded apart: a container of an unexpected type is still scrolled to its
    // top, and only the name is skipped.
    if (m_pScrollFactionCity)
        m_pScrollFactionCity->topContent();
    if (UIScrollFactionCity* content = getContent())
        content->setFactionCityMasterName("");
}

UIFactionCityLogic* UIFactionCityLogic::create() {
    return make<UIFactionCityLogic>();
}

int UIFactionCityLogic::init() {
    // One handler takes both events and tells them apart by id.
    listen({kOpenEvent, kCloseEvent}, &UIFactionCityLogic::onEvent);
    return 1;
}

int UIFactionCityLogic::onEvent(Events::EventInfo& info) {
    // The lambda's result says whether the id was known: 74 and 75 give true, anything else false.
    return dispatch(kCitySource, info, [&](int id, const Events::EVENTPARAM*) {
        if (id == kOpenEvent)
            showUI();
        else if (id == kCloseEvent)
            hideUI();
        return id == kOpenEvent || id == kCloseEvent;
    });
}

void UIFactionCityLogic::showUI() {
    // False means the window isn't showing after the toggle, so nothing is reset or requested.
    // After true, m_pView is relied on and used without a test.
    if (!toggle(kCitySource))
        return;
    m_pView->resetContent();
    // The answer goes to the city-war window; this one's master name stays empty.
    FactionPacket::requestFactionCityMaster();
}

void UIFactionCityLogic::onClickButtonCallBack_FactionCityTaxRateBtn(engine::Ref*, engine::ControlEvent) {
    // Going through the event means this logic needs no pointer to the tax logic. That event
    // toggles, so a press while the tax window is open closes it again; the city window stays as
    // it is.
    Events::EventInterface::ExecuteCallbackEvent(UIFactionTaxLogic::kOpenEvent, nullptr);
}

void UIFactionCityLogic::onClickButtonCallBack_FactionCityReputationStoreBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    faction_ui::logPress("FactionCityReputationStoreBtn");
    FactionTool::tipsFunctionNotYetOpen();
}

void UIFactionCityLogic::onClickButtonCallBack_FactionCitySiegeTimeBtn(engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("FactionCitySiegeTimeBtn");
    FactionTool::tipsFunctionNotYetOpen();
}

// ---- the tax ----

UIFactionTax::~UIFactionTax() {
    leaveLogic();
}

const UILayoutMembers<UIFactionTax>& UIFactionTax::layoutMembers() {
    using W = UIFactionTax;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionTaxCloseBtn>("FactionTaxCloseBtn"),
        uiMember<&W::m_pFactionTaxGetBtn>("FactionTaxGetBtn"),
        uiMember<&W::m_pFactionTaxCurrentTaxRate>("FactionTaxCurrentTaxRate"),
        uiMember<&W::m_pFactionTaxYesterDayAddTaxes>("FactionTaxYesterDayAddTaxes"),
        uiMember<&W::m_pFactionTaxSurplusTaxes>("FactionTaxSurplusTaxes"),
    };
    return rows;
}

const UILayoutButtons<UIFactionTax>& UIFactionTax::layoutButtons() {
    static const UILayoutButtons<UIFactionTax> rows = {
        UI_BUTTON(UIFactionTax, FactionTaxCloseBtn),
        UI_BUTTON(UIFactionTax, FactionTaxGetBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionTax, FactionTaxCloseBtn)
UI_FORWARD_BUTTON(UIFactionTax, FactionTaxGetBtn)

void UIFactionTax::setContent(int rate, double yesterday, double surplus) {
    // One buffer serves all three texts, so each has to be handed to its label before the next is
    // formatted. An unsigned 32-bit amount takes at most ten digits, well within the 64 bytes.
    char text[64];
    // Integer division drops the fraction: 1250 shows as 12% and 99 as 0%.
    std::snprintf(text, sizeof text, "%d%%", rate / 100);
    if (m_pFactionTaxCurrentTaxRate)
        m_pFactionTaxCurrentTaxRate->setString(text);
    // Printed from a double without decimals, so an amount beyond the int range still shows whole,
    // such as 4000000000.
    std::snprintf(text, sizeof text, "%.0f", yesterday);
    if (m_pFactionTaxYesterDayAddTaxes)
        m_pFactionTaxYesterDayAddTaxes->setString(text);
    std::snprintf(text, sizeof text, "%.0f", surplus);
    if (m_pFactionTaxSurplusTaxes)
        m_pFactionTaxSurplusTaxes->setString(text);
}

UIFactionTaxLogic* UIFactionTaxLogic::create() {
    return make<UIFactionTaxLogic>();
}

int UIFactionTaxLogic::init() {
    listen({kOpenEvent, kCloseEvent, kContentEvent}, &UIFactionTaxLogic::onEvent);
    return 1;
}

int UIFactionTaxLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kTaxSource, info, [&](int id, const Events::EVENTPARAM* param) {
        switch (id) {
        case kOpenEvent:
            showUI();
            return true;
        case kCloseEvent:
            hideUI();
            return true;
        // The positions are fixed by the sender: nParam1[0] is the rate, nParam2[1] yesterday's
        // taxes, nParam2[2] what is left. The casts read the amounts as unsigned, so a field
        // holding -294967296 gives 4000000000.
        case kContentEvent:
            if (!param)
                return false;
            // The handler has clamped the amounts into unsigned 32 bits.
            if (m_pView)
                m_pView->setContent(param->nParam1[0], static_cast<uint32_t>(param->nParam2[1]),
                                    static_cast<uint32_t>(param->nParam2[2]));
            // Counts as handled even without a view; the figures are then dropped, and the next
            // opening asks for new ones.
            return true;
        default:
            return false;
        }
    });
}

void UIFactionTaxLogic::showUI() {
    // Only a window that is now showing sends the request. Until the content event comes, the
    // labels keep what they held.
    if (toggle(kTaxSource))
        FactionPacket::requestFactionCityTaxRate();
}

void UIFactionTaxLogic::onClickButtonCallBack_FactionTaxGetBtn(engine::Ref*, engine::ControlEvent) {
    // The collect request carries no amount, so the figures on display play no part in it. Opening
    // the window again is what asks for new ones.
    hideUI();
    FactionPacket::requestFactionCityGetTaxes();
}
