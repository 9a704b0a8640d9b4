#pragma once
// The NPC shop's buy dialog: one goods item of one NPC for a chosen count,
// its unit and total cost as price plus tax. The HUD controller makes it on
// event 448 and drops it when it closes or buys; it has no logic object.
#include <cstdint>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "data/GoodsItem.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UINPCShopBuying : public UILayoutWindow<UINPCShopBuying>,
                        public engine::NodeLoaderListener,
                        public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/shop/UINPCShopBuying.ccbi";
    // The count stays within 1 and this on every path.
    static constexpr int kMaxCount = 2000;

    UI_LAYOUT_CREATOR(UINPCShopBuying)
    static const UILayoutMembers<UINPCShopBuying>& layoutMembers();
    static const UILayoutButtons<UINPCShopBuying>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    // Count 1, the goods record read afresh, the description filled.
    void initDate(int goodsID, int npcID);
    void refreshNumAndAmountCost();

    // The tax on one unit: the buy price times the tax rate, truncated.
    static int64_t unitTax(int price);

    int getCount() const { return m_nCount; }
    int getGoodsID() const { return m_nGoodsID; }
    int getNpcID() const { return m_nNpcID; }
    CustomEditBox* getCountBox() const { return m_pNPCShopBuyingItemNumBack.get(); }
    engine::LabelTTF* getUnitLabel() const { return m_pNPCShopBuyingItemCost.get(); }
    engine::LabelTTF* getTotalLabel() const { return m_pNPCShopBuyingItemAmountCost.get(); }
    CustomScrollView* getDescription() const { return m_pScrollNPCShopBuying01.get(); }

    UI_BUTTON_HANDLER(NPCShopBuyingItemLeftBtn)
    UI_BUTTON_HANDLER(NPCShopBuyingItemRightBtn)
    UI_BUTTON_HANDLER(NPCShopBuyingLayerCloseBtn)
    UI_BUTTON_HANDLER(NPCShopBuyingItemConfirmBtn)

private:
    int m_nCount = 1;
    engine::RefPtr<GoodsItem> m_pGoods;
    int m_nGoodsID = 0;
    int m_nNpcID = 0;

    engine::RefPtr<CustomScrollView> m_pScrollNPCShopBuying01;
    engine::RefPtr<CustomEditBox> m_pNPCShopBuyingItemNumBack;
    engine::RefPtr<CCSpriteButton> m_pNPCShopBuyingItemLeftBtn;
    engine::RefPtr<CCSpriteButton> m_pNPCShopBuyingItemRightBtn;
    engine::RefPtr<CCSpriteButton> m_pNPCShopBuyingLayerCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pNPCShopBuyingItemConfirmBtn;
    engine::RefPtr<engine::LabelTTF> m_pNPCShopBuyingItemCost;
    engine::RefPtr<engine::LabelTTF> m_pNPCShopBuyingItemAmountCost;
};
UI_LAYOUT_LOADER(UINPCShopBuying, engine::LayerLoader)
