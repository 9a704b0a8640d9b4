#pragma once
// The hang-up (automatic fighting while away) results the client state holds:
// the latest result and the list of stored results.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class SocketInputStream;

// One hang-up result, read from the hang-up messages. More than RECORD_MAX
// records (or a negative count) refuse the whole result: the record has room
// for no more, and reading a part would misread the rest of the body.
struct HookDB {
    static constexpr int RECORD_MAX = 2000;

    struct Record {
        int32_t m_nTime = -1;
        uint8_t m_nKind = 0;
        // Used by kind 4; the other kinds use the text.
        int32_t m_nValue = -1;
        std::string m_strText;
    };

    std::string m_strKey;
    // 1: announced with the end-of-run report; otherwise with the claim window.
    uint8_t m_nResultForm = 0;
    int32_t m_nExp = 0;
    int32_t m_nZhenqi = 0;
    int32_t m_nExtraValue = 0;
    int16_t m_nRecordNum = 0;
    Record m_arrRecords[RECORD_MAX];
    int32_t m_nStartTime = -1;
    int32_t m_nEndTime = -1;
    // Non-zero once the result's reward has been claimed.
    uint8_t m_nReceived = 0;

    bool Reads(SocketInputStream& in);
    // 17 and the key, 9 per kind-4 record and 7 and the text per other record, and 9.
    int GetSize() const;
};

// The stored results: the count says how many entries are valid; the others
// keep their starting values.
struct HookListDB {
    static constexpr int HOOK_MAX = 3;

    HookListDB();

    int32_t m_nHookNum = 0;
    HookDB m_arrHooks[HOOK_MAX];

    // A byte count of at most HOOK_MAX, then that many results; more refuse the list.
    bool Reads(SocketInputStream& in);
    int GetSize() const;
};

class HookData : public engine::Ref {
public:
    // Auto-released; there is no init step.
    static HookData* create();

    // Set by the hang-up result answer; the game scene clears it when it
    // shows the result.
    bool m_bNewResult = false;
    HookDB m_hookDB;
    HookListDB m_hookListDB;

protected:
    HookData() = default;
};
