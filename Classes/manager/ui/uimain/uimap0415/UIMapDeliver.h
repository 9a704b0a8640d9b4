/*
 * Declares a popup whose line presses go to the map controller instead of straight to its own
 * buttons. Until setLogic has supplied the controller, line presses have no effect. selectLine
 * repaints the buttons and remembers the highlighted one, which getSelected then answers.
 */
#pragma once
// The paid line popup: a line choice with the paid jump or the walk there.
// Only the controller's JumpFromJiaYuancheng opens it.
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/uimap0415/MapLineButtons.h"

class UIMapDeliver : public UILayoutWindow<UIMapDeliver, UIMapLogic> {
public:
    UI_LAYOUT_CREATOR(UIMapDeliver)
    ~UIMapDeliver() override;
    static const UILayoutMembers<UIMapDeliver>& layoutMembers();
    static const UILayoutButtons<UIMapDeliver>& layoutButtons();
    // One instance exists per line, so each row of the button table can point at a handler that
    // knows its line without examining the sender.
    template <int Line> void onClickLine(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
        if (m_pLogic)
            m_pLogic->setLine(Line);
    }
    UI_BUTTON_HANDLER(MapDeliverCloseBtn)
    UI_BUTTON_HANDLER(MapDeliverPayBtn)
    UI_BUTTON_HANDLER(MapDeliverOnfootBtn)
    void setLogic(UIMapLogic* logic) { m_pLogic = logic; }

    // Selects a line on the popup's own buttons.
    void selectLine(int line);
    engine::LabelTTF* getCost() const { return m_pMapDeliverCost.get(); }
    CCSpriteButton* getPayButton() const { return m_pMapDeliverPayBtn.get(); }
    CCSpriteButton* getSelected() const { return m_pSelected; }
    CCSpriteButton* getLineButton(int line) const {
        return line >= 1 && line <= kMapLines ? m_arrLines[line - 1].get() : nullptr;
    }

private:
    MapLineButtons m_arrLines;
    engine::RefPtr<engine::LabelTTF> m_pMapDeliverCountdown;
    engine::RefPtr<engine::LabelTTF> m_pMapDeliverCost;
    engine::RefPtr<CCSpriteButton> m_pMapDeliverCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pMapDeliverPayBtn;
    engine::RefPtr<CCSpriteButton> m_pMapDeliverOnfootBtn;
    // Not retained: it points at a button that m_arrLines holds, and is null before the first
    // selection and after one that found no button.
    CCSpriteButton* m_pSelected = nullptr;
};
UI_LAYOUT_LOADER(UIMapDeliver, engine::LayerLoader)
