/*
 * Defines the reply as three lists read in turn, with a factory that allows for all three at their
 * largest.
 */
#pragma once
// The assistant's three daily-profit tables, each a byte count and its rows.
#include "Packets/Handler/Helper/HelperHandlers.h"
#include "Packets/Helper/HelperLists.h"

namespace Packets {

class GCHelperProfitResp : public ServerPacket<GCHelperProfitResp, 40032, GCHelperProfitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/GCHelperProfitResp";
    HelperProAList m_listA;
    HelperProBList m_listB;
    HelperProCList m_listC;
    // This is the wire order: each list starts where the one before it ends, so swapping two would
    // misread the body.
    template <class V> void Fields(V& v) { v(m_listA, m_listB, m_listC); }
};

// With rows of at most 10 bytes, for example, one list would add 1 + 255 * 10 = 2551.
class GCHelperProfitFactory
    : public PacketFactoryT<GCHelperProfitResp, helperListMaxSize(HelperProA_DB::GetMaxSize()) +
                                                    helperListMaxSize(HelperProB_DB::GetMaxSize()) +
                                                    helperListMaxSize(HelperProC_DB::GetMaxSize())> {};

} // namespace Packets
