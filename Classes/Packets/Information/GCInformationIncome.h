/*
 * Defines a reply of two counted lists, a text and nine integers. Each list type keeps its rows in
 * a vector and leaves the reading, writing and sizing to the counted helpers, so the packet's
 * Fields can pass a whole list as one field.
 */
#pragma once
// Read in full and dropped: nothing in the client uses what it carries.
// Both lists have a byte count.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/Handler/Information/GCInformationIncomeHandler.h"
#include "common/Packet/CountedRecords.h"

namespace Packets {

struct CTaskList {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCInformationIncome";
    struct CTask {
        int32_t m_nValue = 0;
        std::string m_strText;
        int16_t m_nFirst = 0;
        int16_t m_nSecond = 0;
        // The order here is the order of a row on the wire, so it must not be changed for
        // tidiness.
        template <class V> void Fields(V& v) { v(m_nValue, m_strText, m_nFirst, m_nSecond); }
    };
    std::vector<CTask> m_list;
    // The template argument is the type of the count. Reads, Writes and GetSize must name the same
    // one, or the size would disagree with the bytes; uint8_t allows at most 255 rows.
    bool Reads(SocketInputStream& in) { return counted::read<uint8_t>(in, m_list, SOURCE_PATH); }
    bool Writes(SocketOutputStream& out) { return counted::write<uint8_t>(out, m_list, SOURCE_PATH); }
    std::size_t GetSize() { return counted::size<uint8_t>(m_list); }
};

struct CFBList {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCInformationIncome";
    struct CFB {
        std::string m_strText;
        int32_t m_nValue = 0;
        // The text comes before the number here, the reverse of CTask.
        template <class V> void Fields(V& v) { v(m_strText, m_nValue); }
    };
    std::vector<CFB> m_list;
    bool Reads(SocketInputStream& in) { return counted::read<uint8_t>(in, m_list, SOURCE_PATH); }
    bool Writes(SocketOutputStream& out) { return counted::write<uint8_t>(out, m_list, SOURCE_PATH); }
    std::size_t GetSize() { return counted::size<uint8_t>(m_list); }
};

class GCInformationIncome : public ServerPacket<GCInformationIncome, 99996, GCInformationIncomeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCInformationIncome";
    CTaskList m_tasks;
    CFBList m_fbs;
    std::string m_strText;
    int32_t m_arrValues[9] = {};
    template <class V> void Fields(V& v) {
        // The integers follow two lists and a text of varying length, so they have no fixed offset
        // and can only be reached by reading what precedes them.
        v(m_tasks, m_fbs, m_strText, m_arrValues[0], m_arrValues[1], m_arrValues[2], m_arrValues[3],
          m_arrValues[4], m_arrValues[5], m_arrValues[6], m_arrValues[7], m_arrValues[8]);
    }
};

// The limit is a plain literal, so it does not follow a change to the fields by itself.
class GCInformationIncomeFactory : public PacketFactoryT<GCInformationIncome, 52838> {};

} // namespace Packets
