/*
 * Builds the binding tables for the seed market and its buy popup, and fills the popup for a
 * chosen offer. The market's nine rows come from one name table, read by addRows for the widgets
 * and by layoutButtons for the buy buttons. refreshView is the one function here that writes to
 * widgets: it looks up the seed in the database, resets the count to 1 and leaves the offer on the
 * confirm button for the press that follows.
 */
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"

#include <string>
#include <utility>

#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenSteps.h"

UI_LAYOUT_CREATE(UIHerbalGardenShop)
UI_LAYOUT_CREATE(UIHerbalGardenBuy)

namespace {

// One line per offer: picture, name, price, buy button, node. addRows reads the columns by number
// and layoutButtons takes column 3, so moving a column means changing both.
const char* const kRowNames[][5] = {
    {"HBShopItem1", "HBShopItemName1", "HBShopItemPrice1", "HBShopBuyBtn1", "HBShopNode1"},
    {"HBShopItem2", "HBShopItemName2", "HBShopItemPrice2", "HBShopBuyBtn2", "HBShopNode2"},
    {"HBShopItem3", "HBShopItemName3", "HBShopItemPrice3", "HBShopBuyBtn3", "HBShopNode3"},
    {"HBShopItem4", "HBShopItemName4", "HBShopItemPrice4", "HBShopBuyBtn4", "HBShopNode4"},
    {"HBShopItem5", "HBShopItemName5", "HBShopItemPrice5", "HBShopBuyBtn5", "HBShopNode5"},
    {"HBShopItem6", "HBShopItemName6", "HBShopItemPrice6", "HBShopBuyBtn6", "HBShopNode6"},
    {"HBShopItem7", "HBShopItemName7", "HBShopItemPrice7", "HBShopBuyBtn7", "HBShopNode7"},
    {"HBShopItem8", "HBShopItemName8", "HBShopItemPrice8", "HBShopBuyBtn8", "HBShopNode8"},
    {"HBShopItem9", "HBShopItemName9", "HBShopItemPrice9", "HBShopBuyBtn9", "HBShopNode9"},
};

} // namespace

// Expands to five pushes for each I, because uiElement needs the slot as a template argument. For
// I = 8 it ties "HBShopItemPrice9" to m_arrPrice[8]: slots start at 0, layout names at 1.
template <std::size_t... I>
void UIHerbalGardenShop::addRows(UILayoutMembers<UIHerbalGardenShop>& rows, std::index_sequence<I...>) {
    using W = UIHerbalGardenShop;
    ((rows.push_back(uiElement<&W::m_arrItem, I>(kRowNames[I][0])),
      rows.push_back(uiElement<&W::m_arrName, I>(kRowNames[I][1])),
      rows.push_back(uiElement<&W::m_arrPrice, I>(kRowNames[I][2])),
      rows.push_back(uiElement<&W::m_arrBuy, I>(kRowNames[I][3])),
      rows.push_back(uiElement<&W::m_arrNode, I>(kRowNames[I][4]))),
     ...);
}

const UILayoutMembers<UIHerbalGardenShop>& UIHerbalGardenShop::layoutMembers() {
    // The lambda runs once, on the first call, since the rows can't be written as a plain
    // initializer.
    static const UILayoutMembers<UIHerbalGardenShop> rows = [] {
        UILayoutMembers<UIHerbalGardenShop> list = {
            uiMember<&UIHerbalGardenShop::m_pHBShopCloseBtn>("HBShopCloseBtn")};
        // Adds 9 rows of 5 widgets; with the close button before them and the two arrows after,
        // the table has 48 entries. kRows must not exceed the lines of kRowNames.
        addRows(list, std::make_index_sequence<kRows>());
        list.push_back(uiMember<&UIHerbalGardenShop::m_pHBShopLeftarrow>("HBShopLeftarrow"));
        list.push_back(uiMember<&UIHerbalGardenShop::m_pHBShopRightarrow>("HBShopRightarrow"));
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIHerbalGardenShop>& UIHerbalGardenShop::layoutButtons() {
    // Three single buttons plus nine buy buttons make 12 entries, the nine sharing one callback.
    static const UILayoutButtons<UIHerbalGardenShop> rows = [] {
        UILayoutButtons<UIHerbalGardenShop> list = {UI_BUTTON(UIHerbalGardenShop, HBShopCloseBtn),
                                                    UI_BUTTON(UIHerbalGardenShop, HBShopLeftarrow),
                                                    UI_BUTTON(UIHerbalGardenShop, HBShopRightarrow)};
        // Every buy button opens the popup for the offer it carries.
        for (const auto& row : kRowNames)
            list.push_back({row[3], &UIHerbalGardenShop::onClickButtonCallBack_HBShopBuyBtn});
        return list;
    }();
    return rows;
}

UI_FORWARD_BUTTON(UIHerbalGardenShop, HBShopCloseBtn)
UI_FORWARD_BUTTON(UIHerbalGardenShop, HBShopBuyBtn)
UI_FORWARD_BUTTON(UIHerbalGardenShop, HBShopLeftarrow)
UI_FORWARD_BUTTON(UIHerbalGardenShop, HBShopRightarrow)

const UILayoutMembers<UIHerbalGardenBuy>& UIHerbalGardenBuy::layoutMembers() {
    using W = UIHerbalGardenBuy;
    // Thirteen entries. TxtBox1 and TxtBox2 each come as a frame and a separate label, while
    // TxtBox3 is a single edit box.
    static const UILayoutMembers<UIHerbalGardenBuy> rows = {
        uiMember<&W::m_pHBBuyCloseBtn>("HBBuyCloseBtn"),
        uiMember<&W::m_pHBBuyItem>("HBBuyItem"),
        uiMember<&W::m_pHBBuyItemName>("HBBuyItemName"),
        uiMember<&W::m_pHBBuyMaturationtime>("HBBuyMaturationtime"),
        uiMember<&W::m_pHBShopWilttime>("HBShopWilttime"),
        uiMember<&W::m_pHBBuyLeftBtn>("HBBuyLeftBtn"),
        uiMember<&W::m_pHBBuyRightBtn>("HBBuyRightBtn"),
        uiMember<&W::m_pHBBuydefineBtn>("HBBuydefineBtn"),
        uiMember<&W::m_pHBBuyTxtBox1>("HBBuyTxtBox1"),
        uiMember<&W::m_pHBBuyTxtBox2>("HBBuyTxtBox2"),
        uiMember<&W::m_pHBBuyTxtBox3>("HBBuyTxtBox3"),
        uiMember<&W::m_pHBBuyTxtBox1Label>("HBBuyTxtBox1Label"),
        uiMember<&W::m_pHBBuyTxtBox2Label>("HBBuyTxtBox2Label"),
    };
    return rows;
}

const UILayoutButtons<UIHerbalGardenBuy>& UIHerbalGardenBuy::layoutButtons() {
    static const UILayoutButtons<UIHerbalGardenBuy> rows = {
        UI_BUTTON(UIHerbalGardenBuy, HBBuyCloseBtn), UI_BUTTON(UIHerbalGardenBuy, HBBuyLeftBtn),
        UI_BUTTON(UIHerbalGardenBuy, HBBuyRightBtn), UI_BUTTON(UIHerbalGardenBuy, HBBuydefineBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIHerbalGardenBuy, HBBuyCloseBtn)
UI_FORWARD_BUTTON(UIHerbalGardenBuy, HBBuyLeftBtn)
UI_FORWARD_BUTTON(UIHerbalGardenBuy, HBBuyRightBtn)
UI_FORWARD_BUTTON(UIHerbalGardenBuy, HBBuydefineBtn)

void UIHerbalGardenBuy::refreshView(Seeditemlist::Seeditem* offer) {
    // Without an offer the popup keeps whatever it showed before, including the offer on its
    // confirm button.
    if (!offer)
        return;
    DBManager* db = DBManager::getInstance();
    // The seed's item id is the key for every database lookup below.
    const int seed = offer->m_nSeedItem;
    // The picture changes only if a texture is found; otherwise the previous seed's picture stays
    // while the name and price move on. Each widget is tested on its own, so a missing one doesn't
    // stop the rest from being filled.
    if (m_pHBBuyItem)
        if (engine::Texture2D* picture = Utils::getTexture2DByIconID(db->queryGoodBigIcon(seed)))
            m_pHBBuyItem->setTexture(picture);
    if (m_pHBBuyItemName)
        m_pHBBuyItemName->setString(db->queryGoodName(seed));
    // Serves as both unit price and total, which agree only because the count is reset to 1 below.
    // With m_nShown = 250 both labels read "250" and the count reads "1".
    const std::string price = std::to_string(offer->m_nShown);
    if (m_pHBBuyTxtBox1Label) {
        m_pHBBuyTxtBox1Label->setString(price);
        // The tag keeps the unit price as a number, so it can be had without parsing the label's
        // text.
        m_pHBBuyTxtBox1Label->setTag(offer->m_nShown);
    }
    if (m_pHBBuyTxtBox2Label)
        m_pHBBuyTxtBox2Label->setString(price);
    // Has to stay in step with the total above: another starting count would need the total
    // multiplied to match.
    if (m_pHBBuyTxtBox3)
        m_pHBBuyTxtBox3->setText("1");
    // The button receives the offer's address, not its fields, so the offer must stay alive for as
    // long as the button may be used to reach it.
    if (m_pHBBuydefineBtn)
        m_pHBBuydefineBtn->setUserData(offer);
    // The database value passes through timeText before it is shown; the wither time below is
    // handled the same way.
    if (m_pHBBuyMaturationtime)
        m_pHBBuyMaturationtime->setString(herbalgarden::timeText(db->querySeedmatureTime(seed)));
    if (m_pHBShopWilttime)
        m_pHBShopWilttime->setString(herbalgarden::timeText(db->querySeedWitherTime(seed)));
}
