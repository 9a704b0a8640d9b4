#pragma once
// The result popup of an attribute re-roll: the lines before and after the
// draw side by side, with take, keep and close. Made per use by its opener
// and gone after any of its buttons.
#include <array>
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIEquipStrengthNewLogic;

class UIEquipStrengthPopup1 : public UILayoutWindow<UIEquipStrengthPopup1>,
                              public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/EquipStrength/UIEquipStrengthPopup1.ccbi";
    static constexpr int kLabels = 32;
    static constexpr int kEntries = 4;

    // Where one attribute entry goes: the suffixes of its four labels.
    struct Placement {
        const char* name;
        const char* value;
        const char* companion;
        const char* third;
    };
    // Entry 0-3 of the lines before (after: false) or after the draw; null
    // outside.
    static const Placement* placement(bool after, int entry);

    UI_LAYOUT_CREATOR(UIEquipStrengthPopup1)
    static const UILayoutMembers<UIEquipStrengthPopup1>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthPopup1>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setUIEquipStrengLogic(UIEquipStrengthNewLogic* logic) { m_pEquipStrengLogic = logic; }

    UI_BUTTON_HANDLER(EquipStrengthPopupCloseBtn)
    UI_BUTTON_HANDLER(EquipStrengthPopupBtn1)
    UI_BUTTON_HANDLER(EquipStrengthPopupBtn2)

    // Loads the popup into `parent` at `zOrder`, shown, taking touches and
    // anchored at its centre (the caller places it); null, logged, when its
    // layout does not load.
    static UIEquipStrengthPopup1* openOver(engine::Node* parent, int zOrder);
    // Hides every attribute line of both sides.
    void hideLines();

    engine::LabelTTF* getName() const { return m_pEquipStrengthPopupName.get(); }
    // The label EquipStrengthPopupLabel + suffix; null for an unknown suffix.
    engine::LabelTTF* getLabel(const std::string& suffix) const;

private:
    void close();

    engine::RefPtr<engine::LabelTTF> m_pEquipStrengthPopupName;
    engine::RefPtr<engine::ControlButton> m_pEquipStrengthPopupCloseBtn;
    engine::RefPtr<engine::ControlButton> m_pEquipStrengthPopupBtn1;
    engine::RefPtr<engine::ControlButton> m_pEquipStrengthPopupBtn2;
    // In binding order (the suffix list of the source file).
    std::array<engine::RefPtr<engine::LabelTTF>, kLabels> m_arrLabels;
    UIEquipStrengthNewLogic* m_pEquipStrengLogic = nullptr;
};
UI_LAYOUT_LOADER(UIEquipStrengthPopup1, engine::LayerLoader)
