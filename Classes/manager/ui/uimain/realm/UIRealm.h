#pragma once
// The realm panel of the character window (its page 1): the tier's bars, the
// six bonus lines, the meditating figure's place and the raise section. A
// pure view: the character window's logic fills it and gets its buttons.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIPlayerAttributeLogic;

// The panel's buttons; each forwards to the logic's handler of its name.
#define REALM_BUTTONS(X)                                                                                     \
    X(RealmCloseBtn)                                                                                         \
    X(RealmBtn)                                                                                              \
    X(RealmPopupBtn1)                                                                                        \
    X(RealmPopupBtn2)                                                                                        \
    X(RealmPopupBtn3)                                                                                        \
    X(RealmPopupBtn4)

class UIRealm : public UILayoutWindow<UIRealm, UIPlayerAttributeLogic> {
public:
    static constexpr int kBars = 9;
    static constexpr int kLines = 6;
    UI_LAYOUT_CREATOR(UIRealm)
    static const UILayoutMembers<UIRealm>& layoutMembers();
    static const UILayoutButtons<UIRealm>& layoutButtons();

    // Keeps a reference to the logic.
    void setLogic(UIPlayerAttributeLogic* logic);
    void setUILogic(UIBaseLogic* logic) override;

    REALM_BUTTONS(UI_BUTTON_HANDLER)

    engine::RefPtr<engine::Node> m_pUIRealmbg;
    std::array<engine::RefPtr<engine::Sprite>, kBars> m_pRealmBar;
    engine::RefPtr<engine::LabelTTF> m_pRealmName;
    engine::RefPtr<engine::Node> m_pRealmAvatar;
    std::array<engine::RefPtr<engine::Sprite>, kLines> m_pRealmLine;
    std::array<engine::RefPtr<engine::LabelTTF>, kLines> m_pRealmNum;
    engine::RefPtr<engine::Sprite> m_pRealmPopupIcon;
    engine::RefPtr<engine::LabelTTF> m_pRealmPopupLabel2;
    engine::RefPtr<engine::LabelTTF> m_pRealmPopupLabel4;
    engine::RefPtr<engine::LabelTTF> m_pRealmPopupLabel5;
    engine::RefPtr<engine::LabelTTF> m_pRealmPopupLabel6;
    engine::RefPtr<engine::LabelTTF> m_pRealmPopupLabel7;
    engine::RefPtr<engine::LabelTTF> m_pUIRealmXHNumber;
#define REALM_BUTTON_MEMBER(Name) engine::RefPtr<CCSpriteButton> m_p##Name;
    REALM_BUTTONS(REALM_BUTTON_MEMBER)
#undef REALM_BUTTON_MEMBER
};
UI_LAYOUT_LOADER(UIRealm, engine::LayerLoader)
