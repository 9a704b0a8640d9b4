#pragma once
// The online-time gift: whether one runs for the player, whether its countdown
// is over, and the seconds left.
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

    // Seconds left; a value of 0 or less is stored as 0.
    void setTime(int seconds);
    int getTime() const { return m_nTime; }

private:
    bool m_bIsHaveActivity = false;
    bool m_bIsActivityEnd = true;
    int m_nTime = 0;
};
