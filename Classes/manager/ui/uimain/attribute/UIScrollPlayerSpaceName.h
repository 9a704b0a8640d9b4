/*
 * Declares a title cell that holds references to its nodes and reports its press to the logic. The
 * nodes are public, so code outside the class can fill in the text, icon and lock directly.
 */
#pragma once
// One cell of the title chooser: the title's button, text, icon and lock.
#include "common/custom/ui/CustomControlButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is enough because this header only passes the pointer on.
class UIPlayerAttributeLogic;

class UIScrollPlayerSpaceName : public UILayoutWindow<UIScrollPlayerSpaceName, UIPlayerAttributeLogic> {
public:
    UI_LAYOUT_CREATOR(UIScrollPlayerSpaceName)
    static const UILayoutMembers<UIScrollPlayerSpaceName>& layoutMembers();
    static const UILayoutButtons<UIScrollPlayerSpaceName>& layoutButtons();

    // A null logic is ignored.
    void setUIPlayerAttributeLogic(UIPlayerAttributeLogic* logic) {
        // Passing null keeps the earlier logic, so this setter cannot be used to detach the cell.
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UIPlayerSNNode01Btn)

    engine::RefPtr<CustomControlButton> m_pUIPlayerSNNode01Btn;
    engine::RefPtr<engine::LabelTTF> m_pUISPSNTxt01;
    engine::RefPtr<engine::Sprite> m_pUIScrollPlayerSpaceNameIcon01;
    engine::RefPtr<engine::Sprite> m_pUIPlayerSNNode01Lock;
    engine::RefPtr<engine::Node> m_pUIPlayerSNNode01;
};
UI_LAYOUT_LOADER(UIScrollPlayerSpaceName, engine::LayerLoader)
