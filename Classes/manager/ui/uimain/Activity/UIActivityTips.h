#pragma once
// The online-reward popup: the gift's first item, the time left as six digit
// pictures counting down once a second, and the take button.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIActivityTips : public UILayoutWindow<UIActivityTips> {
public:
    static constexpr int kDigits = 6;

    UI_LAYOUT_CREATOR(UIActivityTips)
    static const UILayoutMembers<UIActivityTips>& layoutMembers();
    static const UILayoutButtons<UIActivityTips>& layoutButtons();

    // Takes the record's time and first item and (re)starts the one tick.
    void initView();
    void setTimeLabel();
    // One second off; at 0 the tick stops.
    void refreshTime(float dt);

    UI_BUTTON_HANDLER(UIActivityTipsCloseBtn)
    // Asks for the gift. The record is cleared, and the HUD's countdown
    // hidden, only once the countdown is over: a press while it runs must
    // not lose the running countdown.
    UI_BUTTON_HANDLER(UIATBtn01)

    int getSeconds() const { return m_nSeconds; }
    engine::Sprite* getDigit(int i) const { return m_arrDigits[i].get(); }
    engine::Sprite* getIcon() const { return m_pUIATItemIcon01.get(); }
    engine::LabelTTF* getName() const { return m_pUIATItemID01.get(); }
    CCSpriteButton* getTakeBtn() const { return m_pUIATBtn01.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUIActivityTipsCloseBtn.get(); }

private:
    int m_nSeconds = 0;
    engine::RefPtr<CCSpriteButton> m_pUIActivityTipsCloseBtn;
    engine::RefPtr<engine::Sprite> m_pUIATItemIcon01;
    engine::RefPtr<engine::LabelTTF> m_pUIATItemID01;
    engine::RefPtr<engine::LabelTTF> m_pUIATTxt01;
    engine::RefPtr<CCSpriteButton> m_pUIATBtn01;
    engine::RefPtr<engine::Node> m_pUIATaniNode01;
    std::array<engine::RefPtr<engine::Sprite>, kDigits> m_arrDigits;
};

UI_LAYOUT_LOADER(UIActivityTips, engine::LayerLoader)
