/*
 * Reads, writes and sizes the garden's counted lists through three shared templates over
 * Packets::counted. A read sets both the count and the rows, while writing and sizing work from
 * the rows alone, so changing a count by hand does not change what is sent. Lists of fixed-width
 * rows are sized by multiplication, the friend list from its current values.
 */
#include "data/HerbalGarden/HerbalGardenStruct.h"

#include "common/Packet/CountedRecords.h"

namespace {

// Reads a list and keeps its count beside the rows, as the garden's records do.
template <class Count, class Item>
bool readList(SocketInputStream& in, Count& count, std::vector<Item>& items) {
    count = 0;
    items.clear();
    if (!Packets::counted::read<Count>(in, items, herbalgarden::kStructSource))
        return false;
    // Set only after a successful read, so a failed one leaves the count at 0 whatever the rows
    // then hold.
    count = static_cast<Count>(items.size());
    return true;
}

template <class Count, class Item> bool writeList(SocketOutputStream& out, std::vector<Item>& items) {
    return Packets::counted::write<Count>(out, items, herbalgarden::kStructSource);
}

// Fits only rows without text, whose smallest size is their only size: three NewCellList rows of
// two bytes give 1 + 3 * 2 = 7.
template <class Count, class Item> int fixedSize(const std::vector<Item>& items) {
    return static_cast<int>(sizeof(Count)) +
           static_cast<int>(items.size()) * Packets::counted::smallestSize<Item>();
}

} // namespace

bool FarmCellList::Reads(SocketInputStream& in) {
    return readList(in, m_nCount, m_vecCells);
}
bool FarmCellList::Writes(SocketOutputStream& out) {
    return writeList<uint8_t>(out, m_vecCells);
}
int FarmCellList::GetSize() const {
    return fixedSize<uint8_t>(m_vecCells);
}

bool NewCellList::Reads(SocketInputStream& in) {
    return readList(in, m_nCount, m_vecCells);
}
bool NewCellList::Writes(SocketOutputStream& out) {
    return writeList<uint8_t>(out, m_vecCells);
}
int NewCellList::GetSize() const {
    return fixedSize<uint8_t>(m_vecCells);
}

bool FarmFriendList::Reads(SocketInputStream& in) {
    return readList(in, m_nCount, m_vecFriends);
}
bool FarmFriendList::Writes(SocketOutputStream& out) {
    return writeList<int32_t>(out, m_vecFriends);
}
// Names vary in length, so the rows themselves are measured here.
int FarmFriendList::GetSize() {
    return static_cast<int>(Packets::counted::size<int32_t>(m_vecFriends));
}

bool Seeditemlist::Reads(SocketInputStream& in) {
    return readList(in, m_nCount, m_vecItems);
}
bool Seeditemlist::Writes(SocketOutputStream& out) {
    return writeList<uint8_t>(out, m_vecItems);
}
int Seeditemlist::GetSize() const {
    return fixedSize<uint8_t>(m_vecItems);
}
