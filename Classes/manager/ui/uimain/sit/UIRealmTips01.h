#pragma once
// The meditation panel on the main screen: the gains and the time of a
// meditation alone or in pairs, the buttons that end it and the partner
// search. It makes and holds the meditation logic.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UISitLogic;

class UIRealmTips01 : public UILayoutWindow<UIRealmTips01, UISitLogic> {
public:
    UI_LAYOUT_CREATOR(UIRealmTips01)
    ~UIRealmTips01() override;
    static const UILayoutMembers<UIRealmTips01>& layoutMembers();
    static const UILayoutButtons<UIRealmTips01>& layoutButtons();

    // Makes the meditation logic once and holds it.
    void initLogic();

    UI_BUTTON_HANDLER(UIRTBtn01)
    UI_BUTTON_HANDLER(UIRTBtn02)
    UI_BUTTON_HANDLER(UIRTBtn03)

    engine::Node* getAloneGroup() const { return m_pUIRTNode01.get(); }
    engine::Node* getPairedGroup() const { return m_pUIRTNode02.get(); }
    // UIRTNum01 to UIRTNum06 by number; null for another number.
    engine::LabelTTF* getNumber(int number) const;
    engine::LabelTTF* getPartnerLabel() const { return m_pUIRTPlayersID.get(); }

private:
    engine::RefPtr<engine::Node> m_pUIRTNode01;
    engine::RefPtr<engine::Node> m_pUIRTNode02;
    std::array<engine::RefPtr<engine::LabelTTF>, 6> m_pUIRTNum;
    engine::RefPtr<engine::LabelTTF> m_pUIRTPlayersID;
    engine::RefPtr<CCSpriteButton> m_pUIRTBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIRTBtn02;
    engine::RefPtr<CCSpriteButton> m_pUIRTBtn03;
};

UI_LAYOUT_LOADER(UIRealmTips01, engine::LayerLoader)
