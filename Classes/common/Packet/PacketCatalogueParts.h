#pragma once
// The message registry's rows: every message id the client makes a message
// for, with the class made and the folder under Classes/ that holds it, folder
// by folder and ascending within a folder. The rows are held in eight sources,
// whole folders each in the registry's order (PacketCatalogue1.cpp holds the
// first), so that the factories of some seven hundred message classes compile
// side by side. Building a message class means including its header in the
// source that holds its folder and naming its factory in its row.
#include "common/Packet/PacketCatalogue.h"

namespace Packets {

TableRange<PacketRow> packetRowsPart1();
TableRange<PacketRow> packetRowsPart2();
TableRange<PacketRow> packetRowsPart3();
TableRange<PacketRow> packetRowsPart4();
TableRange<PacketRow> packetRowsPart5();
TableRange<PacketRow> packetRowsPart6();
TableRange<PacketRow> packetRowsPart7();
TableRange<PacketRow> packetRowsPart8();

} // namespace Packets
