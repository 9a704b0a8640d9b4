#pragma once
// The small window showing what one summons of the demon pot gave: up to
// three goods with their icons and names, and two buttons that both close it.
// Presses go to the character window logic once it is set.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIPlayerAttributeLogic;

class UIDemonPotResult : public UILayoutWindow<UIDemonPotResult, UIPlayerAttributeLogic> {
public:
    static constexpr std::size_t kSlots = 3;
    UI_LAYOUT_CREATOR(UIDemonPotResult)
    static const UILayoutMembers<UIDemonPotResult>& layoutMembers();
    static const UILayoutButtons<UIDemonPotResult>& layoutButtons();

    // A null logic is ignored.
    void setUIPlayerAttributeLogic(UIPlayerAttributeLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(DemonPotResultCloseBtn)
    UI_BUTTON_HANDLER(DemonPotResultSureBtn)

    CCSpriteButton* getDemonPotResultCloseBtn() const { return m_pDemonPotResultCloseBtn.get(); }
    CCSpriteButton* getDemonPotResultSureBtn() const { return m_pDemonPotResultSureBtn.get(); }
    engine::Sprite* getIcon(std::size_t i) const { return i < kSlots ? m_pIcon[i].get() : nullptr; }
    engine::LabelTTF* getName(std::size_t i) const { return i < kSlots ? m_pName[i].get() : nullptr; }

private:
    engine::RefPtr<CCSpriteButton> m_pDemonPotResultCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pDemonPotResultSureBtn;
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_pIcon;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_pName;
};

UI_LAYOUT_LOADER(UIDemonPotResult, engine::LayerLoader)
