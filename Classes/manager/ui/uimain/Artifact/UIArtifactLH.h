#pragma once
// The artifact window's feed sub-page: one skill of the treasure and the
// number of feed items to spend on it, typed or stepped with the arrows.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Artifact/UIArtifactNodes.h"

class UIArtifactLogic;

class UIArtifactLH : public UILayoutWindow<UIArtifactLH, UIArtifactLogic>,
                     public engine::NodeLoaderListener,
                     public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Artifact/UIArtifactLH.ccbi";
    static constexpr int kMaxDigits = 9;

    UI_LAYOUT_CREATOR(UIArtifactLH)
    static const UILayoutMembers<UIArtifactLH>& layoutMembers();
    static const UILayoutButtons<UIArtifactLH>& layoutButtons();

    // A null logic is ignored.
    void setUIArtifactLogic(UIArtifactLogic* logic);
    void detachLogic() { m_pLogic = nullptr; }

    // The count box reports to the page: a number box of nine digits at most,
    // "0" as its placeholder, empty.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    // The typed count goes to the logic.
    void editBoxReturn(engine::EditBox* editBox) override;

#define UIARTIFACTLH_HANDLER(Name, Selector) UI_BUTTON_HANDLER(Name)
    UIARTIFACTLH_SELECTORS(UIARTIFACTLH_HANDLER)
#undef UIARTIFACTLH_HANDLER

    UIARTIFACTLH_MEMBERS(UIARTIFACT_SLOT_B, UIARTIFACT_SLOT_S, UIARTIFACT_SLOT_L, UIARTIFACT_SLOT_I,
                         UIARTIFACT_SLOT_E)
};
UI_LAYOUT_LOADER(UIArtifactLH, engine::LayerLoader)
