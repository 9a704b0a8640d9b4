/*
 * Joins the eight partial row tables into one catalogue, lists the body maxima that certain ids
 * must declare, and derives a factory's class name from its message's. The tables are constant,
 * and the catalogue is built once and then shared by later callers.
 */
#include "common/Packet/PacketCatalogue.h"

#include <cstring>
#include <vector>

#include "common/Packet/PacketCatalogueParts.h"

namespace Packets {

namespace {

const DeclaredMaxSize kDeclaredMaxSizes[] = {
    // Empty bodies.
    {11187, 0},
    {53950, 0},
    // The ids two classes share: the maxima of the classes registered.
    {10019, 0},
    {57005, 1},
    {60204, 10},
    {60206, 1},
    // The equipment look-up and its two answers; the own stall's goods.
    {50101, 10},
    {50102, 3933},
    {50132, 14},
    {10042, 980},
    // Lists that may exceed one 51,200-byte frame.
    {10260, 105595},
    {51182, 138242},
    {51184, 132098},
    {99996, 52838},
    {60602, 160104},
    {90000, 534282},
    {90006, 1602847},
    {57072, 54702},
    {40032, 204513},
    {40038, 136936},
    {90232, 337876},
    {51722, 430701},
};

struct NamedApart {
    const char* className;
    const char* factoryName;
};

const NamedApart kNamedApart[] = {
    {"GCHelperReachResp", "GCHelperReachRespFactory"},
    {"GCPlayerBuffDelPacket", "GCBuffDelFactory"},
    {"GCPlayerBuffPacket", "GCBuffFactory"},
    {"GCFactionFlagInsert", "GCFactionFlagInsterFactory"},
};

// The text must be longer than the ending, so a class named just "Req" is not cut down to nothing.
bool endsWith(const std::string& text, const char* ending) {
    const std::size_t length = std::strlen(ending);
    return text.size() > length && text.compare(text.size() - length, length, ending) == 0;
}

} // namespace

TableRange<PacketRow> packetCatalogue() {
    // Built on the first call and kept for the rest of the program, since the returned range
    // points into this vector's storage.
    static const std::vector<PacketRow> rows = [] {
        std::vector<PacketRow> all;
        for (TableRange<PacketRow> (*part)() :
             {packetRowsPart1, packetRowsPart2, packetRowsPart3, packetRowsPart4, packetRowsPart5,
              packetRowsPart6, packetRowsPart7, packetRowsPart8}) {
            const TableRange<PacketRow> rows = part();
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }();
    return {rows.data(), rows.data() + rows.size()};
}

TableRange<DeclaredMaxSize> declaredMaxSizes() {
    return tableRange(kDeclaredMaxSizes);
}

// The exceptions are looked up first because the suffix rule would give another name:
// GCHelperReachResp would become GCHelperReachFactory instead of GCHelperReachRespFactory. Only
// one suffix is dropped.
std::string factoryClassName(const std::string& className) {
    for (const NamedApart& named : kNamedApart)
        if (className == named.className)
            return named.factoryName;
    std::string name = className;
    if (endsWith(name, "Resp"))
        name.resize(name.size() - 4);
    else if (endsWith(name, "Req"))
        name.resize(name.size() - 3);
    return name + "Factory";
}

} // namespace Packets
