#pragma once
// The login gift board's controller: the flips counter and markers, the
// flip requests, and the cards turned face up as the server names their
// gifts (chosen gifts lit on their own cards, revealed ones greyed on the
// lowest free cards).
#include <set>
#include <vector>

#include "Packets/Activity/LoginGiftMessages.h"
#include "common/Event/EventDefine.h"
#include "engine/base/Colour.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIActivityLogin;
class UIItemActionClick;
class fanpai;
namespace engine {
class ControlButton;
}

class UIActivityLoginLogic : public UIBaseLogic {
public:
    static constexpr engine::Colour3B kGold{246, 220, 154};
    static constexpr engine::Colour3B kGreen{0, 221, 36};
    static constexpr int kFirstZ = 100;

    // A new logic (auto-released) of the board, listening to the flip answers.
    static UIActivityLoginLogic* createLogic(UIActivityLogin* window);
    bool init() { return true; }
    void setUIActivityLogin(UIActivityLogin* window);

    // Runs the event handler with the HUD's copy of the opening event.
    void initData(Events::EventInfo& info);
    int onEvent(Events::EventInfo& info);
    void refurbishView(int loginCount, int flipsLeft);
    void setSelectGift(const Packets::CLoginGiftList::CLoginGift& gift);
    void getGift(int position);
    void onClickButtonCallBack_fanpaiBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityLoginCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // The extra gifts' operations; nothing on the board reaches them.
    void setExtraGift(const Packets::CExtraGiftList::CExtraGift& extra, UIItemActionClick* slot,
                      engine::ControlButton* button);
    void setExtraGiftGet(int index);
    void onClickButtonCallBack_UIALBtn01(engine::Ref* sender, engine::ControlEvent event);

    int getChosenCount() const { return m_nChosenCount; }
    int getZCounter() const { return m_nZCounter; }
    const std::set<int>& getFreePositions() const { return m_setFreePositions; }

private:
    void showCounter(int flipsLeft, int shown);

    UIActivityLogin* m_pWindow = nullptr; // the window holds this logic
    int m_nChosenCount = 0;
    std::set<int> m_setFreePositions;
    std::vector<fanpai*> m_vecCards; // held by the window
    int m_nZCounter = kFirstZ;
};
