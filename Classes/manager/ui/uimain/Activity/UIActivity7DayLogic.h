#pragma once
// Fills the seven-day window from the server's list: the claimed days'
// points, the bar of reached days, the ring turned to the last reached day
// and that day's rewards with its claim button; tab picks show other days.
#include <vector>

#include "Packets/Activity/SevenDayMessages.h"
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class DistortTab;
class UIActivity7Day;
class UIItemActionClick;
namespace engine {
class Sprite;
}

class UIActivity7DayLogic : public UIBaseLogic {
public:
    static constexpr int kTabSpacing = 60;

    // A new logic (auto-released) of the window, listening to the list and
    // the claim answers.
    static UIActivity7DayLogic* createLogic(UIActivity7Day* window);
    bool init() { return true; }

    // Asks for the list; makes the tab ring the first time.
    void initView();
    void setView(const Packets::CActivitySevenDayList& list);
    // Shows the rewards and claim state of day entry `index` (0-based).
    void setRward(int index);
    void rewardClickCallBack(engine::Ref* ring, void* index);
    void lookGood(engine::Ref* userObject);
    int onEvent(Events::EventInfo& info);

    void onClickButtonCallBack_UIActivity7DayCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Activity7DayBtn(engine::Ref* sender, engine::ControlEvent event);

    UIActivity7Day* getWindow() const { return m_pWindow; }
    int getSelectedDay() const { return m_nSelectedDay; }
    int getReachedCount() const { return m_nReachedCount; }
    int getDayCount() const { return m_nDayCount; }
    DistortTab* getRing() const { return m_pRing; }
    const std::vector<Packets::CActivitySevenDayList::CActivitySevenDayData>& getDays() const {
        return m_vecDays;
    }

private:
    void claimed(int day);

    UIActivity7Day* m_pWindow = nullptr; // the window holds this logic
    int m_nDayCount = 0;
    std::vector<Packets::CActivitySevenDayList::CActivitySevenDayData> m_vecDays;
    int m_nSelectedDay = -1;
    int m_nReachedCount = 0;
    std::vector<UIItemActionClick*> m_vecSlots; // children of the window
    std::vector<engine::Sprite*> m_vecPoints;   // children of the window
    DistortTab* m_pRing = nullptr;              // a child of the window
};
