/*
 * Declares the popup as a layout window paired with EntranceLogic. The static tables describe its
 * buttons to the layout loader, the handlers receive their clicks, and the getters lend out the
 * buttons without giving up the references held in the fields.
 */
#pragma once
// The social entrance popup of the HUD's social button: the contact lists,
// the team window and the couple window, and a close button.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class EntranceLogic;

class UISocialEntrance : public UILayoutWindow<UISocialEntrance, EntranceLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UISocialEntrance.ccbi";
    UI_LAYOUT_CREATOR(UISocialEntrance)
    static const UILayoutMembers<UISocialEntrance>& layoutMembers();
    static const UILayoutButtons<UISocialEntrance>& layoutButtons();

    // A null argument is ignored, so a logic that is already set cannot be cleared through this
    // call.
    void setEntranceLogic(EntranceLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(SocialEntranceCloseBtn)
    UI_BUTTON_HANDLER(SocialEntranceBtn1)
    UI_BUTTON_HANDLER(SocialEntranceBtn2)
    UI_BUTTON_HANDLER(SocialEntranceBtn4)

    CCSpriteButton* getCloseBtn() const { return m_pClose.get(); }
    // The layout names are only numbered; these getters tell which is which: 1 social, 2 team, 4
    // marriage.
    CCSpriteButton* getSocialBtn() const { return m_pBtn1.get(); }
    CCSpriteButton* getTeamBtn() const { return m_pBtn2.get(); }
    CCSpriteButton* getMarriageBtn() const { return m_pBtn4.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pClose;
    engine::RefPtr<CCSpriteButton> m_pBtn1;
    engine::RefPtr<CCSpriteButton> m_pBtn2;
    engine::RefPtr<CCSpriteButton> m_pBtn4;
};

UI_LAYOUT_LOADER(UISocialEntrance, engine::LayerLoader)
