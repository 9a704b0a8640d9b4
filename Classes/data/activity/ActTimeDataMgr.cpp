/*
 * Keeps announced activities in a tree: the manager lists activities, each activity lists goals,
 * each goal lists awards. An announcement enters through addActivityData, which finds or appends
 * the activity by name, copies its type and name and rebuilds its goals from the announced ones.
 * Stored activities and goals are separate objects from the announced ones, but the awards are
 * shared. Each owner empties its list on destruction, so an array obtained from a getter loses its
 * contents then.
 */
#include "data/activity/ActTimeDataMgr.h"

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"

namespace {

// Empties the array for whoever else holds it, then lets it go.
void dropArray(engine::RefPtr<engine::Array>& array) {
    if (array)
        array->removeAllObjects();
    releaseHeld(array);
}

// Returns the first match in list order, or null. The downcast is unchecked, so each array may
// hold only its one record type.
template <class Record, class Match> Record* findIn(const engine::Array* array, Match match) {
    if (!array)
        return nullptr;
    for (engine::Ref* object : array->data()) {
        auto* record = static_cast<Record*>(object);
        if (match(*record))
            return record;
    }
    return nullptr;
}

} // namespace

AwardItem* AwardItem::create() {
    return createRecord<AwardItem>();
}

ActivityTimeItem::ActivityTimeItem() : m_arrAward(engine::Array::create()) {}

ActivityTimeItem::~ActivityTimeItem() {
    dropArray(m_arrAward);
}

ActivityTimeItem* ActivityTimeItem::create() {
    return createRecord<ActivityTimeItem>();
}

void ActivityTimeItem::updateItem(const ActivityTimeItem* other) {
    // The self test matters: clearing the award list below would otherwise empty the very list
    // being copied.
    if (!other || other == this)
        return;
    m_nActID = other->m_nActID;
    m_strActText = other->m_strActText;
    m_nRecive = other->m_nRecive;
    if (!m_arrAward || !other->m_arrAward)
        return;
    // The same award objects, in a list of its own: the other goal empties its
    // list when it goes.
    m_arrAward->removeAllObjects();
    // An award changed through one goal therefore shows its new values in the other too.
    for (engine::Ref* award : other->m_arrAward->data())
        m_arrAward->addObject(award);
}

// Appends without looking for the same prop: adding prop 5 twice leaves two awards.
void ActivityTimeItem::addAward(int propID, int count) {
    if (!m_arrAward)
        return;
    AwardItem* award = AwardItem::create();
    if (!award)
        return;
    award->setPropID(propID);
    award->setCount(count);
    m_arrAward->addObject(award);
}

ActivityTimeData::ActivityTimeData() : m_arrItem(engine::Array::create()) {}

ActivityTimeData::~ActivityTimeData() {
    dropArray(m_arrItem);
}

ActivityTimeData* ActivityTimeData::create() {
    return createRecord<ActivityTimeData>();
}

ActivityTimeItem* ActivityTimeData::getActivityTimeItem(int actID) const {
    return findIn<ActivityTimeItem>(
        m_arrItem.get(), [actID](const ActivityTimeItem& item) { return item.getActID() == actID; });
}

ActivityTimeItem* ActivityTimeData::addActivityItem(const ActivityTimeItem* item) {
    if (!item || !m_arrItem)
        return nullptr;
    ActivityTimeItem* stored = getActivityTimeItem(item->getActID());
    if (!stored) {
        // A new goal has act id 0 until updateItem below copies the real key, so the two steps
        // belong together.
        stored = ActivityTimeItem::create();
        if (!stored)
            return nullptr;
        m_arrItem->addObject(stored);
    }
    stored->updateItem(item);
    return stored;
}

void ActivityTimeData::updateActTimeData(const ActivityTimeData* other) {
    if (!other || other == this)
        return;
    m_nActivityTimeType = other->m_nActivityTimeType;
    m_strActivityTimeName = other->m_strActivityTimeName;
    // Clearing first drops goals that are no longer announced. The survivors are rebuilt as new
    // objects, so goal pointers fetched earlier no longer belong to this list, and goal indexes
    // start at 0 again.
    removeAllActivityItem();
    if (!other->m_arrItem)
        return;
    // Goals with a repeated act id collapse into one: ids 3, 5, 3 give two goals, and 3 holds the
    // values of its last occurrence.
    for (engine::Ref* object : other->m_arrItem->data())
        addActivityItem(static_cast<ActivityTimeItem*>(object));
}

bool ActivityTimeData::removeAllActivityItem() {
    if (!m_arrItem || m_arrItem->count() == 0)
        return false;
    m_arrItem->removeAllObjects();
    return true;
}

ActTimeDataMgr* ActTimeDataMgr::create() {
    return createRecord<ActTimeDataMgr>();
}

ActTimeDataMgr::~ActTimeDataMgr() {
    dropArray(m_arrActivity);
}

bool ActTimeDataMgr::init() {
    // The list is made here and not in a constructor, so until init has run the lookups find a
    // null list and answer null.
    createHeld(m_arrActivity);
    return true;
}

ActivityTimeData* ActTimeDataMgr::getActivityFirstTimeData() const {
    return m_arrActivity ? static_cast<ActivityTimeData*>(m_arrActivity->objectAtIndex(0)) : nullptr;
}

// Activities are merged by name, so two names may share a type; this returns the one stored first.
ActivityTimeData* ActTimeDataMgr::getActivityTimeData(int type) const {
    return findIn<ActivityTimeData>(m_arrActivity.get(), [type](const ActivityTimeData& data) {
        return data.getActivityTimeType() == type;
    });
}

ActivityTimeData* ActTimeDataMgr::getActivityTimeData(const std::string& name) const {
    return findIn<ActivityTimeData>(m_arrActivity.get(), [&name](const ActivityTimeData& data) {
        return data.getActivityTimeName() == name;
    });
}

void ActTimeDataMgr::addActivityData(const ActivityTimeData* data) {
    if (!data || !m_arrActivity)
        return;
    // The type plays no part in the match: a known name announced with a new type overwrites the
    // stored type.
    ActivityTimeData* stored = getActivityTimeData(data->getActivityTimeName());
    if (!stored) {
        stored = ActivityTimeData::create();
        if (!stored)
            return;
        m_arrActivity->addObject(stored);
    }
    // This also gives a new record its name, without which the next announcement would not find
    // it. Remark, period and description are not carried over, so in a new record they stay empty
    // until set on the stored object.
    stored->updateActTimeData(data);
}

bool ActTimeDataMgr::removeAllActivityData() {
    if (!m_arrActivity || m_arrActivity->count() == 0)
        return false;
    m_arrActivity->removeAllObjects();
    return true;
}
