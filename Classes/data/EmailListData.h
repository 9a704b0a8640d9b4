#pragma once
// The mail records the client state keeps by value in its mail list. Each
// mail owns its texts and its attachment list, so copying one copies them.
// The lists carry an int count on the wire; a count of 0 or below means no
// records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SocketInputStream;
class SocketOutputStream;

// The item attachments of a mail.
struct CGoodsList {
    struct CGoods {
        int32_t itemId = 0;
        int32_t itemCount = 0;
        template <class V> void Fields(V& v) { v(itemId, itemCount); }
    };
    std::vector<CGoods> goods;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize();
};

struct CEamilList {
    struct CEamil {
        int32_t mailId = 0;
        // 1: read.
        uint8_t isRead = 0;
        // 1: the attachments have been taken.
        uint8_t isTaken = 0;
        uint8_t extraFlag = 0;
        std::string rowText;
        std::string title;
        std::string content;
        int32_t coin1 = 0;
        int32_t coin2 = 0;
        int32_t coin3 = 0;
        int32_t coin4 = 0;
        CGoodsList goods;
        template <class V> void Fields(V& v) {
            v(mailId, isRead, isTaken, extraFlag, rowText, title, content, coin1, coin2, coin3, coin4, goods);
        }
    };
    std::vector<CEamil> mails;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize();
};

// The mails a deletion names.
struct CEmailDeleteList {
    struct CEmailDelete {
        int32_t mailId = 0;
        template <class V> void Fields(V& v) { v(mailId); }
    };
    std::vector<CEmailDelete> deletes;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize();
};
