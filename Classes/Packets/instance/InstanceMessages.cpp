// The dungeon messages whose layout depends on their values.
#include "Packets/instance/GCInstance.h"
#include "Packets/instance/GCInstanceDiscReward.h"
#include "Packets/instance/GCInstanceRandomReward.h"
#include "Packets/instance/GCInstanceSweep.h"
#include "common/utils/MyAssert.h"

namespace Packets {

// Fills nine parallel lists with one entry per row, so the same index means the same row in each
// of them. Nothing is cleared first, so a second read into the same object would append.
bool CInstance::Reads(SocketInputStream& in) {
    try {
        int16_t count = 0;
        in >> count;
        if (in.IsFailed())
            return false;
        if (count < 0) {
            MyAssert(SOURCE_PATH, __LINE__, "Reads", "m_nCount>=0", "CInstance Count %d<0", count);
            in.SetFailed();
            return false;
        }
        // Rows that cannot fit the rest of the body are refused before any is read.
        NetData* data = in.getNetData();
        // The product is taken as long long so that a large count cannot overflow it. It is only a
        // lower bound, because the text bytes come on top. A count of 0 passes and adds no rows.
        if (!data || static_cast<long long>(count) * kRowFixedSize > data->getReadRemaining()) {
            in.SetFailed();
            return false;
        }
        for (int i = 0; i < count; ++i) {
            int32_t modelID = 0, instanceID = 0;
            int16_t total = 0, easy = 0, normal = 0, hard = 0, fifth = 0;
            uint8_t state = 0;
            std::string text;
            in >> modelID >> instanceID >> total >> easy >> normal >> hard >> fifth >> state >> text;
            // Tested before the first push, so a row cut short enters none of the lists and their
            // lengths stay equal. Whole rows read earlier remain.
            if (in.IsFailed())
                return false;
            m_vecInstanceModelIDs.push_back(modelID);
            m_vecInstanceIDs.push_back(instanceID);
            m_vecTotals.push_back(total);
            m_vecEasy.push_back(easy);
            m_vecNormal.push_back(normal);
            m_vecHard.push_back(hard);
            m_vecFifth.push_back(fifth);
            m_vecStates.push_back(state);
            m_vecTexts.push_back(std::move(text));
        }
        return true;
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

// Starts from the 2 bytes of the count. Two rows with texts of 3 and 0 bytes give 2 + 2 *
// kRowFixedSize + 3.
int CInstance::GetSize() const {
    int size = 2;
    for (const std::string& text : m_vecTexts)
        size += kRowFixedSize + static_cast<int>(text.size());
    return size;
}

// Kind 2 ends the record at once. Otherwise a kind other than 0 brings two more values, a flag
// other than 0 brings another two, and the last value always follows. The tests here and in
// GetSize must change together.
bool CInstanceRandomRewardKind::Reads(SocketInputStream& in) {
    try {
        in >> m_nKind;
        if (m_nKind == 2)
            return !in.IsFailed();
        if (m_nKind != 0)
            in >> m_nKindValue1 >> m_nKindValue2;
        in >> m_nFlag;
        if (m_nFlag != 0)
            in >> m_nFlagValue1 >> m_nFlagValue2;
        in >> m_nLast;
        return !in.IsFailed();
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

int CInstanceRandomRewardKind::GetSize() const {
    if (m_nKind == 2)
        return 1;
    // The 2 covers the flag and the last value, the 4 adds the two flag values. Kind 1 with flag 1
    // gives 1 + 2 + 4 = 7, kind 0 with flag 0 gives 1 + 0 + 2 = 3.
    return 1 + (m_nKind != 0 ? 2 : 0) + (m_nFlag != 0 ? 4 : 2);
}

// Keeps the first kRead entries, while m_nCount still holds the announced number. A count of 5
// stores two entries and skips three, so code walking m_arrEntries must stop at kRead as well.
bool CInstanceDiscRewardList::Reads(SocketInputStream& in) {
    try {
        in >> m_nCount;
        for (int i = 0; i < kRead && i < m_nCount; ++i)
            in >> m_arrEntries[i].m_nKind >> m_arrEntries[i].m_nValue;
        // The entries past the first two are read and dropped, so the body read is the size it states.
        for (int i = kRead; i < m_nCount && !in.IsFailed(); ++i) {
            Entry skipped;
            in >> skipped.m_nKind >> skipped.m_nValue;
        }
        return !in.IsFailed();
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

bool CInstanceSweepRewards::Reads(SocketInputStream& in) {
    try {
        in >> m_nCount;
        if (in.IsFailed())
            return false;
        // Has to come before the loop, which uses the count as the bound for both arrays. A count
        // equal to REWARD_MAX still passes.
        if (m_nCount > REWARD_MAX) {
            MyAssert(SOURCE_PATH, __LINE__, "Reads", "m_nCount<=REWARD_MAX", "InstanceSweep Reward Num %d>%d",
                     m_nCount, REWARD_MAX);
            in.SetFailed();
            return false;
        }
        for (int i = 0; i < m_nCount; ++i)
            in >> m_arrItemIDs[i] >> m_arrItemCounts[i];
        return !in.IsFailed();
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

} // namespace Packets
