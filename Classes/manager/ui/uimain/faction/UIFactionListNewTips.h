#pragma once
// The small tips windows of the guild list's attribute boxes: the level
// attribute (attack, defence, HP and the level bonus of a guild level), the
// free and paid rewards of a guild beast (each reward opens its item tip)
// and the secret-realm rewards of a guild level, each with its logic.
#include <array>
#include <string>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/faction/FactionRewardTips.h"
#include "manager/ui/uimain/faction/FactionTipsLogic.h"

class GoodsItem;

class UIFactionListNewTips01Logic;
class UIFactionListNewTips02Logic;
class UIFactionListNewTips04Logic;

// Window 2: the level attribute tips.
class UIFactionListNewTips01 : public UILayoutWindow<UIFactionListNewTips01, UIFactionListNewTips01Logic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionListNewTips01.ccbi";
    UI_LAYOUT_CREATOR(UIFactionListNewTips01)
    ~UIFactionListNewTips01() override;
    static const UILayoutMembers<UIFactionListNewTips01>& layoutMembers();
    static const UILayoutButtons<UIFactionListNewTips01>& layoutButtons();
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() { m_pLogic = nullptr; }

    void setAttack(int value);
    void setDefence(int value);
    void setHP(int value);
    void setLvAdd(int value);
    engine::LabelTTF* getLabel(int i) const { return m_arrLabel.at(i).get(); }

    UI_BUTTON_HANDLER(FactionListNewTips01CloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionListNewTips01CloseBtn;
    // Attack, defence, HP, level bonus.
    std::array<engine::RefPtr<engine::LabelTTF>, 4> m_arrLabel;
};
UI_LAYOUT_LOADER(UIFactionListNewTips01, engine::LayerLoader)

class UIFactionListNewTips01Logic : public FactionTipsLogic<UIFactionListNewTips01> {
public:
    static constexpr int UILOGIC_SLOT = 2;
    static constexpr int kWindowID = 2;
    static UIFactionListNewTips01Logic* create();
    // Fills the window from the guild-level row; nothing without one.
    void updateUI(int level) override;
    void onClickButtonCallBack_FactionListNewTips01CloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }

protected:
    int openEvent() const override { return 55; }
    int closeEvent() const override { return 56; }
    const char* source() const override;
};

// Window 3: the guild beast's reward tips.
class UIFactionListNewTips02 : public UILayoutWindow<UIFactionListNewTips02, UIFactionListNewTips02Logic>,
                               public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionListNewTips02.ccbi";
    static constexpr int kSlots = 4;
    using Slots = std::vector<UIItemActionClick*>;
    using Names = std::vector<engine::LabelTTF*>;
    UI_LAYOUT_CREATOR(UIFactionListNewTips02)
    ~UIFactionListNewTips02() override;
    static const UILayoutMembers<UIFactionListNewTips02>& layoutMembers();
    static const UILayoutButtons<UIFactionListNewTips02>& layoutButtons();
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() { m_pLogic = nullptr; }
    // Builds the free and paid slot and name lists in member order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    const Slots& getFreeSlots() const { return m_vecFreeItem; }
    const Names& getFreeNames() const { return m_vecFreeName; }
    const Slots& getCostSlots() const { return m_vecCostItem; }
    const Names& getCostNames() const { return m_vecCostName; }

    UI_BUTTON_HANDLER(FactionListNewTips02CloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionListNewTips02CloseBtn;
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrFreeItem;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrFreeName;
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrCostItem;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrCostName;
    Slots m_vecFreeItem;
    Names m_vecFreeName;
    Slots m_vecCostItem;
    Names m_vecCostName;
};
UI_LAYOUT_LOADER(UIFactionListNewTips02, engine::LayerLoader)

class UIFactionListNewTips02Logic : public FactionRewardTips<FactionTipsLogic<UIFactionListNewTips02>> {
public:
    static constexpr int UILOGIC_SLOT = 3;
    static constexpr int kWindowID = 3;
    static UIFactionListNewTips02Logic* create();
    UIFactionListNewTips02Logic();
    // The free list, then the paid list, of the beast.
    void updateUI(int beastId) override;
    // Fills the slots and names with the beast's rewards of the kind (0 free,
    // 1 paid); nothing without a beast row or when the lists differ in length.
    void setGuardianAnimalReward(int beastId, int kind, const UIFactionListNewTips02::Slots& slots,
                                 const UIFactionListNewTips02::Names& names);
    void onClickButtonCallBack_FactionListNewTips02CloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }

protected:
    int openEvent() const override { return 57; }
    int closeEvent() const override { return 58; }
    const char* source() const override;
};

// Window 4: the secret-realm reward tips.
class UIFactionListNewTips04 : public UILayoutWindow<UIFactionListNewTips04, UIFactionListNewTips04Logic>,
                               public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionListNewTips04.ccbi";
    static constexpr int kSlots = 4;
    UI_LAYOUT_CREATOR(UIFactionListNewTips04)
    ~UIFactionListNewTips04() override;
    static const UILayoutMembers<UIFactionListNewTips04>& layoutMembers();
    static const UILayoutButtons<UIFactionListNewTips04>& layoutButtons();
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() { m_pLogic = nullptr; }
    // Builds the slot and name lists in member order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setMijingRewardLvByFactionLv(int level);
    UIItemAction* getSlot(int i) const { return m_arrItem.at(i).get(); }
    engine::LabelTTF* getName(int i) const { return m_arrName.at(i).get(); }

    UI_BUTTON_HANDLER(FactionListNewTips04CloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionListNewTips04CloseBtn;
    std::array<engine::RefPtr<UIItemAction>, kSlots> m_arrItem;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrName;
    std::vector<UIItemAction*> m_vecRewardItem;
    std::vector<engine::LabelTTF*> m_vecRewardItemName;
};
UI_LAYOUT_LOADER(UIFactionListNewTips04, engine::LayerLoader)

class UIFactionListNewTips04Logic : public FactionTipsLogic<UIFactionListNewTips04> {
public:
    static constexpr int UILOGIC_SLOT = 4;
    static constexpr int kWindowID = 4;
    static UIFactionListNewTips04Logic* create();
    void updateUI(int level) override;
    void onClickButtonCallBack_FactionListNewTips04CloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }

protected:
    int openEvent() const override { return 61; }
    int closeEvent() const override { return 62; }
    const char* source() const override;
};
