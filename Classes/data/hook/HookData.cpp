/*
 * Reads hang-up results from the socket stream into fixed arrays and computes the byte size of the
 * same layout. HookListDB::Reads takes a count and passes the stream to HookDB::Reads for each
 * entry, so one bad entry refuses the whole list. Fields read before a failure stay in place, so
 * the contents count only after a true return. The field order in Reads and the constants in
 * GetSize must change together.
 */
#include "data/hook/HookData.h"

#include <algorithm>
#include <new>

#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Create.h"

namespace {
constexpr const char* kSource = "Classes/data/hook/HookData";
// Records of this kind carry a value; the others a text.
constexpr uint8_t kValueKind = 4;
} // namespace

bool HookDB::Reads(SocketInputStream& in) {
    try {
        in >> m_strKey >> m_nResultForm >> m_nExp >> m_nZhenqi >> m_nExtraValue >> m_nRecordNum;
        if (in.IsFailed())
            return false;
        // Checked before the loop because the count is signed and bounds a fixed array: 2000
        // passes, 2001 and -1 do not.
        if (m_nRecordNum < 0 || m_nRecordNum > RECORD_MAX) {
            MyAssert(kSource, __LINE__, "Reads", "m_nRecordNum<=RECORD_MAX", "HookDB Record Num %d>%d",
                     m_nRecordNum, RECORD_MAX);
            in.SetFailed();
            return false;
        }
        for (int i = 0; i < m_nRecordNum; ++i) {
            Record& record = m_arrRecords[i];
            in >> record.m_nTime >> record.m_nKind;
            // Only one of the two is read; the other field keeps what it held before.
            if (record.m_nKind == kValueKind)
                in >> record.m_nValue;
            else
                in >> record.m_strText;
            if (in.IsFailed())
                return false;
        }
        in >> m_nStartTime >> m_nEndTime >> m_nReceived;
        return !in.IsFailed();
    } catch (...) {
        MyAssert(kSource, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

// A key of 5 bytes, one kind-4 record and one other record with 3 bytes of text give 22 + 9 + 10 +
// 9 = 50.
int HookDB::GetSize() const {
    int size = 17 + static_cast<int>(m_strKey.size());
    // A refused count stays in m_nRecordNum, so the clamp keeps the loop inside the array.
    const int records = std::clamp<int>(m_nRecordNum, 0, RECORD_MAX);
    for (int i = 0; i < records; ++i)
        size += m_arrRecords[i].m_nKind == kValueKind
                    ? 9
                    : 7 + static_cast<int>(m_arrRecords[i].m_strText.size());
    return size + 9;
}

bool HookListDB::Reads(SocketInputStream& in) {
    try {
        uint8_t count = 0;
        in >> count;
        if (in.IsFailed())
            return false;
        if (count > HOOK_MAX) {
            MyAssert(kSource, __LINE__, "Reads", "m_nHookNum<=HOOK_MAX", "HookListDB Hook Num %d>%d", count,
                     HOOK_MAX);
            in.SetFailed();
            return false;
        }
        m_nHookNum = count;
        for (int i = 0; i < m_nHookNum; ++i)
            if (!m_arrHooks[i].Reads(in))
                return false;
        return !in.IsFailed();
    } catch (...) {
        MyAssert(kSource, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

int HookListDB::GetSize() const {
    int size = 1;
    for (int i = 0; i < std::clamp<int>(m_nHookNum, 0, HOOK_MAX); ++i)
        size += m_arrHooks[i].GetSize();
    return size;
}

// Out of line: the list message's constructor runs it.
HookListDB::HookListDB() = default;

HookData* HookData::create() {
    return engine::adoptCreated(new (std::nothrow) HookData(), engine::noInit);
}
