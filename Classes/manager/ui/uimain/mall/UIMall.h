#pragma once
// The item mall: nine tabs, one goods list each, the player's money and the
// recharge button. The window forwards every button to its logic, which it
// makes on its first opening and owns; the HUD opens it with event 299 and
// hides it with 300, and its close button removes it.
#include <array>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/mall/MallTypes.h"

class UIMallLogic;

class UIMall : public UILayoutWindow<UIMall, UIMallLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Mall/UIMall.ccbi";

    UI_LAYOUT_CREATOR(UIMall)
    ~UIMall() override;
    static const UILayoutMembers<UIMall>& layoutMembers();
    static const UILayoutButtons<UIMall>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Events 299 (open) and 300 (hide).
    void registerEvent();
    int onEvent(Events::EventInfo& info);
    void setUIMallLogic(UIMallLogic* logic);

#define UIMALL_DECLARE_TAB(Name) UI_BUTTON_HANDLER(Name)
    MALL_TAB_BUTTONS(UIMALL_DECLARE_TAB)
#undef UIMALL_DECLARE_TAB
    UI_BUTTON_HANDLER(MallCloseBtn)
    UI_BUTTON_HANDLER(MallItemBuyYBBtn)

    // The tab button of a mall tab (index into kMallTabs).
    engine::ControlButton* getTabButton(std::size_t tab) const {
        return m_arrTabs[tab].get();
    }
    // The list view "MallItemShow" + n, n from 1 to 9.
    CustomScrollView* getItemShow(int n) const {
        return n >= 1 && n <= 9 ? m_arrShows[n - 1].get() : nullptr;
    }
    CCSpriteButton* getRechargeBtn() const {
        return m_pMallItemBuyYBBtn.get();
    }
    engine::LabelTTF* getYBFlag() const {
        return m_pMallItemYBFlag.get();
    }
    engine::LabelTTF* getYBFlag1() const {
        return m_pMallItemYBFlag1.get();
    }
    engine::LabelTTF* getYBNum() const {
        return m_pMallItemYBNum.get();
    }
    engine::LabelTTF* getYYFlag() const {
        return m_pMallItemYYFlag.get();
    }
    engine::LabelTTF* getYYNum() const {
        return m_pMallItemYYNum.get();
    }

private:
    engine::RefPtr<CCSpriteButton> m_pMallCloseBtn;
    std::array<engine::RefPtr<engine::ControlButton>, kMallTabCount> m_arrTabs;
    std::array<engine::RefPtr<CustomScrollView>, 9> m_arrShows;
    engine::RefPtr<CCSpriteButton> m_pMallItemBuyYBBtn;
    engine::RefPtr<engine::LabelTTF> m_pMallItemYBFlag;
    engine::RefPtr<engine::LabelTTF> m_pMallItemYBFlag1;
    engine::RefPtr<engine::LabelTTF> m_pMallItemYBNum;
    engine::RefPtr<engine::LabelTTF> m_pMallItemYYFlag;
    engine::RefPtr<engine::LabelTTF> m_pMallItemYYNum;
};
UI_LAYOUT_LOADER(UIMall, engine::LayerLoader)
