#pragma once
// The update gift window: the pack's size, four reward slots with their
// names, the claim and download buttons and the close button. Its buttons go
// to the controller of the HUD's registry.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIActivityUpdatecourteousLogic;

class UIActivityUpdatecourteous
    : public UILayoutWindow<UIActivityUpdatecourteous, UIActivityUpdatecourteousLogic> {
public:
    static constexpr int kSlots = 4;

    UI_LAYOUT_CREATOR(UIActivityUpdatecourteous)
    static const UILayoutMembers<UIActivityUpdatecourteous>& layoutMembers();
    static const UILayoutButtons<UIActivityUpdatecourteous>& layoutButtons();

    // Ignored when null.
    void setUIActivityUpdatecourteousLogic(UIActivityUpdatecourteousLogic* logic);

    UI_BUTTON_HANDLER(UIActivityUCCloseBtn)
    UI_BUTTON_HANDLER(UIAUBtn01)
    UI_BUTTON_HANDLER(UIAUBtn02)

    engine::LabelTTF* getSize() const { return m_pUIAUNumTxt01.get(); }
    CCSpriteButton* getClaimBtn() const { return m_pUIAUBtn01.get(); }
    CCSpriteButton* getDownloadBtn() const { return m_pUIAUBtn02.get(); }
    // Slot and name k, 0 to 3.
    UIItemActionClick* getSlot(int k) const { return m_arrSlots[k].get(); }
    engine::LabelTTF* getName(int k) const { return m_arrNames[k].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivityUCCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIAUNumTxt01;
    engine::RefPtr<CCSpriteButton> m_pUIAUBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIAUBtn02;
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrSlots;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrNames;
};

UI_LAYOUT_LOADER(UIActivityUpdatecourteous, engine::LayerLoader)
