#pragma once
// The gift-code window: an edit box and a redeem button. The code goes to the
// server as typed; the window then goes, and the next opening starts empty.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIActivityCDKey : public UILayoutWindow<UIActivityCDKey>,
                        public engine::NodeLoaderListener,
                        public engine::EditBoxDelegate {
public:
    static constexpr int kCodeLength = 64;

    UI_LAYOUT_CREATOR(UIActivityCDKey)
    static const UILayoutMembers<UIActivityCDKey>& layoutMembers();
    static const UILayoutButtons<UIActivityCDKey>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox*) override {}

    UI_BUTTON_HANDLER(UIActivityCDKeyCloseBtn)
    UI_BUTTON_HANDLER(UIActivityCDKeyBtn01)

    CCSpriteButton* getCloseBtn() const { return m_pUIActivityCDKeyCloseBtn.get(); }
    CCSpriteButton* getRedeemBtn() const { return m_pUIActivityCDKeyBtn01.get(); }
    CustomEditBox* getEditBox() const { return m_pUIActivityCDKeyEditBox.get(); }

private:
    // Hides the window and lets the HUD forget it.
    void leave();

    engine::RefPtr<CCSpriteButton> m_pUIActivityCDKeyCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIActivityCDKeyBtn01;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityCDKeytxt001;
    engine::RefPtr<engine::Scale9Sprite> m_pUIActivityCDKeypic;
    engine::RefPtr<CustomEditBox> m_pUIActivityCDKeyEditBox;
};

UI_LAYOUT_LOADER(UIActivityCDKey, engine::LayerLoader)
