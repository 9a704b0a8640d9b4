#pragma once
// The money deposit window: an amount to put into the warehouse and one to
// take out of it, each kept within the money of its side; confirming moves
// only the difference, in the one direction it points, and closes the
// window.
#include <string>

#include "common/custom/ui/CustomEditBox.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMoneyDeposit : public UILayoutWindow<UIMoneyDeposit>,
                       public engine::NodeLoaderListener,
                       public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UIMoneyDeposit.ccbi";

    UI_LAYOUT_CREATOR(UIMoneyDeposit)
    static const UILayoutMembers<UIMoneyDeposit>& layoutMembers();
    static const UILayoutButtons<UIMoneyDeposit>& layoutButtons();
    // Both boxes report to the window; both input backgrounds are hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Rewrites the box's text as the amount it stands for within its side's
    // money: too large becomes that money, negative or not a number "0".
    void editBoxReturn(engine::EditBox* editBox) override;
    // Both boxes back to "0".
    void resetAttribute();

    UI_BUTTON_HANDLER(MoneyDepositPackageMoneyMax)
    UI_BUTTON_HANDLER(MoneyDepositStoreMoneyMax)
    UI_BUTTON_HANDLER(MoneyDepositConfirm)
    UI_BUTTON_HANDLER(MoneyDepositClose)

    CustomEditBox* getPackageBox() const { return m_pMoneyDepositInputPackageMoney.get(); }
    CustomEditBox* getStoreBox() const { return m_pMoneyDepositInputStoreMoney.get(); }
    engine::Scale9Sprite* getPackageBackground() const { return m_pMoneyDepositInputPackageMoneyBak.get(); }
    engine::Scale9Sprite* getStoreBackground() const { return m_pMoneyDepositInputStoreMoneyBak.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pMoneyDepositPackageMoney;
    engine::RefPtr<engine::LabelTTF> m_pMoneyDepositStoreMoney;
    engine::RefPtr<engine::Scale9Sprite> m_pMoneyDepositInputPackageMoneyBak;
    engine::RefPtr<engine::Scale9Sprite> m_pMoneyDepositInputStoreMoneyBak;
    engine::RefPtr<CustomEditBox> m_pMoneyDepositInputPackageMoney;
    engine::RefPtr<CustomEditBox> m_pMoneyDepositInputStoreMoney;
    engine::RefPtr<engine::ControlButton> m_pMoneyDepositPackageMoneyMaxBtn;
    engine::RefPtr<engine::ControlButton> m_pMoneyDepositStoreMoneyMaxBtn;
    engine::RefPtr<engine::ControlButton> m_pMoneyDepositConfirmBtn;
    engine::RefPtr<engine::ControlButton> m_pMoneyDepositCloseBtn;
};
UI_LAYOUT_LOADER(UIMoneyDeposit, engine::LayerLoader)
