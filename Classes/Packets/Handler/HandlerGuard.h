#pragma once
// The handlers' report convention: the body runs inside a try; anything it
// throws is reported under the message's source and "ExecuteHandler", and the
// handler answers its failure result.
#include "common/utils/MyAssert.h"

namespace Packets {

template <class Message, class Body> int guardedHandler(Message* /*packet*/, Body body) {
    try {
        body();
    } catch (...) {
        MyAssert(Message::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
