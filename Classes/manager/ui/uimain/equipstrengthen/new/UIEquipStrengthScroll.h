/*
 * Declares a list row that is loaded from a layout file, exposes its nodes for the list owner to
 * fill, and forwards its press to the controller held by UIEquipStrengthNewLogicHolder. The
 * controller has to be set on a row before its button has an effect. Nodes are reached through
 * getters here, and the row stores no copy of the goods it shows.
 */
#pragma once
// One row of the forge's equipment list: the button (its tag is the row
// index), the item slot, the name, the hidden flag, the worn-position label
// and the selection mark.
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"

class UIEquipStrengthScroll : public UILayoutWindow<UIEquipStrengthScroll>,
                              public engine::NodeLoaderListener,
                              public UIEquipStrengthNewLogicHolder {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/EquipStrength/UIEquipStrengthScroll.ccbi";

    // The creator, the two tables and the loader macro after the class belong together: a new node
    // needs a member and a row in layoutMembers, a new button also a handler and a row in
    // layoutButtons.
    UI_LAYOUT_CREATOR(UIEquipStrengthScroll)
    static const UILayoutMembers<UIEquipStrengthScroll>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthScroll>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    UI_BUTTON_HANDLER(EquipStrengthScrollBtn)

    engine::ControlButton* getBtn() const { return m_pEquipStrengthScrollBtn.get(); }
    // The getters lend raw pointers: the row keeps its reference, and a node that was not bound
    // comes back as null.
    UIItemAction* getIcon() const { return m_pEquipStrengthScrollIcon.get(); }
    engine::LabelTTF* getName() const { return m_pEquipStrengthScrollName.get(); }
    engine::LabelTTF* getFlag() const { return m_pEquipStrengthScrollFlag.get(); }
    engine::LabelTTF* getPosition() const { return m_pEquipStrengthScrollPosition.get(); }
    engine::Scale9Sprite* getSelect() const { return m_pEquipStrengthScrollSelect.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pEquipStrengthScrollBtn;
    engine::RefPtr<UIItemAction> m_pEquipStrengthScrollIcon;
    engine::RefPtr<engine::LabelTTF> m_pEquipStrengthScrollName;
    engine::RefPtr<engine::LabelTTF> m_pEquipStrengthScrollFlag;
    engine::RefPtr<engine::LabelTTF> m_pEquipStrengthScrollPosition;
    engine::RefPtr<engine::Scale9Sprite> m_pEquipStrengthScrollSelect;
};
UI_LAYOUT_LOADER(UIEquipStrengthScroll, engine::LayerLoader)
