#pragma once
// The message registry as data: one row per message id for which the client
// makes messages, the class it makes and where that class lives. The factory
// manager's Init registers the factory of every row whose class is built.
#include <cstddef>
#include <string>

#include "common/Packet/Packet.h"

namespace Packets {

struct PacketRow {
    PacketID id;
    // The message class, in the namespace Packets.
    const char* className;
    // The folder under Classes/ that holds the class.
    const char* folder;
    // A new factory of the row's class; null while the class is not built.
    PacketFactory* (*makeFactory)();
};

template <class Factory> PacketFactory* makeFactory() {
    return new Factory;
}

// Body maxima that the factories of these ids must declare exactly; every
// other factory declares a maximum of its own.
struct DeclaredMaxSize {
    PacketID id;
    unsigned int size;
};

template <class T> struct TableRange {
    const T* first;
    const T* last;
    const T* begin() const { return first; }
    const T* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

// The range of a whole table.
template <class T, std::size_t N> TableRange<T> tableRange(const T (&rows)[N]) {
    return {rows, rows + N};
}

TableRange<PacketRow> packetCatalogue();
TableRange<DeclaredMaxSize> declaredMaxSizes();

// The factory class of a message class: the class name followed by "Factory",
// a trailing "Req" or "Resp" dropped first, except for the few factories
// named otherwise.
std::string factoryClassName(const std::string& className);

} // namespace Packets
