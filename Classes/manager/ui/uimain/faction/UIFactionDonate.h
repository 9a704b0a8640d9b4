#pragma once
// Donations to the guild: copper in steps of 200,000, and the two donation
// items taken from the bag, every stack of the item at once. The second item
// window is built by the shared item logic under the HUD layer and kept.
#include <cstdint>
#include <string>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionDonateCopperLogic;
class UIFactionDonateItemLogic;

// Window 13.
class UIFactionDonateCopper : public FactionRegistryWindow<UIFactionDonateCopper, UIFactionDonateCopperLogic>,
                              public engine::NodeLoaderListener,
                              public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionDonateCopper.ccbi";
    UI_LAYOUT_CREATOR(UIFactionDonateCopper)
    ~UIFactionDonateCopper() override;
    static const UILayoutMembers<UIFactionDonateCopper>& layoutMembers();
    static const UILayoutButtons<UIFactionDonateCopper>& layoutButtons();
    // The window becomes the amount box's delegate.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    void setMoney(int copper);
    void setAmount(int amount);
    // What the amount box holds now.
    std::string getAmountText() const;
    engine::LabelTTF* getMoneyLabel() const { return m_pFDCNumLabel.get(); }
    CustomEditBox* getAmountBox() const { return m_pFDCInputNum.get(); }

    UI_BUTTON_HANDLER(FDCCloseBtn)
    UI_BUTTON_HANDLER(FDCMinusBtn)
    UI_BUTTON_HANDLER(FDCPlusBtn)
    UI_BUTTON_HANDLER(FDCMaxBtn)
    UI_BUTTON_HANDLER(FDCConfirmBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFDCCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pFDCNumLabel;
    engine::RefPtr<CCSpriteButton> m_pFDCMinusBtn;
    engine::RefPtr<CCSpriteButton> m_pFDCPlusBtn;
    engine::RefPtr<CCSpriteButton> m_pFDCMaxBtn;
    engine::RefPtr<CCSpriteButton> m_pFDCConfirmBtn;
    engine::RefPtr<CustomEditBox> m_pFDCInputNum;
};
UI_LAYOUT_LOADER(UIFactionDonateCopper, engine::LayerLoader)

class UIFactionDonateCopperLogic : public FactionWindowLogic<UIFactionDonateCopper> {
public:
    static constexpr int UILOGIC_SLOT = 13;
    static constexpr int kWindowID = 13;
    static constexpr int kOpenEvent = 90;
    static constexpr int kCloseEvent = 91;
    static constexpr int kMoneyEvent = 7;
    static constexpr int kStep = 200000;
    static UIFactionDonateCopperLogic* create();
    // Listens to 90 and 91; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    void showUI();
    // Closes and sets the amount back to 0.
    void hideUI();
    // The copper shown again and the amount re-checked.
    void updateUI();
    // Listens to money changes exactly while the window is shown.
    void onVisibleChange();
    // The player's copper, 0 without an attribute record.
    int getPlayerMoney() const;
    // The typed text as a decimal number (0 when it does not start with one), then the rules.
    void editBoxReturn(const std::string& text);
    int getAmount() const { return static_cast<int>(m_nAmount); }

    void onClickButtonCallBack_FDCCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FDCMinusBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FDCPlusBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FDCMaxBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FDCConfirmBtn(engine::Ref*, engine::ControlEvent);

private:
    // The amount rules in order: a negative or above the copper becomes 0, a
    // non-zero one goes down to a whole step; then the box shows it.
    void updateInputMoney();
    // Worked in 64 bits and kept within 0 .. the int32 maximum, so that a
    // press near the limit cannot wrap.
    int64_t m_nAmount = 0;
};

// Window 14: the first donation item.
class UIFactionDonateItem : public FactionRegistryWindow<UIFactionDonateItem, UIFactionDonateItemLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionDonateItem.ccbi";
    UI_LAYOUT_CREATOR(UIFactionDonateItem)
    ~UIFactionDonateItem() override;
    static const UILayoutMembers<UIFactionDonateItem>& layoutMembers();
    static const UILayoutButtons<UIFactionDonateItem>& layoutButtons();
    UIItemAction* getItem() const { return m_pFactionDonateItem.get(); }

    UI_BUTTON_HANDLER(FactionDonateItemCloseBtn)
    UI_BUTTON_HANDLER(FactionDonateItemConfirmBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionDonateItemCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionDonateItemConfirmBtn;
    engine::RefPtr<UIItemAction> m_pFactionDonateItem;
};
UI_LAYOUT_LOADER(UIFactionDonateItem, engine::LayerLoader)

// The second donation item, built by the item logic and kept.
class UIFactionDonateItem2 : public UILayoutWindow<UIFactionDonateItem2, UIFactionDonateItemLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionDonateItem2.ccbi";
    UI_LAYOUT_CREATOR(UIFactionDonateItem2)
    static const UILayoutMembers<UIFactionDonateItem2>& layoutMembers();
    static const UILayoutButtons<UIFactionDonateItem2>& layoutButtons();
    // Knows the shared logic, which holds the window: no reference back.
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() { m_pLogic = nullptr; }
    UIItemAction* getItem() const { return m_pFactionDonateItem2.get(); }

    UI_BUTTON_HANDLER(FactionDonateItem2ConfirmBtn)
    UI_BUTTON_HANDLER(FactionDonateItem2CloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionDonateItem2ConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionDonateItem2CloseBtn;
    engine::RefPtr<UIItemAction> m_pFactionDonateItem2;
};
UI_LAYOUT_LOADER(UIFactionDonateItem2, engine::LayerLoader)

class UIFactionDonateItemLogic : public FactionWindowLogic<UIFactionDonateItem> {
public:
    static constexpr int UILOGIC_SLOT = 14;
    static constexpr int kWindowID = 14;
    static constexpr int kOpenEvent = 92;
    static constexpr int kCloseEvent = 93;
    static constexpr int kOpen2Event = 94;
    static constexpr int kClose2Event = 95;
    static constexpr int kBagEvent = 6;
    static constexpr int kFirstItem = 1335;
    static constexpr int kSecondItem = 1333;
    static UIFactionDonateItemLogic* create();
    ~UIFactionDonateItemLogic() override;
    // Listens to 92 to 95; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    void showUI();
    // Closes the first window and empties the lists.
    void hideUI();
    // Collects the first item and shows its total.
    void updateUI();
    // Builds the second window once, shows it and collects the second item.
    void showUI2();
    void hideUI2();
    // Listens to bag changes exactly while one of the windows is shown.
    void onVisibleChange();
    // Every bag stack of the item, in the store's order, into the lists.
    void updateItem(int itemId);

    UIFactionDonateItem2* getUI2() const { return m_pUIFactionDonateItem2.get(); }
    const std::vector<int>& getCells() const { return m_vecPackageIndex; }
    const std::vector<int>& getItemIds() const { return m_vecItemID; }
    const std::vector<int>& getCounts() const { return m_vecItemNum; }

    void onClickButtonCallBack_FactionDonateItemCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionDonateItemConfirmBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionDonateItem2ConfirmBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionDonateItem2CloseBtn(engine::Ref*, engine::ControlEvent) { hideUI2(); }

private:
    bool isVisible2() const;
    // Collects the item and shows its icon and total in the slot.
    void showItem(UIItemAction* slot, int itemId);
    // Collects the item afresh and sends what it found.
    void donate(int itemId);

    engine::RefPtr<UIFactionDonateItem2> m_pUIFactionDonateItem2;
    std::vector<int> m_vecPackageIndex;
    std::vector<int> m_vecItemID;
    std::vector<int> m_vecItemNum;
};
