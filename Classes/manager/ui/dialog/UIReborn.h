/*
 * Gives the logic one way to address either body of the dialog: it passes a body number and gets
 * back that body's node, icon, labels or revive button. The getters lend pointers that the
 * dialog's own references keep alive, so a caller that stores one must not outlast the dialog.
 * Presses travel the other way, through the handlers declared here to the logic.
 */
#pragma once
// The revival dialog: revive on the spot or go home before the countdown
// ends. The layout has two bodies (ordinary scenes, and two special scenes);
// exactly one is shown. The dialog makes and holds its logic.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A declaration is enough here; the source file includes the full class because it calls the
// logic.
class UIRebornLogic;

class UIReborn : public UILayoutWindow<UIReborn, UIRebornLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Reborn/UIReborn.ccbi";
    UI_LAYOUT_CREATOR(UIReborn)
    ~UIReborn() override;
    static const UILayoutMembers<UIReborn>& layoutMembers();
    static const UILayoutButtons<UIReborn>& layoutButtons();

    // Makes the logic once and holds it.
    void initLogic();

    // The name given here becomes the end of the handler's name, so it must match the definition
    // and the button table.
    UI_BUTTON_HANDLER(RebornCloseBtn)
    UI_BUTTON_HANDLER(Node01ui_death_revival_0)
    UI_BUTTON_HANDLER(Node01ui_death_revival_1)
    UI_BUTTON_HANDLER(Node01ui_death_revival_2)
    UI_BUTTON_HANDLER(Node02ui_death_revival_0)
    UI_BUTTON_HANDLER(Node02ui_death_revival_2)

    engine::Node* getBody(int body) const {
        // Body 1 is the first; any other number, 0 included, gives the second, with no range
        // check.
        return body == 1 ? m_pUIRebornNode01.get() : m_pUIRebornNode02.get();
    }
    engine::Sprite* getIcon(int body) const {
        return body == 1 ? m_pUIRebornNode01uideath_icon.get() : m_pUIRebornNode02uideath_icon.get();
    }
    engine::LabelTTF* getItemNumLabel(int body) const {
        return body == 1 ? m_pUIRebornNode01RebornItemNumLabel.get()
                         : m_pUIRebornNode02RebornItemNumLabel.get();
    }
    engine::LabelTTF* getCountLabel(int body) const {
        return body == 1 ? m_pUIRebornNode01RebornCountLabel.get() : m_pUIRebornNode02RebornCountLabel.get();
    }
    // The revive-on-the-spot button of the body.
    CCSpriteButton* getReviveButton(int body) const {
        // Choice 0 is the revive button in both bodies: body 2 gives Node02ui_death_revival_0.
        return body == 1 ? m_pNode01ui_death_revival_0.get() : m_pNode02ui_death_revival_0.get();
    }

private:
    // These references are empty until the layout is bound, so the getters can return null before
    // then.
    engine::RefPtr<engine::Node> m_pUIRebornNode01;
    engine::RefPtr<engine::Sprite> m_pUIRebornNode01uideath_icon;
    engine::RefPtr<engine::LabelTTF> m_pUIRebornNode01RebornItemNumLabel;
    engine::RefPtr<engine::LabelTTF> m_pUIRebornNode01RebornCountLabel;
    engine::RefPtr<CCSpriteButton> m_pNode01ui_death_revival_0;
    engine::RefPtr<CCSpriteButton> m_pNode01ui_death_revival_1;
    engine::RefPtr<CCSpriteButton> m_pNode01ui_death_revival_2;
    engine::RefPtr<engine::Node> m_pUIRebornNode02;
    engine::RefPtr<engine::Sprite> m_pUIRebornNode02uideath_icon;
    engine::RefPtr<engine::LabelTTF> m_pUIRebornNode02RebornItemNumLabel;
    engine::RefPtr<engine::LabelTTF> m_pUIRebornNode02RebornCountLabel;
    // The second body has choices 0 and 2 but no 1, so code that handles both bodies cannot count
    // on a middle button.
    engine::RefPtr<CCSpriteButton> m_pNode02ui_death_revival_0;
    engine::RefPtr<CCSpriteButton> m_pNode02ui_death_revival_2;
    engine::RefPtr<CCSpriteButton> m_pRebornCloseBtn;
};

UI_LAYOUT_LOADER(UIReborn, engine::LayerLoader)
