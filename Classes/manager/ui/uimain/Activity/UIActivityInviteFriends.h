/*
 * Declares the invite window, the row it repeats for each goal and the list's content layout. The
 * window holds the logic, the logic holds the rows, and each row points back to the logic so that
 * its buttons can reach it. The logic fills a row through the row's getters, which return null for
 * a control that was not bound.
 */
#pragma once
// The invite-friends window: a scrolling list of invitation goals, the first
// with an invite button. The window makes its logic once and holds it.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// Used here only as a pointer and as a template argument, so the full type is left to the source
// files.
class UIActivityInviteFriendsLogic;

// Unlike windows that are handed a controller from outside, this one creates its own, so initLogic
// has to run before the close button has anything to call.
class UIActivityInviteFriends : public UILayoutWindow<UIActivityInviteFriends, UIActivityInviteFriendsLogic> {
public:
    UI_LAYOUT_CREATOR(UIActivityInviteFriends)
    static const UILayoutMembers<UIActivityInviteFriends>& layoutMembers();
    static const UILayoutButtons<UIActivityInviteFriends>& layoutButtons();

    // Makes the window's logic when it has none.
    void initLogic();

    UI_BUTTON_HANDLER(UIActivityInviteFriendsCloseBtn)

    engine::ControlButton* getCloseBtn() const { return m_pUIActivityInviteFriendsCloseBtn.get(); }
    // Null until the layout is bound; the logic checks both this and its container before it
    // touches the list.
    CustomScrollView* getScrollView() const { return m_pUIInviteFriendsScrollView01.get(); }

private:
    // Typed as the general control button, while the row's buttons are CCSpriteButton, so the two
    // getters are not interchangeable.
    engine::RefPtr<engine::ControlButton> m_pUIActivityInviteFriendsCloseBtn;
    engine::RefPtr<CustomScrollView> m_pUIInviteFriendsScrollView01;
};

// One invitation goal: icon, text, progress, reward, the goal-reached mark,
// the claim and (first row only) the invite button. Its buttons' selectors
// are the share row's.
class UIInviteFriendsList : public UILayoutWindow<UIInviteFriendsList, UIActivityInviteFriendsLogic> {
public:
    UI_LAYOUT_CREATOR(UIInviteFriendsList)
    static const UILayoutMembers<UIInviteFriendsList>& layoutMembers();
    static const UILayoutButtons<UIInviteFriendsList>& layoutButtons();

    // Stores the pointer without holdLogic. The logic already holds its rows, so a row that held
    // the logic in turn would keep both alive forever.
    void setUIActivityInviteFriendsLogic(UIActivityInviteFriendsLogic* logic) { m_pLogic = logic; }
    // The tag must be the index of the record shown in this row, because the claim handler looks
    // the record up by it.
    void setButtonsTag(int tag);

    UI_BUTTON_HANDLER(UIInviteFriendsListBtn1)
    UI_BUTTON_HANDLER(UIInviteFriendsListBtn2)

    engine::Sprite* getIcon() const { return m_pUIInviteFriendsListItem01.get(); }
    // The first button claims the goal's reward and the second sends the invitation report; the
    // numbers in their names are the only hint of this in the layout.
    CCSpriteButton* getClaimBtn() const { return m_pUIInviteFriendsListBtn1.get(); }
    CCSpriteButton* getInviteBtn() const { return m_pUIInviteFriendsListBtn2.get(); }
    engine::LabelTTF* getText() const { return m_pUIInviteFriendsListTxt01.get(); }
    engine::LabelTTF* getProgress() const { return m_pUIInviteFriendsListTxt02.get(); }
    // Shown once progress is equal to or above the target, whether or not the reward can be
    // claimed.
    engine::Sprite* getReachedMark() const { return m_pUIInviteFriendsListTips01.get(); }
    engine::LabelTTF* getReward() const { return m_pUIInviteFriendsListTxt03.get(); }

private:
    // Bound but without a getter, so the logic leaves it as the layout drew it.
    engine::RefPtr<engine::Sprite> m_pUIShareActivityListBar01;
    engine::RefPtr<engine::Sprite> m_pUIInviteFriendsListItem01;
    engine::RefPtr<CCSpriteButton> m_pUIInviteFriendsListBtn1;
    engine::RefPtr<CCSpriteButton> m_pUIInviteFriendsListBtn2;
    engine::RefPtr<engine::LabelTTF> m_pUIInviteFriendsListTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIInviteFriendsListTxt02;
    engine::RefPtr<engine::Sprite> m_pUIInviteFriendsListTips01;
    engine::RefPtr<engine::LabelTTF> m_pUIInviteFriendsListTxt03;
};

// The invite list's content layout; it binds nothing.
class UIInviteFriendsScrollView01 : public UILayoutWindow<UIInviteFriendsScrollView01> {
public:
    // The base gets no controller type here, since this layout has no buttons to forward.
    UI_LAYOUT_CREATOR(UIInviteFriendsScrollView01)
    static const UILayoutMembers<UIInviteFriendsScrollView01>& layoutMembers();
    static const UILayoutButtons<UIInviteFriendsScrollView01>& layoutButtons();
};

UI_LAYOUT_LOADER(UIActivityInviteFriends, engine::LayerLoader)
UI_LAYOUT_LOADER(UIInviteFriendsList, engine::LayerLoader)
UI_LAYOUT_LOADER(UIInviteFriendsScrollView01, engine::LayerLoader)
