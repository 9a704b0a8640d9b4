#pragma once
// The goods a trade shows: each side's offer as the server reports it, one
// fixed-size record per offered item behind a byte count.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Packet/CountedRecords.h"

// A byte-counted list of trade records; a read that throws is reported with
// the owner's source path.
template <class Item, class Owner> struct TradeRecordList {
    std::vector<Item> m_list;

    int count() const { return static_cast<int>(m_list.size()); }
    bool Reads(SocketInputStream& in) {
        return Packets::counted::read<uint8_t>(in, m_list, Owner::SOURCE_PATH);
    }
    bool Writes(SocketOutputStream& out) {
        return Packets::counted::write<uint8_t>(out, m_list, Owner::SOURCE_PATH);
    }
    std::size_t GetSize() { return Packets::counted::size<uint8_t>(m_list); }
};

// One offered item, 13 bytes on the wire.
struct TradeGoodsRecord {
    // The goods model.
    int32_t m_nGoodsID = 0;
    // The piece's quality colour.
    uint8_t m_nColor = 0;
    // The trade slot 1 to 5 on its owner's side.
    int16_t m_nSlot = 0;
    // The item's cell in its owner's bag.
    int16_t m_nCell = 0;
    int32_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nColor, m_nSlot, m_nCell, m_nCount); }
};

struct CTradeGoodsList : TradeRecordList<TradeGoodsRecord, CTradeGoodsList> {
    static constexpr const char* SOURCE_PATH = "Classes/data/TradeData";
    using CTradeGoods = TradeGoodsRecord;
};
