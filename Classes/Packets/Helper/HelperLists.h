#pragma once
// The byte-counted lists of the assistant's and the rise-order replies. Each
// list reads its rows through the row's own field list, so a list on the wire
// and the row the client state keeps agree field for field.
#include <cstdint>

#include "common/Packet/CountedRecords.h"
#include "data/Helper/HelperData.h"

namespace Packets {

using HelperNeedList = CountedRecordList<helper::NeedValues, uint8_t>;
using HelperProAList = CountedRecordList<helper::ProAValues, uint8_t>;
using HelperProBList = CountedRecordList<helper::ProBValues, uint8_t>;
using HelperProCList = CountedRecordList<helper::ProCValues, uint8_t>;
using RiseOrderList = CountedRecordList<helper::RiseOrderValues, uint8_t>;

// The largest body of a list of up to 255 rows of that maximal size.
constexpr int helperListMaxSize(int rowMaxSize) {
    return 1 + 255 * rowMaxSize;
}

} // namespace Packets
