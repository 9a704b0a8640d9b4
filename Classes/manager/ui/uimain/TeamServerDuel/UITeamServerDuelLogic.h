#pragma once
// The duel window's controller: the own figure and numbers, the opponents
// three to a page, the rank digits, the purchase popup, the challenge and the
// information page. Made by the duel window, which holds it.
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Sprite;
}
class MyPlayer;
class TeamServerDuelData;
class UITeamServerDuel;
class UITeamServerDuelAdd;
class UITeamServerDuelProfile;

class UITeamServerDuelLogic : public UIBaseLogic {
public:
    static constexpr int kPerPage = 3;
    // Auto-released; null without a window.
    static UITeamServerDuelLogic* createLogic(UITeamServerDuel* window);
    ~UITeamServerDuelLogic() override;

    // The own part, then asks the server for the duel state.
    void sendShowUI();
    // The own figure, name and divine power (only while the window exists).
    void initUI();
    // Fills the window from the duel state and shows it.
    void ShowUI(TeamServerDuelData* data);
    // After a purchase reply: the new price and challenge count.
    void refreshUITeamServerDuelAdd(int challenges, int price);
    // The check frames and the price in the popup; the add button is enabled
    // only for a price above 0.
    void refreshTeamServerDuelAdd();
    // Draws the rank's digits centred on the sprite's origin.
    static void setRanking(engine::Sprite* sprite, int rank);
    // (opponent count - 1) / 3 + 1, truncating toward zero: 1 for none.
    static int pageCount(int opponents) { return (opponents - 1) / kPerPage + 1; }

    UITeamServerDuel* getWindow() const { return m_pWindow; }
    UITeamServerDuelAdd* getAddPopup() const { return m_pAddPopup; }
    UITeamServerDuelProfile* getProfile() const { return m_pProfile; }
    int getPrice() const { return m_nPrice; }

    void onClickButtonCallBack_TeamServerDuelCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelBottomBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelAddBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelLeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelRightBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelPlayerBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelAddCheckBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelAddSureBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelAddCancelBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UITeamServerDuelProfile(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TeamServerDuelBarBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    void fillOpponents(TeamServerDuelData* data);
    void close();

    // The window holds this controller, so these are plain pointers: the
    // popups are the window's children and go with it.
    UITeamServerDuel* m_pWindow = nullptr;
    UITeamServerDuelAdd* m_pAddPopup = nullptr;
    UITeamServerDuelProfile* m_pProfile = nullptr;
    engine::RefPtr<MyPlayer> m_pOwnFigure;
    int m_nPrice = 0;
};
