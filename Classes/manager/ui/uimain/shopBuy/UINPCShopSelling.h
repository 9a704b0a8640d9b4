/*
 * Holds the state of one sale between initDate and the answer: who to call, the item record, the
 * chosen count and its limit. The layout loader fills the control pointers, and onNodeLoaded then
 * sets up the edit box. The same panel serves one item after another, as each initDate overwrites
 * the state of the last.
 */
#pragma once
// The NPC shop's sell panel, a node of the shop window: one bag item, its
// sale price (half when bound) and a count up to the stack. It answers its
// press callback with the count, or -1 when closed.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "data/GoodsItem.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UINPCShopSelling : public UILayoutWindow<UINPCShopSelling>,
                         public engine::NodeLoaderListener,
                         public engine::EditBoxDelegate {
public:
    using SelCallFuncO = void (engine::Ref::*)(engine::Ref*);
    // Limits typing to four characters, at most 9999; the right button is bound by the stack
    // alone.
    static constexpr int kCountLength = 4;

    UI_LAYOUT_CREATOR(UINPCShopSelling)
    static const UILayoutMembers<UINPCShopSelling>& layoutMembers();
    static const UILayoutButtons<UINPCShopSelling>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    // The callback must be a method of the object passed as target, as it is called on that
    // pointer.
    void initDate(int itemID, engine::Ref* target, SelCallFuncO callback, int stackCount, int binding);
    void refreshNumAndAmountCost();

    int getCount() const { return m_nCount; }
    CustomEditBox* getCountBox() const { return m_pNPCShopSellingItemNumEditBox.get(); }
    engine::LabelTTF* getUnitLabel() const { return m_pNPCShopSellingItemCost.get(); }
    engine::LabelTTF* getTotalLabel() const { return m_pNPCShopSellingItemAmountCost.get(); }

    UI_BUTTON_HANDLER(NPCShopSellingItemLeftBtn)
    UI_BUTTON_HANDLER(NPCShopSellingItemRightBtn)
    UI_BUTTON_HANDLER(NPCShopSellingItemConfirmBtn)
    UI_BUTTON_HANDLER(NPCShopSellingLayerCloseBtn)

private:
    // A count of 0 or more means sell, a negative one means the player backed out.
    void answer(int count);

    engine::Ref* m_pTarget = nullptr; // the shop's logic, which outlives the panel's use
    // Used only together with m_pTarget.
    SelCallFuncO m_pCallback = nullptr;
    int m_nCount = 1;
    // The stack size from initDate, applied on each refresh.
    int m_nMaxCount = 1;
    // Halves the unit price, rounding down.
    bool m_bBound = false;
    // Kept after initDate because each refresh reads the sale price from it; without a record the
    // price shows as 0.
    engine::RefPtr<GoodsItem> m_pGoods;

    // Shows the description of the item being sold, despite the word Buying in its name.
    engine::RefPtr<CustomScrollView> m_pScrollNPCShopBuying01;
    engine::RefPtr<CCSpriteButton> m_pNPCShopSellingItemLeftBtn;
    engine::RefPtr<CCSpriteButton> m_pNPCShopSellingItemRightBtn;
    engine::RefPtr<CCSpriteButton> m_pNPCShopSellingItemConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pNPCShopSellingLayerCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pNPCShopSellingItemCost;
    engine::RefPtr<engine::LabelTTF> m_pNPCShopSellingItemAmountCost;
    engine::RefPtr<CustomEditBox> m_pNPCShopSellingItemNumEditBox;
};
UI_LAYOUT_LOADER(UINPCShopSelling, engine::LayerLoader)
