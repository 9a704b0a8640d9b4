/*
 * Declares a page that holds bound nodes and a pointer to the logic, with no state of its own
 * beyond them; its members and press handlers are generated from the UIARTIFACTCK lists.
 */
#pragma once
// The artifact window's attribute sub-page: two sets of six values.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Artifact/UIArtifactNodes.h"

class UIArtifactLogic;

class UIArtifactCK : public UILayoutWindow<UIArtifactCK, UIArtifactLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Artifact/UIArtifactCK.ccbi";

    UI_LAYOUT_CREATOR(UIArtifactCK)
    static const UILayoutMembers<UIArtifactCK>& layoutMembers();
    static const UILayoutButtons<UIArtifactCK>& layoutButtons();

    // A null logic is ignored.
    void setUIArtifactLogic(UIArtifactLogic* logic);
    // UIArtifactLogic::releaseUI calls this, because the setter ignores null and so cannot clear
    // the pointer.
    void detachLogic() { m_pLogic = nullptr; }

#define UIARTIFACTCK_HANDLER(Name, Selector) UI_BUTTON_HANDLER(Name)
    UIARTIFACTCK_SELECTORS(UIARTIFACTCK_HANDLER)
#undef UIARTIFACTCK_HANDLER

    UIARTIFACTCK_MEMBERS(UIARTIFACT_SLOT_B, UIARTIFACT_SLOT_L)
};
UI_LAYOUT_LOADER(UIArtifactCK, engine::LayerLoader)
