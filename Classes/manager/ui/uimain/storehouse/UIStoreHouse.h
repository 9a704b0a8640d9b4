#pragma once
// The warehouse window: five pages of the warehouse container on the paged
// item grid, the first open and the others bought through the page
// activation popup, with the record counter, tidying and the money exchange.
// Showing or scrolling it closes the money exchange window.
#include <array>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/package/UIPack.h"

class UIMainLogic;
class UIScrollStoreHouse;

class UIStoreHouse : public UIPack {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UIStoreHouse.ccbi";
    static constexpr int kPages = 5;

    UIStoreHouse();
    UI_LAYOUT_CREATOR(UIStoreHouse)
    static const UILayoutMembers<UIStoreHouse>& layoutMembers();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override;
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The grid's reset, the pages' reset, and back to the first page.
    void OnReset() override;
    // The warehouse's events 16 to 25.
    void registerEvent() override;
    // An event the grid leaves unhandled ends the registration.
    int onEvent(Events::EventInfo& info) override;
    // Closes the money exchange window (after loading and every scroll).
    void hideChild() override;
    int numberOfCellsInView(engine::Node* view) override;
    engine::IntDictionary* getItems() override;
    bool getFirstItemBtnAttr(engine::Point& first, engine::Size& cell) override;
    // The open warehouse pages of the player's attributes.
    int getActivePageNumber() override;
    void setItemNum(int count, int capacity) override;
    void showUI() override;
    void updateActivePageNumber() override;
    // The warehouse shows no money.
    void updateAttribute() override {}

    // The HUD's reset of the window it hosts.
    static void resetHosted(UIMainLogic& hud, UIBaseLayer& window);

    void onClickButtonCallBack_StoreHouseCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_StoreHouseTidyBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_StoreHouseExchangeBtn(engine::Ref* sender, engine::ControlEvent event);

    UIScrollStoreHouse* getPageContent() const;
    engine::LabelTTF* getCounter() const { return m_pStoreHouseLabelTTf1.get(); }

private:
    template <std::size_t... I>
    static void addDotRows(UILayoutMembers<UIStoreHouse>& rows, std::index_sequence<I...>);

    engine::RefPtr<CustomScrollView21> m_pUIScrollStoreHouse;
    engine::RefPtr<engine::LabelTTF> m_pStoreHouseLabelTTf1;
    std::array<engine::RefPtr<engine::Sprite>, kPages> m_arrDots;
    engine::RefPtr<engine::Sprite> m_pStoreHouseLabelTTf7;
    engine::RefPtr<CCSpriteButton> m_pStoreHouseCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pStoreHouseTidyBtn;
    engine::RefPtr<CCSpriteButton> m_pStoreHouseExchangeBtn;
};
UI_LAYOUT_LOADER(UIStoreHouse, engine::LayerLoader)
