/*
 * Keeps a list of callback records and, when an event is raised, calls those registered for its
 * id. Deleting merely marks a record invalid; the memory is freed from Tick once no dispatch is
 * running. Handlers may therefore add or delete records and raise further events while a walk is
 * under way. Depth numbers keep a new record out of the walks that were running when it was
 * pushed, and counts by id let a raise without records return early.
 */
#include "common/Event/CallbackEvent.h"

namespace Events {

CallbackEvent::~CallbackEvent() {
    for (CUSTOMEVENT* record : m_records)
        delete record;
    m_records.clear();
}

void CallbackEvent::Tick(unsigned int) {
    DelAllInvalidEvent();
}

void CallbackEvent::PushEvent(int eventID, engine::Ref* target, EVENT_EXE function, EVENTPARAM* param) {
    auto* record = new CUSTOMEVENT;
    record->eventID = eventID;
    record->target = target;
    record->function = function;
    // The payload is copied into the record, so the caller's object need not outlive this call. A
    // null one leaves the default payload.
    if (param)
        record->param = *param;
    // Outside a dispatch both depths are 0, and the record can be heard by the very next raise.
    record->skipDepth = m_nDispatchDepth;
    record->pushDepth = m_nDispatchDepth;
    m_records.push_back(record);
    countRecord(eventID, 1);
}

void CallbackEvent::countRecord(int eventID, int delta) {
    // Ids from 131072 up and negative ones share a single counter, so a stray id cannot make the
    // table huge.
    if (eventID < 0 || eventID >= kCountedIDs) {
        // A delta of -1 becomes 4294967295, and unsigned addition wraps around: 3 plus that gives
        // 2.
        m_nOtherRecords += static_cast<uint32_t>(delta);
        return;
    }
    const auto index = static_cast<std::size_t>(eventID);
    // The table reaches up to the highest id seen, so a first record with id 500 makes 501
    // entries.
    if (index >= m_recordsByID.size())
        m_recordsByID.resize(index + 1, 0);
    m_recordsByID[index] += static_cast<uint32_t>(delta);
}

int CallbackEvent::ExecuteEvent(int eventID, EVENTPARAM* param) {
    // A walk that can call no one changes nothing either: the records that
    // a walk steps past only change when they were pushed during a walk at
    // least as deep as this one, which cannot have begun yet.
    if (!mayHaveRecords(eventID))
        return 0;
    const int depth = ++m_nDispatchDepth;
    int count = 0;
    // The end is looked up afresh at each step, so the walk also reaches records its handlers
    // append. It has to, because passing them is what lowers their skipDepth.
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        CUSTOMEVENT* record = *it;
        // A record pushed at depth 2 starts with skipDepth 2. Walk 2 leaves it out and lowers it
        // to 1, then the outer walk 1 leaves it out and lowers it to 0. The next raise, again at
        // depth 1, calls it.
        const bool registeredDuringThisOrOuter = record->pushDepth != 0 && record->skipDepth >= depth;
        if (!registeredDuringThisOrOuter && ValidEvent(record)) {
            CUSTOMEXECUTECONDITION condition;
            condition.eventID = eventID;
            condition.param = param;
            if (ExecuteCondition(record, condition)) {
                const int result = Execute(record, param);
                // A result of 0 counts the call and drops the record, 1 counts and keeps it, 2
                // drops it uncounted. Other values do neither.
                if (result == 0 || result == 1)
                    ++count;
                if (result == 0 || result == 2)
                    record->valid = false;
            }
        }
        // This runs for records of other ids and invalid ones too. Without it a record pushed
        // during a walk would stay hidden from later raises.
        if (record->skipDepth >= depth)
            --record->skipDepth;
    }
    --m_nDispatchDepth;
    return count;
}

bool CallbackEvent::matches(const CUSTOMEVENT* record, int eventID, engine::Ref* target,
                            EVENT_EXE function) const {
    return record->valid && record->eventID == eventID && record->target == target &&
           record->function == function;
}

int CallbackEvent::GetEventCount(int eventID) {
    // Counts live records, whereas m_recordsByID also includes invalid ones until they are freed.
    int count = 0;
    for (CUSTOMEVENT* record : m_records)
        if (record->valid && record->eventID == eventID)
            ++count;
    return count;
}

std::vector<const CallbackEvent::CUSTOMEVENT*>
CallbackEvent::GetEventsByObject(const engine::Ref* target) const {
    // The registry still owns the returned records, so the pointers must not be kept past a tick
    // that may free them.
    std::vector<const CUSTOMEVENT*> records;
    for (const CUSTOMEVENT* record : m_records)
        if (record->valid && record->target == target)
            records.push_back(record);
    return records;
}

int CallbackEvent::GetEventCountByMemberFunc(int eventID, engine::Ref* target, EVENT_EXE function) {
    int count = 0;
    for (CUSTOMEVENT* record : m_records)
        if (matches(record, eventID, target, function))
            ++count;
    return count;
}

int CallbackEvent::DelEvent(int eventID) {
    int count = 0;
    for (CUSTOMEVENT* record : m_records) {
        if (record->valid && record->eventID == eventID) {
            // Marking instead of erasing lets a handler delete its own record while the walk
            // stands on it. A second call finds nothing live and returns 0.
            record->valid = false;
            ++count;
        }
    }
    return count;
}

int CallbackEvent::DelEventByMemberFunc(int eventID, engine::Ref* target, EVENT_EXE function) {
    int count = 0;
    for (CUSTOMEVENT* record : m_records) {
        if (matches(record, eventID, target, function)) {
            record->valid = false;
            ++count;
        }
    }
    return count;
}

// Records hold bare pointers, so a target has to be removed here, or by another delete method,
// before it is destroyed.
int CallbackEvent::DelEventByObject(engine::Ref* target) {
    int count = 0;
    for (CUSTOMEVENT* record : m_records) {
        if (record->valid && record->target == target) {
            record->valid = false;
            ++count;
        }
    }
    return count;
}

int CallbackEvent::DelEventByParam(int eventID, engine::Ref* target, EVENT_EXE function, EVENTPARAM* param) {
    int count = 0;
    for (CUSTOMEVENT* record : m_records) {
        if (matches(record, eventID, target, function) && (!param || record->param == *param)) {
            record->valid = false;
            ++count;
        }
    }
    return count;
}

CallbackEvent::CUSTOMEVENT* CallbackEvent::GetEventByParam(int eventID, engine::Ref* target,
                                                           EVENT_EXE function, EVENTPARAM* param) {
    // When several records match, the one registered first is returned.
    for (CUSTOMEVENT* record : m_records)
        if (matches(record, eventID, target, function) && (!param || record->param == *param))
            return record;
    return nullptr;
}

bool CallbackEvent::ValidEvent(CUSTOMEVENT* record) {
    return record->valid;
}

void CallbackEvent::DelAllInvalidEvent() {
    // A tick reached from inside a handler must not free records that the
    // running walk still stands on; the purge waits for the next tick.
    if (m_nDispatchDepth > 0)
        return;
    for (auto it = m_records.begin(); it != m_records.end();) {
        if (!(*it)->valid) {
            // The id is read from the record, so the count must be lowered before the delete.
            countRecord((*it)->eventID, -1);
            delete *it;
            it = m_records.erase(it);
        } else {
            ++it;
        }
    }
}

bool CallbackEvent::ExecuteCondition(CUSTOMEVENT* record, CUSTOMEXECUTECONDITION& condition) {
    return record->eventID == condition.eventID;
}

int CallbackEvent::Execute(CUSTOMEVENT* record, EVENTPARAM* param) {
    // A record without a listener cannot be called; it is dropped uncounted.
    if (!record->target || !record->function)
        return 2;
    EventInfo info;
    info.eventID = record->eventID;
    // This points at the record's own copy, which stays alive during a dispatch because the purge
    // waits. executeParam is the raiser's pointer and may be null.
    info.pushParam = &record->param;
    info.executeParam = param;
    return (record->target->*(record->function))(info);
}

} // namespace Events
