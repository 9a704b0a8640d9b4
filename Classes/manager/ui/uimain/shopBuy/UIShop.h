#pragma once
// The NPC shop: an NPC's goods in pages of nine with page indicators, the
// sell panel for a bag pick, and the carried shop of NPC 1061 opened from the
// bag. The window makes its logic when its layout has been read and holds
// the shop on show; the HUD controller makes it and drops it on close.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "data/npc/NPCFuncDate.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/shopBuy/UINPCShopSelling.h"

class UIShopLogic;

class UIShop : public UILayoutWindow<UIShop, UIShopLogic>,
               public engine::NodeLoaderListener,
               public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/shop/UIShop.ccbi";
    // Indicators serve 2 to 8 pages: node k serves k + 1 pages.
    static constexpr int kSlideFlags = 7;

    UI_LAYOUT_CREATOR(UIShop)
    ~UIShop() override;
    static const UILayoutMembers<UIShop>& layoutMembers();
    static const UILayoutButtons<UIShop>& layoutButtons();
    // Loads the shop with that owner; null when the root is not a shop.
    static UIShop* createShop(engine::Ref* owner);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void initLogic();
    // Hiding first stops the logic's listening to bag picks.
    void setIsClickAndVisible(bool visible, bool registerWithStack) override;
    using UIBaseLayer::setIsClickAndVisible;

    void setNpcDate(NpcShop* shop);
    void showCarryShop();
    // The guide presses goods 20018 as if its row had been pressed.
    void guideClickLinYuZhu();
    void guideBuy() {}

    // The page of a content offset (the offset negated), within 0 and the page count.
    int indexFromOffset(const engine::Point& offset, int pageCount) const;
    // Shows the indicator of the page count and moves its marker to the page.
    void selectTag(int page, int pageCount);

    NpcShop* getShop() const { return m_pShop.get(); }
    CustomScrollView* getList() const { return m_pScrollNPCShop01.get(); }
    UINPCShopSelling* getSelling() const { return m_pUINPCShopSelling.get(); }
    engine::Node* getSlideFlag(int k) const {
        return k >= 1 && k <= kSlideFlags ? m_arrSlideFlags[k - 1].get() : nullptr;
    }

    UI_BUTTON_HANDLER(NPCShopCloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pNPCShopCloseBtn;
    engine::RefPtr<CustomScrollView> m_pScrollNPCShop01;
    std::array<engine::RefPtr<engine::Node>, kSlideFlags> m_arrSlideFlags;
    engine::RefPtr<UINPCShopSelling> m_pUINPCShopSelling;
    engine::RefPtr<NpcShop> m_pShop;
};
UI_LAYOUT_LOADER(UIShop, engine::LayerLoader)
