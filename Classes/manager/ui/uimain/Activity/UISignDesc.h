#pragma once
// The sign-in calendar's help popup: the layout's text and a close button
// that takes this popup away.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UISignDesc : public UILayoutWindow<UISignDesc> {
public:
    UI_LAYOUT_CREATOR(UISignDesc)
    static const UILayoutMembers<UISignDesc>& layoutMembers();
    static const UILayoutButtons<UISignDesc>& layoutButtons();

    UI_BUTTON_HANDLER(UISignDescCloseBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUISignDescCloseBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUISignDescCloseBtn;
};

UI_LAYOUT_LOADER(UISignDesc, engine::LayerLoader)
