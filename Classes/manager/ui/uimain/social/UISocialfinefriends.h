#pragma once
// The notice of a player who added the own player as a friend: the
// player's head, name, level and job, and buttons to look at the player,
// befriend them back or close the notice. Each notice acts on its own
// player.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UISocialLogic;

class UISocialfinefriends : public UILayoutWindow<UISocialfinefriends, UISocialLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UISocialfinefriends.ccbi";
    UI_LAYOUT_CREATOR(UISocialfinefriends)
    static const UILayoutMembers<UISocialfinefriends>& layoutMembers();
    static const UILayoutButtons<UISocialfinefriends>& layoutButtons();

    void setUISocialLogic(UISocialLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    // The player the notice is about.
    void setRoleId(int roleId) { m_nRoleId = roleId; }
    int getRoleId() const { return m_nRoleId; }

    UI_BUTTON_HANDLER(SocialFineFriendsLookUpBtn)
    UI_BUTTON_HANDLER(SocialFineFriendsAddAllBtn)
    UI_BUTTON_HANDLER(SocialFineFriendsCloseBtn)
    void onClickButtonCallBack_UISfPlayerBtn01(engine::Ref*, engine::ControlEvent) {}

    CCSpriteButton* getLookUpBtn() const { return m_pLookUp.get(); }
    CCSpriteButton* getAddBtn() const { return m_pAdd.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pClose.get(); }
    engine::Sprite* getIcon() const { return m_pIcon.get(); }
    engine::LabelTTF* getName() const { return m_pName.get(); }
    engine::LabelTTF* getLevel() const { return m_pLevel.get(); }
    engine::LabelTTF* getJob() const { return m_pJob.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pLookUp;
    engine::RefPtr<CCSpriteButton> m_pAdd;
    engine::RefPtr<CCSpriteButton> m_pClose;
    engine::RefPtr<CCSpriteButton> m_pPlayerBtn;
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pLevel;
    engine::RefPtr<engine::LabelTTF> m_pJob;
    int m_nRoleId = 0;
};

UI_LAYOUT_LOADER(UISocialfinefriends, engine::LayerLoader)
