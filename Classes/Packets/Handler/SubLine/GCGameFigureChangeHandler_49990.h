/*
 * Declares the static entry point that applies one GCGameFigureChange message.
 */
#pragma once
namespace Packets {
class GCGameFigureChange;
class GCGameFigureChangeHandler_49990 {
public:
    static int ExecuteHandler(GCGameFigureChange* packet);
};
} // namespace Packets
