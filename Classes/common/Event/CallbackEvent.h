#pragma once
// The callback-event registry; the packet and game registries derive from it.
#include <cstdint>
#include <list>
#include <vector>

#include "common/Event/Event.h"

namespace Events {

class CallbackEvent : public Event {
public:
    struct CUSTOMEVENT {
        bool valid = true;
        int eventID = -1;
        engine::Ref* target = nullptr; // not owned, not retained
        EVENT_EXE function = nullptr;
        EVENTPARAM param;
        // Dispatch depth at registration. skipDepth is lowered as the
        // dispatches that were running at registration unwind past the record;
        // while it is not below a dispatch's depth, that dispatch leaves the
        // record out.
        int skipDepth = 0;
        int pushDepth = 0;
    };

    struct CUSTOMEXECUTECONDITION {
        int eventID = -1;
        EVENTPARAM* param = nullptr;
    };

    CallbackEvent() = default;
    ~CallbackEvent() override;
    CallbackEvent(const CallbackEvent&) = delete;
    CallbackEvent& operator=(const CallbackEvent&) = delete;

    bool Init() override { return true; }
    int GetType() override { return EVENTTYPE_CALLBACK; }
    void Tick(unsigned int value) override;
    void PushEvent(int eventID, engine::Ref* target, EVENT_EXE function, EVENTPARAM* param) override;
    int ExecuteEvent(int eventID, EVENTPARAM* param) override;
    int GetEventCount(int eventID) override;
    int GetEventCountByMemberFunc(int eventID, engine::Ref* target, EVENT_EXE function) override;
    int DelEvent(int eventID) override;
    int DelEventByMemberFunc(int eventID, engine::Ref* target, EVENT_EXE function) override;
    int DelEventByObject(engine::Ref* target) override;
    bool MayHaveListeners(int eventID) override { return mayHaveRecords(eventID); }
    // The same, without the virtual call: false when no record was pushed
    // with `eventID` (or, where every record hears every id, none at all).
    bool mayHaveRecords(int eventID) const {
        if (!m_bConditionIsTheID)
            return !m_records.empty();
        if (eventID < 0 || eventID >= kCountedIDs)
            return m_nOtherRecords != 0;
        const auto index = static_cast<std::size_t>(eventID);
        return index < m_recordsByID.size() && m_recordsByID[index] != 0;
    }

    // A null payload matches any stored payload.
    virtual int DelEventByParam(int eventID, engine::Ref* target, EVENT_EXE function, EVENTPARAM* param);
    virtual CUSTOMEVENT* GetEventByParam(int eventID, engine::Ref* target, EVENT_EXE function,
                                         EVENTPARAM* param);
    virtual bool ValidEvent(CUSTOMEVENT* record);
    virtual void DelAllInvalidEvent();
    virtual bool ExecuteCondition(CUSTOMEVENT* record, CUSTOMEXECUTECONDITION& condition);
    virtual int Execute(CUSTOMEVENT* record, EVENTPARAM* param);

    int GetDispatchDepth() const { return m_nDispatchDepth; }
    // The live records of a target, in registration order.
    std::vector<const CUSTOMEVENT*> GetEventsByObject(const engine::Ref* target) const;

protected:
    // True when every record is heard only by raises of its own id (the
    // ExecuteCondition of this class). A raise of an id no record was pushed
    // with can then return at once, without the walk: most message ids have
    // no packet-event listener. A registry whose condition differs clears it.
    bool m_bConditionIsTheID = true;

    // Records are appended during dispatch and freed only at a tick, so a walk
    // that follows each node's successor stays valid while handlers register.
    std::list<CUSTOMEVENT*> m_records;
    int m_nDispatchDepth = 0;

private:
    bool matches(const CUSTOMEVENT* record, int eventID, engine::Ref* target, EVENT_EXE function) const;
    // Records in m_records by the id they were pushed with (a record's id is
    // fixed at registration), for ids 0 to kCountedIDs - 1; records of other
    // ids are only counted together.
    static constexpr int kCountedIDs = 1 << 17;
    void countRecord(int eventID, int delta);
    std::vector<uint32_t> m_recordsByID;
    uint32_t m_nOtherRecords = 0;
};

} // namespace Events
