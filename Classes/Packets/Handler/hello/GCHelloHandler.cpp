/*
 * Keeps the value of the latest hello message in a static field, which each new message
 * overwrites.
 */
#include "Packets/Handler/hello/GCHelloHandler.h"

#include "Packets/hello/GCHello.h"
#include "common/utils/MyAssert.h"

namespace Packets {
int GCHelloHandler::lastValue = 0;
int GCHelloHandler::ExecuteHandler(GCHello* packet) {
    try {
        lastValue = packet->m_nValue;
    } catch (...) {
        MyAssert(GCHello::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}
} // namespace Packets
