#pragma once
// The codex window: the close button, the demon list and the detail layer.
// Every press goes to the codex logic once it is set; a press before does nothing.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/demonpot/UIDemonPotLayer2.h"

class UIDemonPotLogic;

class UIDemonPot : public UILayoutWindow<UIDemonPot, UIDemonPotLogic> {
public:
    UI_LAYOUT_CREATOR(UIDemonPot)
    static const UILayoutMembers<UIDemonPot>& layoutMembers();
    static const UILayoutButtons<UIDemonPot>& layoutButtons();

    // A null logic is ignored.
    void setUIDemonPotLogic(UIDemonPotLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(DemonPotCloseBtn)

    CCSpriteButton* getDemonPotCloseBtn() const { return m_pDemonPotCloseBtn.get(); }
    CustomScrollView* getScorllDemonPot() const { return m_pScorllDemonPot.get(); }
    UIDemonPotLayer2* getDemonPotLayer2() const { return m_pDemonPotLayer2.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pDemonPotCloseBtn;
    engine::RefPtr<CustomScrollView> m_pScorllDemonPot;
    engine::RefPtr<UIDemonPotLayer2> m_pDemonPotLayer2;
};

UI_LAYOUT_LOADER(UIDemonPot, engine::LayerLoader)
