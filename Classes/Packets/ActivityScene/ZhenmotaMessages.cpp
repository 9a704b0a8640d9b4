#include "Packets/ActivityScene/ZhenmotaLists.h"
#include "common/utils/MyAssert.h"

namespace Packets {

bool ZhenmotaItemReward::Reads(SocketInputStream& in) {
    try {
        uint8_t count = 0;
        in >> count;
        for (int i = 0; i < count && !in.IsFailed(); ++i) {
            int32_t id = 0;
            uint8_t number = 0;
            in >> id >> number;
            m_vecItemIDs.push_back(id);
            m_vecItemCounts.push_back(number);
        }
        return !in.IsFailed();
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
        return false;
    }
}

} // namespace Packets
