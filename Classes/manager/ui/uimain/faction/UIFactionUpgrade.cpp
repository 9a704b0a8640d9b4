/*
 * Turns a guild upgrade record into label texts and sends the request when the player confirms.
 * The logic half listens for two events. kInfoEvent carries a FactionUpgradeInfo, which passes
 * through showUI and setContent to the view; kDoneEvent closes the window. The view keeps no copy
 * of the record, just the widgets bound by its layout tables, so each info event has to bring the
 * complete data. Button clicks reach the view first and are forwarded to the logic.
 */
#include "manager/ui/uimain/faction/UIFactionUpgrade.h"

#include <cstdio>
#include <string>

#include "common/UIWindow/ReportingCall.h"
#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"
#include "manager/ui/NodeSetters.h"

UI_LAYOUT_CREATE(UIFactionUpgrade)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionUpgradeLogic";

// The format must consume exactly one double. With "%.0f" the value is rounded to a whole number,
// so 1234.0 gives "1234"; snprintf cuts anything longer than 63 characters to fit the buffer.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string integer(int value) {
    return std::to_string(value);
}

} // namespace

UIFactionUpgrade::~UIFactionUpgrade() {
    leaveLogic();
}

const UILayoutMembers<UIFactionUpgrade>& UIFactionUpgrade::layoutMembers() {
    using W = UIFactionUpgrade;
    // Built on the first call and shared by later ones. Gains and captions are offset by one: the
    // member places have no caption here, so caption i belongs to gain i + 1.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionUpgradeConfirmBtn>("FactionUpgradeConfirmBtn"),
        uiMember<&W::m_pFactionUpgradeCancelBtn>("FactionUpgradeCancelBtn"),
        uiMember<&W::m_pFactionUpgradeCloseBtn>("FactionUpgradeCloseBtn"),
        uiMember<&W::m_pFactionUpgradeCostMoney>("FactionUpgradeCostMoney"),
        uiMember<&W::m_pFactionUpgradeCostProsperous>("FactionUpgradeCostProsperous"),
        uiMember<&W::m_pFactionUpgradeCostItemName>("FactionUpgradeCostItemName"),
        uiMember<&W::m_pFactionUpgradeCostItem>("FactionUpgradeCostItem"),
        uiElement<&W::m_arrGain, 0>("FactionUpgradeMemberNum"),
        uiElement<&W::m_arrGain, 1>("FactionUpgradeAddAttack"),
        uiElement<&W::m_arrGain, 2>("FactionUpgradeAddDefence"),
        uiElement<&W::m_arrGain, 3>("FactionUpgradeAddHP"),
        uiElement<&W::m_arrGainName, 0>("FactionUpgradeAddAttackName"),
        uiElement<&W::m_arrGainName, 1>("FactionUpgradeAddDefenceName"),
        uiElement<&W::m_arrGainName, 2>("FactionUpgradeAddHPName"),
    };
    return rows;
}

const UILayoutButtons<UIFactionUpgrade>& UIFactionUpgrade::layoutButtons() {
    static const UILayoutButtons<UIFactionUpgrade> rows = {
        UI_BUTTON(UIFactionUpgrade, FactionUpgradeConfirmBtn),
        UI_BUTTON(UIFactionUpgrade, FactionUpgradeCancelBtn),
        UI_BUTTON(UIFactionUpgrade, FactionUpgradeCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionUpgrade, FactionUpgradeConfirmBtn)
UI_FORWARD_BUTTON(UIFactionUpgrade, FactionUpgradeCancelBtn)
UI_FORWARD_BUTTON(UIFactionUpgrade, FactionUpgradeCloseBtn)

void UIFactionUpgrade::setContent(const FactionUpgradeInfo& info) {
    const FactionUpgradeMaterial& cost = info.m_material2;
    uiset::text(m_pFactionUpgradeCostMoney.get(), formatted("%.0f", cost.m_dGameMoney));
    uiset::text(m_pFactionUpgradeCostProsperous.get(), formatted("%.0f", cost.m_dProsperous));
    // Both vectors must have an entry before index 0 is read. Just the first item is shown, and an
    // id of 0 counts as no item, which hides the name and the icon.
    const bool hasItem = !cost.m_vecItemID.empty() && !cost.m_vecItemNum.empty();
    const int itemId = hasItem ? cost.m_vecItemID[0] : 0;
    const int itemCount = hasItem ? cost.m_vecItemNum[0] : 0;
    faction_ui::showNode(m_pFactionUpgradeCostItemName.get(), itemId != 0);
    if (itemId != 0)
        uiset::text(m_pFactionUpgradeCostItemName.get(),
                    DBManager::getInstance()->queryGoodName(itemId) + "*" + integer(itemCount));
    faction_ui::showNode(m_pFactionUpgradeCostItem.get(), itemId != 0);
    // Two different numbers are shown for the item: the name label ends in the count from the
    // cost, such as "*3", while the icon gets m_nHaveItemNum from the record.
    if (itemId != 0 && m_pFactionUpgradeCostItem) {
        m_pFactionUpgradeCostItem->setItemIconByItemID(itemId);
        m_pFactionUpgradeCostItem->setItemNum(info.m_nHaveItemNum);
    }
    // The order must match the m_arrGain rows in layoutMembers. The loop below runs to the size of
    // m_arrGain, so a fifth label there needs a fifth value here.
    const int gains[] = {info.m_nPlayerCount, info.m_nAttack, info.m_nDefence, info.m_nHP};
    for (std::size_t i = 0; i < m_arrGain.size(); ++i)
        uiset::text(m_arrGain[i].get(), integer(gains[i]));
}

UIFactionUpgradeLogic* UIFactionUpgradeLogic::create() {
    return make<UIFactionUpgradeLogic>();
}

int UIFactionUpgradeLogic::init() {
    listen({kInfoEvent, kDoneEvent}, &UIFactionUpgradeLogic::onEvent);
    return 1;
}

int UIFactionUpgradeLogic::onEvent(Events::EventInfo& info) {
    // The lambda returns whether the id is one of the two handled here. An info event without a
    // payload is asserted on but still counts as handled. The cast is unchecked, so the sender
    // must put a FactionUpgradeInfo in slot 0.
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kInfoEvent) {
            if (!param)
                MyAssert(kSource, __LINE__, "onEvent", "pParam", "");
            else
                showUI(static_cast<const FactionUpgradeInfo*>(param->pParam[0]));
        } else if (id == kDoneEvent) {
            hideUI();
        }
        return id == kInfoEvent || id == kDoneEvent;
    });
}

// The null check comes before the window is touched, so a missing record neither opens nor closes
// it. For a window already visible the toggle is skipped by short-circuit and the content is
// simply filled again.
void UIFactionUpgradeLogic::showUI(const FactionUpgradeInfo* info) {
    if (!info) {
        MyAssert(kSource, __LINE__, "showUI", "pFactionUpgradeInfo", "");
        return;
    }
    // A fresh answer for an open window refreshes it rather than closing it.
    if (isVisible() || toggle(kSource))
        setContent(info);
}

void UIFactionUpgradeLogic::setContent(const FactionUpgradeInfo* info) {
    if (!info) {
        MyAssert(kSource, __LINE__, "setContent", "pFactionUpgradeInfo", "");
        return;
    }
    // Without a view the record is dropped, as nothing here stores it for later.
    if (m_pView)
        m_pView->setContent(*info);
}

void UIFactionUpgradeLogic::onClickButtonCallBack_FactionUpgradeConfirmBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    // The guild id is read at the moment of the click, not taken from the record on display. The
    // window is left open; kDoneEvent closes it.
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_FactionUpgradeConfirmBtn", false, [&] {
        FactionPacket::requestFactionUpgrade(FactionTool::getPlayerFactionID());
        return true;
    });
}
