#pragma once
// The monthly sign-in calendar the HUD hosts: the day grid, the signed-day
// count, the cumulative-reward strip and the sign, make-up, help and close
// buttons. The window makes its logic once and holds it.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMainLogic;
class UISignLogic;

class UISign : public UILayoutWindow<UISign, UISignLogic> {
public:
    UI_LAYOUT_CREATOR(UISign)
    static const UILayoutMembers<UISign>& layoutMembers();
    static const UILayoutButtons<UISign>& layoutButtons();
    // The HUD's set-up of its hosted row.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    // Makes the calendar's logic when it has none.
    void initLogic();

    UI_BUTTON_HANDLER(UISignCloseBtn)
    UI_BUTTON_HANDLER(UISignDescBtn)
    UI_BUTTON_HANDLER(UISignBtn2)
    UI_BUTTON_HANDLER(UISignBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUISignCloseBtn.get(); }
    engine::LabelTTF* getTitle() const { return m_pUISignTitle.get(); }
    engine::LabelTTF* getDay() const { return m_pUISignDay.get(); }
    CustomScrollView* getScrollView() const { return m_pUISignScrollView.get(); }
    CCSpriteButton* getDescBtn() const { return m_pUISignDescBtn.get(); }
    CCSpriteButton* getFillBtn() const { return m_pUISignBtn2.get(); }
    CCSpriteButton* getSignBtn() const { return m_pUISignBtn.get(); }
    CustomScrollView* getScrollView2() const { return m_pUISignScrollView2.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUISignCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUISignTitle;
    engine::RefPtr<engine::LabelTTF> m_pUISignDay;
    engine::RefPtr<CustomScrollView> m_pUISignScrollView;
    engine::RefPtr<CCSpriteButton> m_pUISignDescBtn;
    engine::RefPtr<CCSpriteButton> m_pUISignBtn2;
    engine::RefPtr<CCSpriteButton> m_pUISignBtn;
    engine::RefPtr<CustomScrollView> m_pUISignScrollView2;
};

UI_LAYOUT_LOADER(UISign, engine::LayerLoader)
