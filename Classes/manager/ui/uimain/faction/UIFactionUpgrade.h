#pragma once
// The guild upgrade: what the next level costs (copper, prosperity and an
// item) and brings (member places, attack, defence, HP), and the request
// for it. The server decides; its success closes the window.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionUpgradeLogic;

class UIFactionUpgrade : public FactionRegistryWindow<UIFactionUpgrade, UIFactionUpgradeLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionUpgrade.ccbi";
    UI_LAYOUT_CREATOR(UIFactionUpgrade)
    ~UIFactionUpgrade() override;
    static const UILayoutMembers<UIFactionUpgrade>& layoutMembers();
    static const UILayoutButtons<UIFactionUpgrade>& layoutButtons();

    // Fills the costs and gains from the record.
    void setContent(const FactionUpgradeInfo& info);

    engine::LabelTTF* getCostMoney() const { return m_pFactionUpgradeCostMoney.get(); }
    engine::LabelTTF* getCostProsperous() const { return m_pFactionUpgradeCostProsperous.get(); }
    engine::LabelTTF* getCostItemName() const { return m_pFactionUpgradeCostItemName.get(); }
    UIItemAction* getCostItem() const { return m_pFactionUpgradeCostItem.get(); }
    // Member places, attack, defence, HP.
    engine::LabelTTF* getGain(int i) const { return m_arrGain.at(i).get(); }

    UI_BUTTON_HANDLER(FactionUpgradeConfirmBtn)
    UI_BUTTON_HANDLER(FactionUpgradeCancelBtn)
    UI_BUTTON_HANDLER(FactionUpgradeCloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionUpgradeConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionUpgradeCancelBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionUpgradeCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionUpgradeCostMoney;
    engine::RefPtr<engine::LabelTTF> m_pFactionUpgradeCostProsperous;
    engine::RefPtr<engine::LabelTTF> m_pFactionUpgradeCostItemName;
    engine::RefPtr<UIItemAction> m_pFactionUpgradeCostItem;
    std::array<engine::RefPtr<engine::LabelTTF>, 4> m_arrGain;
    // The captions beside the gains, as the layout has them.
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_arrGainName;
};
UI_LAYOUT_LOADER(UIFactionUpgrade, engine::LayerLoader)

class UIFactionUpgradeLogic : public FactionWindowLogic<UIFactionUpgrade> {
public:
    static constexpr int UILOGIC_SLOT = 21;
    static constexpr int kWindowID = 22;
    static constexpr int kInfoEvent = 109;
    static constexpr int kDoneEvent = 110;
    static UIFactionUpgradeLogic* create();
    // Listens to 109 and 110; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Opens and fills the window; an open one is refreshed in place.
    void showUI(const FactionUpgradeInfo* info);
    void setContent(const FactionUpgradeInfo* info);
    void updateUI() {}

    void onClickButtonCallBack_FactionUpgradeConfirmBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionUpgradeCancelBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionUpgradeCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
};
