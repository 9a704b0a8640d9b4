#pragma once
// The six-page forge window: the close button, the left list, the six tab
// buttons and the six page layers, one shown at a time. The controller it
// makes once fills it and takes its presses.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"

class UIEquipStrengthNew : public UILayoutWindow<UIEquipStrengthNew, UIEquipStrengthNewLogic>,
                           public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/EquipStrength/UIEquipStrengthNew.ccbi";
    static constexpr int kPages = 6;

    UI_LAYOUT_CREATOR(UIEquipStrengthNew)
    ~UIEquipStrengthNew() override;
    static const UILayoutMembers<UIEquipStrengthNew>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthNew>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Makes the controller on the first call only.
    void initLogic();

    UI_BUTTON_HANDLER(EquipStrengthNewCloseBtn)
    UI_BUTTON_HANDLER(EquipStrengthNewBtn1)
    UI_BUTTON_HANDLER(EquipStrengthNewBtn2)
    UI_BUTTON_HANDLER(EquipStrengthNewBtn3)
    UI_BUTTON_HANDLER(EquipStrengthNewBtn4)
    UI_BUTTON_HANDLER(EquipStrengthNewBtn5)
    UI_BUTTON_HANDLER(EquipStrengthNewBtn6)

    CCSpriteButton* getCloseBtn() const { return m_pEquipStrengthNewCloseBtn.get(); }
    CustomScrollView* getScroll() const { return m_pEquipStrengthScroll.get(); }
    // Tab button 1-6; null for another number.
    engine::ControlButton* getTab(int tab) const;
    // The layer of page kind 0-5; null for another kind.
    engine::Node* getPageLayer(int kind) const;

private:
    engine::RefPtr<CCSpriteButton> m_pEquipStrengthNewCloseBtn;
    engine::RefPtr<CustomScrollView> m_pEquipStrengthScroll;
    std::array<engine::RefPtr<engine::ControlButton>, kPages> m_arrTabs;
    engine::RefPtr<engine::Sprite> m_pEquipStrengthDownFlag;
    std::array<engine::RefPtr<engine::Node>, kPages> m_arrPageLayers;
};
UI_LAYOUT_LOADER(UIEquipStrengthNew, engine::LayerLoader)
