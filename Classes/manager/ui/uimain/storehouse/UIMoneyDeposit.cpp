/*
 * Runs the window that moves money between the player's bag and the storehouse. Each side has an
 * input box, which is corrected against the money held there when editing ends and can be filled
 * with the full sum by its max button. Confirming reads both boxes again, subtracts one from the
 * other and sends at most one request, for the difference. The held sums are read afresh from the
 * player's attributes at each step, so nothing is cached here.
 */
#include "manager/ui/uimain/storehouse/UIMoneyDeposit.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/utils/Decimal.h"
#include "data/DataManager.h"
#include "data/item/ItemPacket.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UIMoneyDeposit)

namespace {

// May return null, so each caller checks the result before reading a sum.
PlayerBaseAttribute* playerAttributes() {
    DataManager* data = DataManager::getInstance();
    return data ? data->getPlayerBaseAttribute() : nullptr;
}

// False for an empty text as well as for signs, spaces and letters, which makes editBoxReturn
// rewrite such a box.
bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void setAmount(engine::EditBox* box, int64_t amount) {
    if (box)
        box->setText(std::to_string(amount));
}

} // namespace

const UILayoutMembers<UIMoneyDeposit>& UIMoneyDeposit::layoutMembers() {
    static const UILayoutMembers<UIMoneyDeposit> rows = {
        uiMember<&UIMoneyDeposit::m_pMoneyDepositPackageMoney>("MoneyDepositPackageMoney"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositStoreMoney>("MoneyDepositStoreMoney"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositInputPackageMoneyBak>("MoneyDepositInputPackageMoneyBak"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositInputStoreMoneyBak>("MoneyDepositInputStoreMoneyBak"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositInputPackageMoney>("MoneyDepositInputPackageMoney"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositInputStoreMoney>("MoneyDepositInputStoreMoney"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositPackageMoneyMaxBtn>("MoneyDepositPackageMoneyMaxBtn"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositStoreMoneyMaxBtn>("MoneyDepositStoreMoneyMaxBtn"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositConfirmBtn>("MoneyDepositConfirmBtn"),
        uiMember<&UIMoneyDeposit::m_pMoneyDepositCloseBtn>("MoneyDepositCloseBtn"),
    };
    return rows;
}

// The selector strings are spelled out because the layout's names differ from the handlers'
// onClickButtonCallBack_ names.
const UILayoutButtons<UIMoneyDeposit>& UIMoneyDeposit::layoutButtons() {
    static const UILayoutButtons<UIMoneyDeposit> rows = {
        UI_BUTTON_SELECTOR(UIMoneyDeposit, MoneyDepositPackageMoneyMax, "onClickMoneyDepositPackageMoneyMax"),
        UI_BUTTON_SELECTOR(UIMoneyDeposit, MoneyDepositStoreMoneyMax, "onClickMoneyDepositStoreMoneyMax"),
        UI_BUTTON_SELECTOR(UIMoneyDeposit, MoneyDepositConfirm, "onClickMoneyDepositConfirm"),
        UI_BUTTON_SELECTOR(UIMoneyDeposit, MoneyDepositClose, "onClickMoneyDepositClose"),
    };
    return rows;
}

void UIMoneyDeposit::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // Without the delegate editBoxReturn would not be called for these boxes. Either box may be
    // missing from the layout.
    for (CustomEditBox* box : {m_pMoneyDepositInputPackageMoney.get(), m_pMoneyDepositInputStoreMoney.get()})
        if (box)
            box->setDelegate(this);
    for (engine::Node* background : {static_cast<engine::Node*>(m_pMoneyDepositInputPackageMoneyBak.get()),
                                     static_cast<engine::Node*>(m_pMoneyDepositInputStoreMoneyBak.get())})
        if (background)
            background->setVisible(false);
}

void UIMoneyDeposit::editBoxReturn(engine::EditBox* editBox) {
    if (!editBox)
        return;
    const std::string text = editBox->getText();
    const int typed = decimal::leading(text);
    int limit = INT_MAX;
    const bool bagSide = editBox == m_pMoneyDepositInputPackageMoney.get();
    const bool storeSide = editBox == m_pMoneyDepositInputStoreMoney.get();
    if (bagSide || storeSide) {
        PlayerBaseAttribute* attributes = playerAttributes();
        if (!attributes)
            engine::log("editBoxReturn");
        // Without attributes the limit is 0, so nothing can be entered. A box that is neither of
        // the two keeps INT_MAX, the largest value an int can hold.
        limit = !attributes ? 0 : bagSide ? attributes->m_nCopper : attributes->m_nStoreMoney;
    } else {
        engine::log("editBoxReturn");
    }
    const int amount = decimal::amount(text, limit);
    // The box is rewritten only when its text isn't a plain number within the limit. With 500
    // held, "120" is left alone, while "12a" or an empty text is replaced by the accepted amount.
    if (!(allDigits(text) && typed == amount))
        setAmount(editBox, amount);
}

void UIMoneyDeposit::resetAttribute() {
    setAmount(m_pMoneyDepositInputPackageMoney.get(), 0);
    setAmount(m_pMoneyDepositInputStoreMoney.get(), 0);
}

void UIMoneyDeposit::onClickButtonCallBack_MoneyDepositPackageMoneyMax(engine::Ref* /*sender*/,
                                                                       engine::ControlEvent /*event*/) {
    PlayerBaseAttribute* attributes = playerAttributes();
    if (!attributes) {
        engine::log("onClickButtonCallBack_MoneyDepositPackageMoneyMax");
        return;
    }
    // Fills in the whole sum held in the bag. The other box keeps its amount, and confirming still
    // nets the two.
    setAmount(m_pMoneyDepositInputPackageMoney.get(), attributes->m_nCopper);
}

void UIMoneyDeposit::onClickButtonCallBack_MoneyDepositStoreMoneyMax(engine::Ref* /*sender*/,
                                                                     engine::ControlEvent /*event*/) {
    PlayerBaseAttribute* attributes = playerAttributes();
    if (!attributes) {
        engine::log("onClickButtonCallBack_MoneyDepositStoreMoneyMax");
        return;
    }
    setAmount(m_pMoneyDepositInputStoreMoney.get(), attributes->m_nStoreMoney);
}

void UIMoneyDeposit::onClickButtonCallBack_MoneyDepositConfirm(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    // Without attributes both amounts become 0, so no request is sent and the window just closes.
    PlayerBaseAttribute* attributes = playerAttributes();
    if (!attributes)
        engine::log("onClickButtonCallBack_MoneyDepositConfirm");
    // Each side moves at most the money it holds; only the difference goes.
    const int64_t in =
        attributes && m_pMoneyDepositInputPackageMoney
            ? decimal::amount(m_pMoneyDepositInputPackageMoney->getText(), attributes->m_nCopper)
            : 0;
    const int64_t out =
        attributes && m_pMoneyDepositInputStoreMoney
            ? decimal::amount(m_pMoneyDepositInputStoreMoney->getText(), attributes->m_nStoreMoney)
            : 0;
    // With 300 to deposit and 100 to withdraw, 200 goes to the storehouse; with the two swapped,
    // 200 comes back to the bag. Equal amounts send nothing. As long as neither amount is
    // negative, the difference fits the int it is cast to.
    const int64_t difference = in - out;
    if (difference >= 1)
        ItemPacket::requestStorageGameMoney(static_cast<int>(difference));
    else if (difference <= -1)
        ItemPacket::requestPackageGameMoney(static_cast<int>(-difference));
    // Closes at once, without waiting for the server's answer. The boxes are not cleared here;
    // resetAttribute does that.
    setIsClickAndVisible(false, true);
}

void UIMoneyDeposit::onClickButtonCallBack_MoneyDepositClose(engine::Ref* /*sender*/,
                                                             engine::ControlEvent /*event*/) {
    // Sends nothing, and the typed amounts stay in the boxes.
    setIsClickAndVisible(false, true);
}
