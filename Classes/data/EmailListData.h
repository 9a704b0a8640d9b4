#pragma once
// The mail records the client state keeps by value in its mail list. Each
// mail owns its texts and its attachment list, so copying one copies them.
#include <cstdint>
#include <string>
#include <vector>

// The item attachments of a mail.
struct CGoodsList {
    struct CGoods {
        int32_t itemId = 0;
        int32_t itemCount = 0;
    };
    std::vector<CGoods> goods;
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
    };
    std::vector<CEamil> mails;
};
