#pragma once
// Fills the invite-friends window from the invite records in the client
// state, reports an invitation and claims one goal's reward at a time.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class InviteData;
class UIActivityInviteFriends;
class UIInviteFriendsList;

class UIActivityInviteFriendsLogic : public UIBaseLogic {
public:
    static constexpr int kFirstRows = 6;
    static constexpr int kRowHeight = 108;
    static constexpr int kViewHeight = 432;

    // A new logic (auto-released) with the window's first rows built.
    static UIActivityInviteFriendsLogic* createLogic(UIActivityInviteFriends* window);
    bool init() { return true; }

    void refreshUI();
    void setItem(int index, UIInviteFriendsList* row, const InviteData& record);
    void refreshInviteReward(bool success);
    // Reports an invitation.
    void shareSccess();

    void onClickButtonCallBack_UIActivityInviteFriendsCloseBtn(engine::Ref* sender,
                                                               engine::ControlEvent event);
    void onClickButtonCallBack_UIInviteFriendsListBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIInviteFriendsListBtn2(engine::Ref* sender, engine::ControlEvent event);

    UIActivityInviteFriends* getWindow() const { return m_pWindow; }
    const std::vector<engine::RefPtr<UIInviteFriendsList>>& getRows() const { return m_vecRows; }
    int getRememberedRow() const { return m_nRow; }

private:
    UIInviteFriendsList* loadRow(int tag);

    UIActivityInviteFriends* m_pWindow = nullptr; // the window holds this logic
    std::vector<engine::RefPtr<UIInviteFriendsList>> m_vecRows;
    int m_nRow = 0;
};
