#pragma once
// Lays out the sign-in calendar from the server's list (the day grid, seven
// days a row, the signed-day count and the four cumulative rewards) and sends
// the calendar's requests. The server decides everything: a request changes
// nothing here but the make-up button, disabled until a list finds a missed
// day again.
#include <array>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace Packets {
class GCSignList;
} // namespace Packets
class UISign;
class UISignBar;

class UISignLogic : public UIBaseLogic {
public:
    // A new logic (auto-released) of the calendar, with an empty cell pool.
    static UISignLogic* createLogic(UISign* window);
    bool init() { return true; }

    void RefreshUI(Packets::GCSignList* message);

    void onClickButtonCallBack_UISignBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISignBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISignDescBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISignCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISignScroll2Node1Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISignScroll2Node2Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISignScroll2Node3Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISignScroll2Node4Btn(engine::Ref* sender, engine::ControlEvent event);
    // A day's item pressed: the user object holds its goods id.
    void onClickCallBack_UIItemAction_Skill(engine::Ref* userObject);

    UISign* getWindow() const { return m_pWindow; }
    const std::vector<engine::RefPtr<UISignBar>>& getCells() const { return m_vecCells; }
    int getFirstMissedDay() const { return m_nFirstMissedDay; }
    int getRequiredDays(int k) const { return m_arrRequiredDays[k - 1]; }

private:
    void layOutDays(Packets::GCSignList& message, int& signedCount);
    void layOutTotals(Packets::GCSignList& message, int signedCount);
    void claimTotal(int k);

    UISign* m_pWindow = nullptr; // the window holds this logic
    std::vector<engine::RefPtr<UISignBar>> m_vecCells;
    std::array<int, 4> m_arrRequiredDays{};
    int m_nFirstMissedDay = 0;
};
