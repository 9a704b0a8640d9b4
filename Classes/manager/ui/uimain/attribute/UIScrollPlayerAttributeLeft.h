/*
 * Declares three strips that share one base, which gives them the same way to receive the logic.
 * Handlers are declared from the selector lists, while the button members are written out by hand.
 * The two must agree, because the tables in the .cpp form each member's name from a list entry.
 */
#pragma once
// The left tab strips of the character window: the containers of its three
// scroll views. Only the first carries tabs the window uses; each forwards
// its pressed tab to the logic.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeNodes.h"

// Keeps its logic while it is set.
template <class W> class UIPlayerAttributeStrip : public UILayoutWindow<W, UIPlayerAttributeLogic> {
public:
    // The explicit this-> is needed because the base class depends on W; without it the compiler
    // would not look for holdLogic there.
    void setLogic(UIPlayerAttributeLogic* logic) { this->holdLogic(logic); }
};

class UIScrollPlayerAttributeLeft : public UIPlayerAttributeStrip<UIScrollPlayerAttributeLeft> {
public:
    UI_LAYOUT_CREATOR(UIScrollPlayerAttributeLeft)
    static const UILayoutMembers<UIScrollPlayerAttributeLeft>& layoutMembers();
    static const UILayoutButtons<UIScrollPlayerAttributeLeft>& layoutButtons();

    // Declares one press handler for each list entry; the .cpp defines them from the same list.
    PA_LEFT_SELECTORS(PA_HANDLER)

    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_1;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_2;
    // Does not follow the naming of its neighbours, but the name must stay as it is, since it also
    // serves as the lookup name in the layout.
    engine::RefPtr<CCSpriteButton> m_pPlayerAttributeRightBtn2;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_4;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_5;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_6;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_fb;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_lianti_xhsy;
};
UI_LAYOUT_LOADER(UIScrollPlayerAttributeLeft, engine::LayerLoader)

class UIScrollPlayerAttributeLeft02 : public UIPlayerAttributeStrip<UIScrollPlayerAttributeLeft02> {
public:
    UI_LAYOUT_CREATOR(UIScrollPlayerAttributeLeft02)
    static const UILayoutMembers<UIScrollPlayerAttributeLeft02>& layoutMembers();
    // Both tables are empty for this strip, so it declares no handlers and no button members.
    static const UILayoutButtons<UIScrollPlayerAttributeLeft02>& layoutButtons();
};
UI_LAYOUT_LOADER(UIScrollPlayerAttributeLeft02, engine::LayerLoader)

class UIScrollPlayerAttributeLeft03 : public UIPlayerAttributeStrip<UIScrollPlayerAttributeLeft03> {
public:
    UI_LAYOUT_CREATOR(UIScrollPlayerAttributeLeft03)
    static const UILayoutMembers<UIScrollPlayerAttributeLeft03>& layoutMembers();
    static const UILayoutButtons<UIScrollPlayerAttributeLeft03>& layoutButtons();

    // A new entry in this list also needs an m_p member below, or the member table in the .cpp
    // will not compile.
    PA_LEFT03_SELECTORS(PA_HANDLER)

    engine::RefPtr<CCSpriteButton> m_pUIAttribute_shenqi_1;
    engine::RefPtr<CCSpriteButton> m_pUIAttribute_shenqi_2;
};
UI_LAYOUT_LOADER(UIScrollPlayerAttributeLeft03, engine::LayerLoader)
