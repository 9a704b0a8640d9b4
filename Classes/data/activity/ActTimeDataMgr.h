#pragma once
// The limited-time activities: each with its texts and its goals, each goal
// with up to six awards, in the order the activities were first announced.
#include <string>

#include "data/RecordField.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class AwardItem : public engine::Ref {
public:
    static AwardItem* create();
    virtual bool init() { return true; }

    RECORD_FIELD(int, m_nPropID, getPropID, setPropID, 0)
    RECORD_FIELD(int, m_nCount, getCount, setCount, 0)
};

// One goal of an activity.
class ActivityTimeItem : public engine::Ref {
public:
    ActivityTimeItem();
    ~ActivityTimeItem() override;
    static ActivityTimeItem* create();
    virtual bool init() { return true; }

    // The key within its activity.
    RECORD_FIELD(int, m_nActID, getActID, setActID, 0)
    RECORD_FIELD(std::string, m_strActText, getActText, setActText, std::string())
    // The receipt state as the server sent it.
    RECORD_FIELD(int, m_nRecive, getRecive, setRecive, 0)
    RECORD_FIELD(int, m_nIndex, getIndex, setIndex, 0)

public:
    // Copies act id, text and receipt state, and takes the other goal's
    // awards (the same award objects) in place of its own.
    void updateItem(const ActivityTimeItem* other);
    void addAward(int propID, int count);
    engine::Array* getAwardArray() const { return m_arrAward.get(); }

private:
    engine::RefPtr<engine::Array> m_arrAward;
};

// One limited-time activity.
class ActivityTimeData : public engine::Ref {
public:
    ActivityTimeData();
    ~ActivityTimeData() override;
    static ActivityTimeData* create();
    virtual bool init() { return true; }

    // The activity's id, which the messages address it by.
    RECORD_FIELD(int, m_nActivityTimeType, getActivityTimeType, setActivityTimeType, 0)
    // The display name; the manager's key.
    RECORD_FIELD(std::string, m_strActivityTimeName, getActivityTimeName, setActivityTimeName, std::string())
    RECORD_FIELD(std::string, m_strActivityTimeRemark, getActivityTimeRemark, setActivityTimeRemark,
                 std::string())
    // The period text.
    RECORD_FIELD(std::string, m_strActivityTimeTime, getActivityTimeTime, setActivityTimeTime, std::string())
    // The description.
    RECORD_FIELD(std::string, m_strActivityTimeText, getActivityTimeText, setActivityTimeText, std::string())
    RECORD_FIELD(int, m_nIndex, getIndex, setIndex, 0)

public:
    // The goal with that act id, or null.
    ActivityTimeItem* getActivityTimeItem(int actID) const;
    // Updates the stored goal of the same act id, or appends a new one filled
    // from the given goal; returns the stored goal.
    ActivityTimeItem* addActivityItem(const ActivityTimeItem* item);
    // Takes type and name, then replaces the goals by the announced ones.
    // Remark, period, description and index stay.
    void updateActTimeData(const ActivityTimeData* other);
    // False when there were no goals.
    bool removeAllActivityItem();
    engine::Array* getActivityTimeItemArray() const { return m_arrItem.get(); }

private:
    engine::RefPtr<engine::Array> m_arrItem;
};

class ActTimeDataMgr : public engine::Ref {
public:
    static ActTimeDataMgr* create();
    ~ActTimeDataMgr() override;
    virtual bool init();

    ActivityTimeData* getActivityFirstTimeData() const;
    ActivityTimeData* getActivityTimeData(int type) const;
    // The name must match exactly, letter case included.
    ActivityTimeData* getActivityTimeData(const std::string& name) const;
    // Merges the announced activity into the stored one of its name, appending
    // a new one for a new name.
    void addActivityData(const ActivityTimeData* data);
    // False when there were none.
    bool removeAllActivityData();
    engine::Array* getActivityList() const { return m_arrActivity.get(); }

private:
    engine::RefPtr<engine::Array> m_arrActivity;
};
