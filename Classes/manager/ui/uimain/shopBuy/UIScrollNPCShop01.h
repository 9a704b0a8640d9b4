/*
 * Splits the goods list into a page and its rows, both made from layouts. The page gives the
 * layout to load and the number of rows, while each row carries its own goods id and callback. A
 * row does nothing on a press until initView has given it a target.
 */
#pragma once
// One page of the NPC shop's goods: nine rows tagged 1 to 9, each a goods
// item with icon, name and buy price that answers its press with the goods id.
#include "common/custom/ui/CustomControlButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class GoodsItem;

class UIScrollNPCShop01 : public UILayoutWindow<UIScrollNPCShop01> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/shop/UIScrollNPCShop01.ccbi";
    // The paging in UIShopLogic divides by this, so it has to match the rows tagged in the page
    // layout. Goods whose row tag isn't found there are skipped.
    static constexpr int kRows = 9;
    UI_LAYOUT_CREATOR(UIScrollNPCShop01)
    static const UILayoutMembers<UIScrollNPCShop01>& layoutMembers();
    static const UILayoutButtons<UIScrollNPCShop01>& layoutButtons();
};
UI_LAYOUT_LOADER(UIScrollNPCShop01, engine::LayerLoader)

class UIScrollNPCShop01Item : public UILayoutWindow<UIScrollNPCShop01Item> {
public:
    using SelCallFuncO = void (engine::Ref::*)(engine::Ref*);
    // The sprite frame over the icon of goods the player cannot use.
    static constexpr const char* kUnusableFrame = "ui_item_red.png";

    UI_LAYOUT_CREATOR(UIScrollNPCShop01Item)
    static const UILayoutMembers<UIScrollNPCShop01Item>& layoutMembers();
    static const UILayoutButtons<UIScrollNPCShop01Item>& layoutButtons();

    // May be called again on the same row; the new goods, target and callback replace the old
    // ones. The callback must be a method of the target's own class or a base of it.
    void initView(GoodsItem* goods, engine::Ref* target, SelCallFuncO callback);
    // Connected to the bar's touch up inside event by initView, not through layoutButtons.
    void onPressItemHandler(engine::Ref* sender, engine::ControlEvent event);

    int getGoodsID() const { return m_nGoodsID; }
    engine::LabelTTF* getNameLabel() const { return m_pNPCShopItemNameLabel1.get(); }
    engine::LabelTTF* getPriceLabel() const { return m_pNPCShopItemCostNumLabel1.get(); }
    CustomControlButton* getBar() const { return m_pNPCShopItemBar1.get(); }
    engine::Sprite* getUnusableMark() const { return m_pUnusable.get(); }

private:
    // A plain pointer that doesn't keep the receiver alive, so the receiver must last as long as
    // the row can be pressed.
    engine::Ref* m_pTarget = nullptr;
    SelCallFuncO m_pCallback = nullptr;
    // 0 until the row is filled, and again when it is filled with null goods.
    int m_nGoodsID = 0;
    // Null until a fill finds its sprite frame; made in code, so it isn't in layoutMembers.
    engine::RefPtr<engine::Sprite> m_pUnusable;

    engine::RefPtr<CustomControlButton> m_pNPCShopItemBar1;
    engine::RefPtr<engine::Sprite> m_pNPCShopItemIcon1;
    engine::RefPtr<engine::LabelTTF> m_pNPCShopItemNameLabel1;
    engine::RefPtr<engine::Scale9Sprite> m_pNPCShopItemCostBack1;
    engine::RefPtr<engine::Sprite> m_pNPCShopItemCostIcon1;
    engine::RefPtr<engine::LabelTTF> m_pNPCShopItemCostNumLabel1;
    engine::RefPtr<engine::Node> m_pNPCShopItemNode;
};
UI_LAYOUT_LOADER(UIScrollNPCShop01Item, engine::LayerLoader)
