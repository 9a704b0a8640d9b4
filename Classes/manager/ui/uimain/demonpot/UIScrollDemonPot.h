/*
 * Declares the list as a view that UIDemonPotLogic drives: presses go out to the logic, and the
 * logic reaches the buttons and labels through getters by index. The logic has to be set after the
 * view is created, before presses have an effect.
 */
#pragma once
// The codex list content: nine map buttons, the four demon buttons and labels.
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

// A forward declaration is enough here; the source file includes the full class, which it needs
// for calling the handlers.
class UIDemonPotLogic;

class UIScrollDemonPot : public UILayoutWindow<UIScrollDemonPot, UIDemonPotLogic> {
public:
    UI_LAYOUT_CREATOR(UIScrollDemonPot)
    static const UILayoutMembers<UIScrollDemonPot>& layoutMembers();
    static const UILayoutButtons<UIScrollDemonPot>& layoutButtons();

    // A null logic is ignored.
    void setUIDemonPotLogic(UIDemonPotLogic* logic) {
        // Null therefore cannot detach a logic; one that is set can only be replaced.
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(ScrollDemonPotBtn1)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn2)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn3)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn4)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn5)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn6)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn7)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn8)
    UI_BUTTON_HANDLER(ScrollDemonPotBtn9)
    UI_BUTTON_HANDLER(ScrollDemonPotMonsBtn1)
    UI_BUTTON_HANDLER(ScrollDemonPotMonsBtn2)
    UI_BUTTON_HANDLER(ScrollDemonPotMonsBtn3)
    UI_BUTTON_HANDLER(ScrollDemonPotMonsBtn4)

    CustomSpriteButton* getMapButton(std::size_t i) const {
        // Indexes run from 0 to 8; null means either an index past the end or a button that was
        // not bound.
        return i < m_pMapButton.size() ? m_pMapButton[i].get() : nullptr;
    }
    CustomControlButton* getDemonButton(std::size_t i) const {
        return i < m_pDemonButton.size() ? m_pDemonButton[i].get() : nullptr;
    }
    engine::LabelTTF* getDemonLabel(std::size_t i) const {
        return i < m_pDemonLabel.size() ? m_pDemonLabel[i].get() : nullptr;
    }

private:
    // The size has to agree with UIDemonPotLogic::kMapCount and with the rows in layoutMembers.
    std::array<engine::RefPtr<CustomSpriteButton>, 9> m_pMapButton;
    // Four buttons serve all 36 demons, as they stand for the demons of the chosen map.
    std::array<engine::RefPtr<CustomControlButton>, 4> m_pDemonButton;
    std::array<engine::RefPtr<engine::LabelTTF>, 4> m_pDemonLabel;
};

UI_LAYOUT_LOADER(UIScrollDemonPot, engine::LayerLoader)
