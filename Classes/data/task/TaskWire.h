#pragma once
// Counted lists of task records on the wire: the count, then that many
// records. A count above the list's limit (or below 0) is reported as
// "<what> Num <count>><limit>" and fails the read, so that a message carrying
// it is never applied. Reads stop at the body's end.
#include "common/Packet/PacketFields.h"
#include "common/utils/MyAssert.h"

namespace taskwire {

// `readOne(i)` reads record i; the count is stored only once every record read.
template <class Count, class ReadOne>
bool readList(SocketInputStream& in, Count& count, int max, const char* what, const char* source,
              ReadOne readOne) {
    Count wire = 0;
    in >> wire;
    if (in.IsFailed())
        return false;
    const long long number = static_cast<long long>(wire);
    if (number < 0 || number > max) {
        MyAssert(source, __LINE__, "Reads", "FALSE", "%s Num %lld>%d", what, number, max);
        in.SetFailed();
        return false;
    }
    for (int i = 0; i < static_cast<int>(number); ++i)
        if (!readOne(i) || in.IsFailed())
            return false;
    count = wire;
    return true;
}

// `writeOne(i)` writes record i of the first `count`.
template <class Count, class WriteOne>
bool writeList(SocketOutputStream& out, Count count, WriteOne writeOne) {
    out << count;
    for (int i = 0; i < static_cast<int>(count); ++i)
        if (!writeOne(i))
            return false;
    return !out.IsFailed();
}

} // namespace taskwire
