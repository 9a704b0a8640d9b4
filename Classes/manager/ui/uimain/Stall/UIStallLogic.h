#pragma once
// The stall controller: the own stall (bag goods put on it at a cash and a
// gold price, taken off, the stall renamed), the stall list (search and
// pages) and another player's stall (looking at and buying its goods). It
// builds and removes the five stall windows itself, sends the stall requests
// and redraws from the stall events 381 to 385. The HUD makes it once, in
// logic slot 51.
#include <cstdint>
#include <string>

#include "common/Event/EventDefine.h"
#include "data/other/NetOtherPlayerStallList.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/Stall/UIBuyingChakan.h"
#include "manager/ui/uimain/Stall/UIBuyingDingjia.h"
#include "manager/ui/uimain/Stall/UIBuyingList.h"

class CustomEditBox;
class UIScrollBuyingChakan;

namespace engine {
class ControlButton;
class Node;
} // namespace engine

class UIStallLogic : public UIBaseLogic, public engine::EditBoxDelegate {
public:
    static constexpr int UILOGIC_SLOT = 51;
    // Goods a page of the stall view shows.
    static constexpr int kGoodsPerPage = 4;
    // The highest price a box takes.
    static constexpr int kMaxPrice = 900000000;
    // The search kind when no option is on.
    static constexpr int kDefaultSearchKind = 10;

    // A new controller (not auto-released; the HUD registry owns it)
    // listening to 381 to 385.
    static UIStallLogic* createStallLogic();
    UIStallLogic();
    ~UIStallLogic() override;
    virtual bool init() { return true; }

    // The return key of a price, name or search box takes its text.
    void editBoxReturn(engine::EditBox* editBox) override;
    // Both prices 0, both search options off, the search kind 10.
    virtual void OnReset();

    // 381 to 385 and, while the own stall is shown, 211 (answered as handled).
    int onEvent(Events::EventInfo& info);
    // Closes the view, the price popup and the list.
    void closeUI();

    // A price as typed, read as every amount box reads (decimal::amount),
    // held to 0..kMaxPrice.
    static int typedPrice(const std::string& text);

    void onClickButtonCallBack_UIBCkCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBCkBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBCkBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBCkSSBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_BCkLeftArrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_BCkRightArrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBDJCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBDJSsBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_BuyingListCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBLSsXzBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBLSsXzBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBLSsBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBLLeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBLRightBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBL01Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISBCNodeBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISBCNode01Item01Btn(engine::Ref* sender, engine::ControlEvent event);

    UIBuyingChakan* getStallView() const { return m_pUIBuyingChakan.get(); }
    engine::Node* getGoodsHolder() const { return m_pGoodsHolder.get(); }
    UIBuyingList* getStallList() const { return m_pUIBuyingList.get(); }
    UIBuyingDingjia* getPricePopup() const { return m_pUIBuyingDingjia.get(); }
    int getCash() const { return m_nCash; }
    int getGameGold() const { return m_nGameGold; }
    int getBagCell() const { return m_nBagCell; }
    const std::string& getStallName() const { return m_strStallName; }
    bool getFirstOption() const { return m_nFirstOption != 0; }
    bool getSecondOption() const { return m_nSecondOption != 0; }
    int getListPage() const { return m_nListPage; }
    int getSelectedCell() const { return m_nSelectedCell; }
    int getSearchKind() const { return m_nSearchKind; }
    int getOwnerID() const { return m_nOwnerID; }
    int getGoodsCount() const { return m_nGoodsCount; }
    engine::ControlButton* getSelectedButton() const { return m_pSelectedButton; }

private:
    void listenToBag(bool listen);
    void showStallView();
    void setViewMode(bool own);
    void placeBesideBag();
    void refreshOwnStall();
    void refreshOtherStall();
    void layoutGoods();
    void selectCell(engine::ControlButton* button);
    void openPricePopup();
    void closePricePopup();
    void openList();
    void closeList();
    void refreshList();
    void closeView();
    void sendList(int page);
    // One page of goods back (-1) or on (1), when there is one.
    void turnPage(int step);
    void toggleOption(uint8_t& option, uint8_t& other, bool first);
    void enableLeftPage();
    void enableRightPage();
    // Applies the return handling of the box to the text it holds now.
    void takeText(CustomEditBox* box);

    // Held while open, so that a HUD layer that goes first leaves nothing
    // dangling here.
    engine::RefPtr<UIBuyingChakan> m_pUIBuyingChakan;
    engine::RefPtr<engine::Node> m_pGoodsHolder;
    engine::RefPtr<UIBuyingList> m_pUIBuyingList;
    engine::RefPtr<UIBuyingDingjia> m_pUIBuyingDingjia;
    // Held: a stall list that arrives while another player's stall is shown
    // replaces the entries, and the view keeps using the goods it shows.
    engine::RefPtr<engine::IntDictionary> m_pShownGoods;
    float m_fPageWidth = 0;
    float m_fPageHeight = 0;
    int32_t m_nCash = 0;
    int32_t m_nGameGold = 0;
    int32_t m_nBagCell = 0;
    std::string m_strStallName;
    std::string m_strSearchText;
    uint8_t m_nSecondOption = 0;
    uint8_t m_nFirstOption = 0;
    int32_t m_nListPage = 0;
    int32_t m_nSelectedCell = 0;
    int32_t m_nSearchKind = kDefaultSearchKind;
    int32_t m_nOwnerID = 0;
    int32_t m_nGoodsCount = 0;
    engine::ControlButton* m_pSelectedButton = nullptr;
    engine::RefPtr<OtherPlayStallListItem> m_pViewedEntry;
};
