#pragma once
// The online-time gift: whether one runs for the player, whether its countdown
// is over, the seconds left and the goods it gives. The countdown steps once a
// second on the engine's scheduler while time is left.
#include "data/activity/ActivityGoodsList.h"
#include "engine/base/Ref.h"

class ActivityOnLineData : public engine::Ref {
public:
    ActivityOnLineData() = default;
    // Auto-released; never fails.
    static ActivityOnLineData* create();
    virtual bool init();

    virtual bool getIsHaveActivity() const { return m_bIsHaveActivity; }
    virtual void setIsHaveActivity(bool value) { m_bIsHaveActivity = value; }
    virtual bool getIsActivityEnd() const { return m_bIsActivityEnd; }
    virtual void setIsActivityEnd(bool value) { m_bIsActivityEnd = value; }
    virtual COnlineGoodsList getOnlineGoodsList() const { return m_onlineGoodsList; }
    virtual void setOnlineGoodsList(COnlineGoodsList value) { m_onlineGoodsList = value; }

    // A positive value starts (or keeps) the one-second countdown; a value of
    // 0 or less is stored as 0 and starts nothing.
    void setTime(int seconds);
    int getTime() const { return m_nTime; }
    // One countdown step: a second off while time is left; the step that
    // finds 0 ends the countdown, so n seconds end on the (n+1)th step.
    void updatetime(float elapsed);

private:
    bool m_bIsHaveActivity = false;
    bool m_bIsActivityEnd = true;
    COnlineGoodsList m_onlineGoodsList;
    int m_nTime = 0;
};
