#pragma once
// The quick-buy dialog: one goods item for a chosen count, its total and the
// player's own money in the goods' currency. It keeps the purchase in its
// own fields and sends the purchase itself; it has no logic object. One
// dialog serves every caller in turn: each opening overwrites the purchase.
#include <cstdint>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIBuying : public UILayoutWindow<UIBuying>,
                 public engine::NodeLoaderListener,
                 public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Buying/UIBuying.ccbi";
    // The largest count when the caller names none.
    static constexpr int kDefaultMaxCount = 2000;
    static constexpr int kCountLength = 4;

    UI_LAYOUT_CREATOR(UIBuying)
    static const UILayoutMembers<UIBuying>& layoutMembers();
    static const UILayoutButtons<UIBuying>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    // Shop item id, goods id, unit price, largest count (0 or above 2000: 2000), a
    // value the dialog does not use, the starting count, the currency (true:
    // yuanbao with yuanyu, false: lijin).
    void showBuying(int shopItemID, int goodsID, int price, int maxCount, int unused, int count,
                    bool yuanbao);
    // Recomputes and redraws from the purchase and the player's money.
    void updateBuying();

    static int64_t getPlayerYuanbaoAndYuanyu();
    static int64_t getPlayerLiJin();
    // The count a typed text stands for: its decimal value, at least 1, at
    // most the largest count.
    int countOfText(const std::string& text) const;

    int getCount() const { return m_nCount; }
    int getMaxCount() const { return m_nMaxCount; }
    bool isYuanbao() const { return m_bYuanbao; }
    int64_t getTotal() const { return static_cast<int64_t>(m_nCount) * m_nPrice; }

    UI_BUTTON_HANDLER(BuyingItemCloseBtn)
    UI_BUTTON_HANDLER(BuyingItemRechargeBtn)
    UI_BUTTON_HANDLER(BuyingItemConfirmBtn)
    UI_BUTTON_HANDLER(BuyingItemScrollLeftBtn)
    UI_BUTTON_HANDLER(BuyingItemScrollRightBtn)

    CCSpriteButton* getConfirmBtn() const { return m_pBuyingItemConfirmBtn.get(); }
    CCSpriteButton* getRechargeBtn() const { return m_pBuyingItemRechargeBtn.get(); }
    CCSpriteButton* getCountUpBtn() const { return m_pBuyingItemScrollRightBtn.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pBuyingItemCloseBtn.get(); }
    CustomEditBox* getCountBox() const { return m_pBuyingItemTextboxBtn.get(); }
    engine::LabelTTF* getTotalLabel() const { return m_pBuyingItemAmountRate.get(); }
    engine::LabelTTF* getOwnMoneyLabel() const { return m_pBuyingItemOwnMoney.get(); }
    engine::LabelTTF* getWarning() const { return m_pBuyingItemFlag.get(); }
    engine::LabelTTF* getCurrencyLabel() const { return m_pTypeLabel.get(); }
    engine::LabelTTF* getTotalCaption() const { return m_pTotalMoney.get(); }
    engine::LabelTTF* getOwnMoneyCaption() const { return m_pUserMoney.get(); }
    engine::Sprite* getCurrencyIcon() const { return m_pIcon.get(); }

private:
    void changeCount(int count);

    int m_nShopItemID = 0;
    int m_nGoodsID = 0;
    int m_nMaxCount = 0;
    int m_nCount = 0;
    int m_nPrice = 0;
    bool m_bYuanbao = false;

    engine::RefPtr<CCSpriteButton> m_pBuyingItemCloseBtn;
    engine::RefPtr<engine::Sprite> m_pBuyingIcon;
    engine::RefPtr<engine::LabelTTF> m_pBuyingItemName;
    engine::RefPtr<engine::LabelTTF> m_pBuyingItemRate;
    engine::RefPtr<engine::LabelTTF> m_pBuyingItemAmountRate;
    engine::RefPtr<engine::LabelTTF> m_pBuyingItemOwnMoney;
    engine::RefPtr<engine::LabelTTF> m_pBuyingItemFlag;
    engine::RefPtr<CCSpriteButton> m_pBuyingItemRechargeBtn;
    engine::RefPtr<CCSpriteButton> m_pBuyingItemConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pBuyingItemScrollLeftBtn;
    engine::RefPtr<CCSpriteButton> m_pBuyingItemScrollRightBtn;
    engine::RefPtr<CustomEditBox> m_pBuyingItemTextboxBtn;
    engine::RefPtr<engine::LabelTTF> m_pTypeLabel;
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::LabelTTF> m_pUserMoney;
    engine::RefPtr<engine::LabelTTF> m_pTotalMoney;
};
UI_LAYOUT_LOADER(UIBuying, engine::LayerLoader)
