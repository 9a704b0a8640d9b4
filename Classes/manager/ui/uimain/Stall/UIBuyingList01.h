/*
 * Describes a single list row as a window with its own layout, so that the same class can be
 * created once per stall shown. It holds labels and a button, but no stall data.
 */
#pragma once
// One row of the stall list: owner, stall name, number, and the button that
// opens the stall (its tag holds the owner id).
#include "common/custom/ui/CustomControlButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Stall/StallWindow.h"

class UIBuyingList01 : public StallWindow<UIBuyingList01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Buying/UIBuyingList01.ccbi";
    UI_LAYOUT_CREATOR(UIBuyingList01)
    static const UILayoutMembers<UIBuyingList01>& layoutMembers();
    static const UILayoutButtons<UIBuyingList01>& layoutButtons();

    UI_BUTTON_HANDLER(UIBL01Btn01)

    engine::LabelTTF* getStallName() const { return m_pUIBL01TWname.get(); }
    engine::LabelTTF* getOwnerName() const { return m_pUIBL01PlayerID.get(); }
    engine::LabelTTF* getNumber() const { return m_pUIBL01Num01.get(); }
    CustomControlButton* getOpenButton() const { return m_pUIBL01Btn01.get(); }

private:
    // Null until the layout is bound, then kept alive by the row itself.
    engine::RefPtr<engine::LabelTTF> m_pUIBL01TWname;
    engine::RefPtr<engine::LabelTTF> m_pUIBL01PlayerID;
    engine::RefPtr<engine::LabelTTF> m_pUIBL01Num01;
    engine::RefPtr<CustomControlButton> m_pUIBL01Btn01;
};

UI_LAYOUT_LOADER(UIBuyingList01, engine::LayerLoader)
