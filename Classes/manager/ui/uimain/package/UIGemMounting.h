#pragma once
// The gem inlay window beside the bag: one piece of equipment's icon and name
// and its five gem slots. While it is open a picked bag cell is inlaid into
// the piece; a filled slot's button takes its gem out.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIGemMountingLogic;

class UIGemMounting : public UILayoutWindow<UIGemMounting, UIGemMountingLogic> {
public:
    static constexpr int kSlots = 5;
    static constexpr const char* kLayoutPath = "20130603/Files/Package/UIGemMounting.ccbi";
    UI_LAYOUT_CREATOR(UIGemMounting)
    ~UIGemMounting() override;
    static const UILayoutMembers<UIGemMounting>& layoutMembers();
    static const UILayoutButtons<UIGemMounting>& layoutButtons();
    // Holds the logic (a new one releases the old) and gives it this window.
    void setLogic(UIGemMountingLogic* logic);
    void setUILogic(UIBaseLogic* logic) override;
    UI_BUTTON_HANDLER(GemMountingBtn1)
    UI_BUTTON_HANDLER(GemMountingBtn2)
    UI_BUTTON_HANDLER(GemMountingBtn3)
    UI_BUTTON_HANDLER(GemMountingBtn4)
    UI_BUTTON_HANDLER(GemMountingBtn5)
    UI_BUTTON_HANDLER(GemMountingCloseBtn)
    // Slot i is 0-4.
    CustomControlButton* getSlot(int i) const { return m_slots[static_cast<std::size_t>(i)].get(); }
    engine::LabelTTF* getName() const { return m_pGemMountingName.get(); }
    engine::Sprite* getIcon() const { return m_pGemMountingIcon.get(); }

private:
    void pressSlot(int i);
    engine::RefPtr<engine::LabelTTF> m_pGemMountingName;
    engine::RefPtr<engine::Sprite> m_pGemMountingIcon;
    std::array<engine::RefPtr<CustomControlButton>, kSlots> m_slots;
    engine::RefPtr<CCSpriteButton> m_pGemMountingCloseBtn;
    engine::RefPtr<engine::Ref> m_pHeld; // the logic
};
UI_LAYOUT_LOADER(UIGemMounting, engine::LayerLoader)
