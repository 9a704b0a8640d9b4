#pragma once
// The one-key summons result list the HUD hosts: a scroll view of the
// results in two columns and two buttons that both close it. The popup makes
// its logic once and holds it.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIDemonPotResult2Logic;

class UIDemonPotResult2 : public UILayoutWindow<UIDemonPotResult2, UIDemonPotResult2Logic> {
public:
    UI_LAYOUT_CREATOR(UIDemonPotResult2)
    static const UILayoutMembers<UIDemonPotResult2>& layoutMembers();
    static const UILayoutButtons<UIDemonPotResult2>& layoutButtons();

    // Makes the popup's logic when it has none.
    void initLogic();

    UI_BUTTON_HANDLER(DemonPotResult2CloseBtn)
    UI_BUTTON_HANDLER(DemonPotResult2SureBtn)

    CCSpriteButton* getCloseBtn() const { return m_pDemonPotResult2CloseBtn.get(); }
    CCSpriteButton* getSureBtn() const { return m_pDemonPotResult2SureBtn.get(); }
    CustomScrollView* getScrollView() const { return m_pUIScrollViewDemonPotResult2.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pDemonPotResult2CloseBtn;
    engine::RefPtr<CCSpriteButton> m_pDemonPotResult2SureBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollViewDemonPotResult2;
};

UI_LAYOUT_LOADER(UIDemonPotResult2, engine::LayerLoader)
