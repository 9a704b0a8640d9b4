/*
 * Declares a window that owns its nodes and its logic, while the logic only points back at the
 * window. The static tables tell the layout loader which member or handler belongs to which name.
 * Once the members are filled, initLogic creates the logic, which works on the window through the
 * three getters.
 */
#pragma once
// The register window: shows the account and password the register service
// handed out (the password kept hidden) and logs in with them. Its small
// logic answers the own-account events.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/scene/login/UIRegisterLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// The base receives this class as its template argument along with the logic type, so both tables
// are static functions that need no window to be read.
class UIRegister : public UILayoutWindow<UIRegister, UIRegisterLogic> {
public:
    UI_LAYOUT_CREATOR(UIRegister)
    ~UIRegister() override;
    static const UILayoutMembers<UIRegister>& layoutMembers();
    static const UILayoutButtons<UIRegister>& layoutButtons();

    // Creates and keeps the window's logic once.
    void initLogic();

    UI_BUTTON_HANDLER(UIRegisterBtn1)
    UI_BUTTON_HANDLER(UIRegisterBtn2)
    UI_BUTTON_HANDLER(UIRegisterBtn3)

    CustomEditBox* getAccountBox() const { return m_pAccountBox.get(); }
    // Returns a borrowed pointer that is null while no box is bound, so callers test it first.
    CustomEditBox* getPasswordBox() const { return m_pPasswordBox.get(); }
    engine::LabelTTF* getPasswordCaption() const { return m_pPasswordCaption.get(); }

private:
    // The counted references keep the bound nodes alive even if one is taken out of its parent.
    engine::RefPtr<engine::Sprite> m_pLogo02;
    engine::RefPtr<engine::LabelTTF> m_pClientVersionLabelName;
    engine::RefPtr<engine::LabelTTF> m_pClientVersionLabel;
    engine::RefPtr<engine::LabelTTF> m_pResourceVersionLabelName;
    engine::RefPtr<engine::LabelTTF> m_pResourceVersionLabel;
    engine::RefPtr<engine::ControlButton> m_pBtn1;
    engine::RefPtr<engine::ControlButton> m_pBtn2;
    engine::RefPtr<CustomEditBox> m_pAccountBox;
    engine::RefPtr<CustomEditBox> m_pPasswordBox;
    engine::RefPtr<CCSpriteButton> m_pBtn3;
    engine::RefPtr<engine::Node> m_pLocalLayer;
    engine::RefPtr<engine::LabelTTF> m_pAccountCaption;
    engine::RefPtr<engine::LabelTTF> m_pPasswordCaption;
    engine::RefPtr<engine::Node> m_pTop;
    engine::RefPtr<engine::Node> m_pFloor;
};
UI_LAYOUT_LOADER(UIRegister, engine::LayerLoader)
