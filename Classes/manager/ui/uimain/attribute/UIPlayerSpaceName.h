#pragma once
// The title chooser: a popup over the HUD with the titles as a grid of cells
// in a paged scroll view, two arrows and a close button. The character
// window's logic builds the cells and answers the buttons.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIPlayerAttributeLogic;

#define SPACE_NAME_BUTTONS(X)                                                                                \
    X(UIPlayerSNCloseBtn)                                                                                    \
    X(UIPlayerSNLeftarrow)                                                                                   \
    X(UIPlayerSNRightarrow)

class UIPlayerSpaceName : public UILayoutWindow<UIPlayerSpaceName, UIPlayerAttributeLogic> {
public:
    UI_LAYOUT_CREATOR(UIPlayerSpaceName)
    static const UILayoutMembers<UIPlayerSpaceName>& layoutMembers();
    static const UILayoutButtons<UIPlayerSpaceName>& layoutButtons();

    // The logic owns the popup; a null logic is ignored.
    void setUIPlayerAttributeLogic(UIPlayerAttributeLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    SPACE_NAME_BUTTONS(UI_BUTTON_HANDLER)

    engine::RefPtr<CCSpriteButton> m_pUIPlayerSNCloseBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollPlayerSpaceName;
    engine::RefPtr<CCSpriteButton> m_pUIPlayerSNLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pUIPlayerSNRightarrow;
};
UI_LAYOUT_LOADER(UIPlayerSpaceName, engine::LayerLoader)
