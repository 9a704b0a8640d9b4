/*
 * Declares the hello handler and the static value it leaves behind.
 */
#pragma once
namespace Packets {
class GCHello;
class GCHelloHandler {
public:
    static int ExecuteHandler(GCHello* packet);
    static int lastValue;
};
} // namespace Packets
