/*
 * Supplies the base shared by the garden's side windows and declares the market and its buy popup
 * on top of it. A window is given its controller through setHerbalGardenLogic, and the loader
 * binds its widgets from the static tables. The market exposes its rows as parallel arrays for
 * other code to fill, while the popup fills itself in refreshView and exposes the labels and count
 * box for later updates.
 */
#pragma once
// The seed market (nine offers a page) and its buy popup. Both bind and
// forward only; the garden controller holds the offers and the count.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"

// Both windows take the controller without holding it: the garden window
// holds the controller and these windows are its children.
template <class W> class HerbalGardenSideWindow : public UILayoutWindow<W, HerbalGardenLogic> {
public:
    // A null controller is ignored.
    void setHerbalGardenLogic(HerbalGardenLogic* logic) {
        // A controller set earlier therefore stays in place, and this setter can't clear it. The
        // this-> is required: m_pLogic comes from a base that depends on W, where a plain name
        // wouldn't be looked up.
        if (logic)
            this->m_pLogic = logic;
    }
};

class UIHerbalGardenShop : public HerbalGardenSideWindow<UIHerbalGardenShop> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIHerbalGardenShop.ccbi";
    // Used for the array sizes and the index sequence in layoutMembers; kRowNames in the .cpp must
    // have as many lines.
    static constexpr std::size_t kRows = 9;
    // Gives every row array the same length, so index i means the same offer row in each.
    template <class T> using Rows = std::array<engine::RefPtr<T>, kRows>;

    UI_LAYOUT_CREATOR(UIHerbalGardenShop)
    static const UILayoutMembers<UIHerbalGardenShop>& layoutMembers();
    static const UILayoutButtons<UIHerbalGardenShop>& layoutButtons();

    UI_BUTTON_HANDLER(HBShopCloseBtn)
    UI_BUTTON_HANDLER(HBShopBuyBtn)
    UI_BUTTON_HANDLER(HBShopLeftarrow)
    UI_BUTTON_HANDLER(HBShopRightarrow)

    const Rows<engine::Sprite>& getItems() const { return m_arrItem; }
    const Rows<engine::LabelTTF>& getNames() const { return m_arrName; }
    const Rows<engine::LabelTTF>& getPrices() const { return m_arrPrice; }
    // Same order as the other row arrays: the button in slot i belongs to the picture, name and
    // price in slot i.
    const Rows<CCSpriteButton>& getBuyBtns() const { return m_arrBuy; }
    const Rows<engine::Node>& getNodes() const { return m_arrNode; }
    // The arrows are handed out so that other code can change them; the close button has no
    // getter.
    CCSpriteButton* getLeftArrow() const { return m_pHBShopLeftarrow.get(); }
    CCSpriteButton* getRightArrow() const { return m_pHBShopRightarrow.get(); }

private:
    // Static, as it only describes members and touches no window, and a member of the class so
    // that it may name the private arrays. It can be defined in the .cpp because its one use is
    // there.
    template <std::size_t... I>
    static void addRows(UILayoutMembers<UIHerbalGardenShop>& rows, std::index_sequence<I...>);

    engine::RefPtr<CCSpriteButton> m_pHBShopCloseBtn;
    Rows<engine::Sprite> m_arrItem;
    Rows<engine::LabelTTF> m_arrName;
    Rows<engine::LabelTTF> m_arrPrice;
    Rows<CCSpriteButton> m_arrBuy;
    Rows<engine::Node> m_arrNode;
    engine::RefPtr<CCSpriteButton> m_pHBShopLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pHBShopRightarrow;
};
UI_LAYOUT_LOADER(UIHerbalGardenShop, engine::LayerLoader)

class UIHerbalGardenBuy : public HerbalGardenSideWindow<UIHerbalGardenBuy> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIHerbalGardenBuy.ccbi";

    UI_LAYOUT_CREATOR(UIHerbalGardenBuy)
    static const UILayoutMembers<UIHerbalGardenBuy>& layoutMembers();
    static const UILayoutButtons<UIHerbalGardenBuy>& layoutButtons();

    UI_BUTTON_HANDLER(HBBuyCloseBtn)
    UI_BUTTON_HANDLER(HBBuyLeftBtn)
    UI_BUTTON_HANDLER(HBBuyRightBtn)
    UI_BUTTON_HANDLER(HBBuydefineBtn)

    // Shows the offer: its seed's picture, name, times and unit price, and a
    // count of 1; the confirm button takes the offer.
    void refreshView(Seeditemlist::Seeditem* offer);

    // The count as an edit box, set back to "1" by refreshView with each offer.
    CustomEditBox* getCountBox() const { return m_pHBBuyTxtBox3.get(); }
    // Besides the text, this label carries the unit price as its tag once refreshView has run.
    engine::LabelTTF* getUnitPrice() const { return m_pHBBuyTxtBox1Label.get(); }
    // Equals the unit price right after refreshView; it doesn't follow the count by itself in this
    // class.
    engine::LabelTTF* getTotal() const { return m_pHBBuyTxtBox2Label.get(); }
    engine::LabelTTF* getMatureTime() const { return m_pHBBuyMaturationtime.get(); }
    engine::LabelTTF* getWitherTime() const { return m_pHBShopWilttime.get(); }
    engine::LabelTTF* getItemName() const { return m_pHBBuyItemName.get(); }
    // After refreshView its user data points to the offer being bought.
    CCSpriteButton* getConfirm() const { return m_pHBBuydefineBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pHBBuyCloseBtn;
    engine::RefPtr<engine::Sprite> m_pHBBuyItem;
    engine::RefPtr<engine::LabelTTF> m_pHBBuyItemName;
    engine::RefPtr<engine::LabelTTF> m_pHBBuyMaturationtime;
    // Belongs to this popup although its name has the market's HBShop prefix; the layout uses the
    // same name, so the binding string has to keep it.
    engine::RefPtr<engine::LabelTTF> m_pHBShopWilttime;
    engine::RefPtr<CCSpriteButton> m_pHBBuyLeftBtn;
    engine::RefPtr<CCSpriteButton> m_pHBBuyRightBtn;
    engine::RefPtr<CCSpriteButton> m_pHBBuydefineBtn;
    // The two frames have no getter and refreshView leaves them alone; the changing text is in the
    // labels declared below.
    engine::RefPtr<engine::Scale9Sprite> m_pHBBuyTxtBox1;
    engine::RefPtr<engine::Scale9Sprite> m_pHBBuyTxtBox2;
    engine::RefPtr<CustomEditBox> m_pHBBuyTxtBox3;
    engine::RefPtr<engine::LabelTTF> m_pHBBuyTxtBox1Label;
    engine::RefPtr<engine::LabelTTF> m_pHBBuyTxtBox2Label;
};
UI_LAYOUT_LOADER(UIHerbalGardenBuy, engine::LayerLoader)
