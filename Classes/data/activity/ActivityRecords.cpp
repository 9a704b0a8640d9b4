/*
 * Builds the activity records and decodes the grouped reward message. Reads clamps each count byte
 * before it is used as a loop bound, and GetSize works from the clamped counts, so it measures
 * what was kept.
 */
#include <algorithm>

#include "data/RecordCreate.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/activity/InviteData.h"
#include "data/activity/NetActivityUpdate.h"
#include "data/activity/RechargeFristData.h"
#include "data/activity/VipGiftData.h"

ActivityUIFirstRechargeData* ActivityUIFirstRechargeData::create() {
    return createRecord<ActivityUIFirstRechargeData>();
}

InviteData* InviteData::create() {
    return createRecord<InviteData>();
}

VipGiftData* VipGiftData::create() {
    return createRecord<VipGiftData>();
}

NetActivityUpdate::NetActivityUpdate() : m_dicReward(engine::IntDictionary::create()) {}

NetActivityUpdate::~NetActivityUpdate() = default;

NetActivityUpdate* NetActivityUpdate::create() {
    return createRecord<NetActivityUpdate>();
}

RechargeFristData::RechargeFristData() {
    for (Group& group : m_groups)
        group.m_nCount = 0;
}

RechargeFristData* RechargeFristData::create() {
    return createRecord<RechargeFristData>();
}

bool RechargeFristData::Reads(SocketInputStream& in) {
    in >> m_nKind >> m_nGroupCount;
    // Tested before the clamp, which would hide the excess: a count of 4 sets the flag and becomes
    // 3.
    m_bOverfull = m_nGroupCount > GROUP_MAX;
    m_nGroupCount = std::min<uint8_t>(m_nGroupCount, GROUP_MAX);
    for (int g = 0; g < m_nGroupCount; ++g) {
        Group& group = m_groups[g];
        in >> group.m_nCount;
        m_bOverfull = m_bOverfull || group.m_nCount > GOODS_MAX;
        group.m_nCount = std::min<uint8_t>(group.m_nCount, GOODS_MAX);
        for (int i = 0; i < group.m_nCount; ++i)
            in >> group.m_nGoodsID[i] >> group.m_nAmount[i];
    }
    return !in.IsFailed();
}

// Goods take 5 bytes, a four-byte id and a one-byte amount. Two groups with 3 and 1 goods give 2 +
// 16 + 6 = 24.
int RechargeFristData::GetSize() const {
    int size = 2;
    for (int g = 0; g < m_nGroupCount && g < GROUP_MAX; ++g)
        size += 1 + 5 * m_groups[g].m_nCount;
    return size;
}
