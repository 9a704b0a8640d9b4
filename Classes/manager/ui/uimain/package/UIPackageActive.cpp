/*
 * Prices a page, shows the popup for it and turns a confirm into the request of the right
 * container. The caller sets the show type first, then calls showBuyActiveItem, which looks up the
 * cost, counts the items held and hands both to showUI. The texts and the request both depend on
 * the stored show type and position, so those must be in place before either is used. Hiding the
 * popup clears that state, which is why the handlers take care over what they read before they
 * hide it.
 */
#include "manager/ui/uimain/package/UIPackageActive.h"

#include <vector>

#include "Packets/Shop/CGShopItemInfo.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/item/ItemPacket.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UIPackageActive)

namespace {

// Activation position and the items it costs.
struct ActiveCost {
    int position;
    int needed;
};
// Each position has one row, as the lookup stops at the first match. A position without a row
// cannot be opened from this popup.
constexpr ActiveCost kCosts[] = {{4, 2}, {5, 6}, {6, 18}, {7, 50}};

// What a text's arguments are made of.
enum class TextArg { None, Position, PositionWithVipPages, PositionLessTwo, Needed, Twenty };

// One text of the popup: its kind, the show type it serves (0 for any), the
// text id and its two arguments.
struct ActiveTextRow {
    int kind;
    int showType;
    int textId;
    TextArg first;
    TextArg second;
};
// getActiveText takes the first row whose kind and show type fit. A row's arguments also choose
// the format, two numbers or one, so a text id must be paired with as many arguments as its text
// takes.
const ActiveTextRow kTexts[] = {
    {UIPackageActive::kCostText, UIPackageActive::kShowTypeBag, 3259, TextArg::PositionWithVipPages,
     TextArg::Needed},
    {UIPackageActive::kCostText, UIPackageActive::kShowTypeStorage, 3262, TextArg::PositionLessTwo,
     TextArg::Needed},
    {UIPackageActive::kPageText, UIPackageActive::kShowTypeBag, 3257, TextArg::Position, TextArg::None},
    {UIPackageActive::kPageText, UIPackageActive::kShowTypeStorage, 3263, TextArg::Position, TextArg::None},
    {UIPackageActive::kHintText, 0, 3261, TextArg::Twenty, TextArg::None},
};

// Null when there is no data manager, so callers check the result before use.
PlayerBaseAttribute* playerAttributes() {
    DataManager* data = DataManager::getInstance();
    return data ? data->getPlayerBaseAttribute() : nullptr;
}

int argumentValue(TextArg arg, int position, int needed) {
    switch (arg) {
    case TextArg::Position:
        return position;
    case TextArg::PositionWithVipPages: {
        // The bag's text names the page the player sees.
        PlayerBaseAttribute* attributes = playerAttributes();
        // With 2 pages opened by VIP, position 4 is written as 6. Without attributes the plain
        // position is used.
        return position + (attributes ? attributes->getVipAutoOpenPackageNumber() : 0);
    }
    case TextArg::PositionLessTwo:
        // Storage position 4 is written as 2, and 7 as 5.
        return position - 2;
    case TextArg::Needed:
        return needed;
    case TextArg::Twenty:
        return 20;
    case TextArg::None:
        break;
    }
    // Only None gets here, and getActiveText filters it out before calling.
    return 0;
}

void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

} // namespace

const UILayoutMembers<UIPackageActive>& UIPackageActive::layoutMembers() {
    static const UILayoutMembers<UIPackageActive> rows = {
        uiMember<&UIPackageActive::m_pPackageActiveNum>("PackageActiveNum"),
        uiMember<&UIPackageActive::m_pPackageActiveIcon>("PackageActiveIcon"),
        uiMember<&UIPackageActive::m_pPackageActiveItemNum>("PackageActiveItemNum"),
        uiMember<&UIPackageActive::m_pPackageActiveConfirm>("PackageActiveConfirm"),
        uiMember<&UIPackageActive::m_pPackageActiveConfirmBtn>("PackageActiveConfirmBtn"),
        uiMember<&UIPackageActive::m_pPackageActiveBuyBtn>("PackageActiveBuyBtn"),
        uiMember<&UIPackageActive::m_pPackageActiveCloseBtn>("PackageActiveCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIPackageActive>& UIPackageActive::layoutButtons() {
    static const UILayoutButtons<UIPackageActive> rows = {
        UI_BUTTON(UIPackageActive, PackageActiveCloseBtn),
        UI_BUTTON_SELECTOR(UIPackageActive, PackageActiveBuyBtn, "onclickPackageActiveBuyBtn:"),
        UI_BUTTON(UIPackageActive, PackageActiveConfirmBtn),
    };
    return rows;
}

// The base class changes the visibility first, then the state is dropped. Since this runs on every
// hide, a handler that needs the position or show type afterwards has to copy it beforehand.
void UIPackageActive::setVisible(bool visible) {
    UILayoutWindow<UIPackageActive>::setVisible(visible);
    if (!visible)
        forget();
}

// The -1 values are markers: confirm refuses a negative position, and a show type of -1 matches
// neither container in sendActivateMsg.
void UIPackageActive::forget() {
    m_nPosition = -1;
    m_bEnough = false;
    m_nShowType = -1;
}

// Position 6 gives 18. The -1 for an unknown position cannot be mistaken for a price, since every
// cost in the table is positive.
int UIPackageActive::getNeedActiveItemNum(int position) {
    for (const ActiveCost& cost : kCosts)
        if (cost.position == position)
            return cost.needed;
    return -1;
}

// Missing data counts as no items, which leads the popup to offer the buy button.
int UIPackageActive::getHaveActiveItemNum() {
    DataManager* data = DataManager::getInstance();
    GoodsData* goods = data ? data->getGoodsData() : nullptr;
    return goods ? goods->getPackageItemNum(kActiveItemId) : 0;
}

// Reads the stored position and show type, so both must be set before the call. For the bag's cost
// text at position 5 with 1 VIP page and 6 items needed, the first row matches and text 3259
// receives 6 and 6.
std::string UIPackageActive::getActiveText(ActiveText kind, int needed) const {
    for (const ActiveTextRow& row : kTexts) {
        if (row.kind != kind || (row.showType != 0 && row.showType != m_nShowType))
            continue;
        std::vector<FormatArg> args;
        for (TextArg arg : {row.first, row.second})
            if (arg != TextArg::None)
                args.emplace_back(argumentValue(arg, m_nPosition, needed));
        return Language::GetMatchText(Language::GetText(row.textId), args.size() == 2 ? "%d%d" : "%d", args);
    }
    // Reached when no row fits, such as a cost text asked for while the show type is neither bag
    // nor storage.
    engine::log("getActiveText");
    return "";
}

void UIPackageActive::showBuyActiveItem(int position) {
    const int needed = getNeedActiveItemNum(position);
    if (needed < 0) {
        // Nothing of an earlier opening may stay behind for a confirm.
        setIsClickAndVisible(false, true);
        return;
    }
    const int have = getHaveActiveItemNum();
    showUI(needed, have, position);
    // Exactly one of the two buttons is visible. Holding just the price is enough: at position 4,
    // 2 items show confirm and 1 item shows buy.
    show(m_pPackageActiveBuyBtn.get(), have < needed);
    show(m_pPackageActiveConfirmBtn.get(), have >= needed);
}

void UIPackageActive::showUI(int needed, int have, int position) {
    // Shown first: showing never forgets, and the state below must stay.
    setIsClickAndVisible(true, true);
    // Must precede the texts below, because getActiveText takes the position from the member and
    // not from a parameter.
    m_nPosition = position;
    m_bEnough = have >= needed;
    if (m_pPackageActiveConfirmBtn)
        m_pPackageActiveConfirmBtn->setEnabled(m_bEnough);
    if (m_pPackageActiveNum)
        m_pPackageActiveNum->setString(getActiveText(kCostText, needed));
    if (m_pPackageActiveItemNum)
        m_pPackageActiveItemNum->setString(std::to_string(have));
    if (m_pPackageActiveConfirm)
        m_pPackageActiveConfirm->setString(getActiveText(kPageText, needed) + "\n" +
                                           getActiveText(kHintText, needed));
    if (m_pPackageActiveIcon) {
        DBManager* db = DBManager::getInstance();
        Utils::setTexture2DByIconID(m_pPackageActiveIcon.get(), db ? db->queryGoodBigIcon(kActiveItemId) : 0);
    }
}

// The position comes as a parameter but the container comes from m_nShowType. With any other show
// type nothing is sent, only logged.
void UIPackageActive::sendActivateMsg(int position) {
    switch (m_nShowType) {
    case kShowTypeBag:
        ItemPacket::requestPackageActivate(position);
        break;
    case kShowTypeStorage:
        ItemPacket::requestStorageActivate(position);
        break;
    default:
        engine::log("sendActivateMsg");
        break;
    }
}

void UIPackageActive::onClickButtonCallBack_PackageActiveConfirmBtn(engine::Ref* /*sender*/,
                                                                    engine::ControlEvent /*event*/) {
    // Hiding forgets the opening, so it is read first.
    const bool enough = m_bEnough;
    const int position = m_nPosition;
    const int showType = m_nShowType;
    setIsClickAndVisible(false, true);
    // The popup is already closed here, so a refused confirm still dismisses it.
    if (!enough || position < 0)
        return;
    // Hiding reset the show type to -1, and sendActivateMsg would send nothing without it.
    m_nShowType = showType;
    sendActivateMsg(position);
    // The popup is already hidden, so the restored show type is cleared by hand and cannot leak
    // into the next opening.
    forget();
}

void UIPackageActive::onClickButtonCallBack_PackageActiveBuyBtn(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {
    // Nothing is saved before hiding, since the message needs only the constant goods id.
    setIsClickAndVisible(false, true);
    Packets::CGShopItemInfo message;
    message.m_nGoodsID = kActiveItemId;
    message.m_nFlag = 0;
    SocketOutputStream::SendPacket(&message);
}

void UIPackageActive::onClickButtonCallBack_PackageActiveCloseBtn(engine::Ref* /*sender*/,
                                                                  engine::ControlEvent /*event*/) {
    setIsClickAndVisible(false, true);
}
