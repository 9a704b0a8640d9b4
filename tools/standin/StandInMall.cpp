// The stand-in world's item mall: each tab sells three goods of its own kind, and
// the role has no money to spend (its attributes carry none).
#include <cstddef>
#include <string>
#include <vector>

#include "Packets/Shop/CGMallList.h"
#include "Packets/Shop/GCMallList.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// A row of a tab: goods model (rows of standin-assets/gamedata.sql), unit price, mark.
struct MallGoods {
    int goodsId;
    int price;
    int mark;
};
// The three rows of each tab, by the tab's mall type.
struct MallTab {
    int type;
    MallGoods rows[3];
};
constexpr MallTab kMallTabs[] = {
    {1, {{2001, 10, 1}, {1001, 5, 0}, {3001, 120, 0}}},     // hot
    {2, {{4201, 60, 0}, {4202, 5, 0}, {4203, 40, 1}}},      // mounts
    {3, {{3002, 90, 0}, {4301, 70, 0}, {4302, 80, 0}}},     // gear
    {5, {{4501, 15, 0}, {4502, 25, 0}, {4503, 35, 1}}},     // lijin
    {6, {{2014, 30, 0}, {2015, 30, 0}, {900036, 90, 1}}},   // potions
    {7, {{4701, 120, 0}, {4702, 120, 0}, {4703, 120, 0}}},  // gems
    {9, {{4901, 50, 0}, {4902, 10, 0}, {4903, 30, 0}}},     // inlay
    {11, {{1026, 300, 1}, {1353, 10, 0}, {900037, 90, 0}}}, // VIP
    {13, {{5301, 300, 1}, {5302, 280, 0}, {5303, 20, 0}}},  // wings
};

} // namespace

void StandInWorld::installMall() {
    m_peer.respond(Packets::CGMallList::PACKET_ID, [](int, const std::string& body) {
        Packets::CGMallList request;
        if (!decode(body, request))
            return std::vector<std::string>{};
        Packets::GCMallList answer;
        answer.m_nMallType = request.m_nMallType;
        // A type no tab has gets an empty list.
        for (const MallTab& tab : kMallTabs) {
            if (tab.type != request.m_nMallType)
                continue;
            for (std::size_t i = 0; i < 3; ++i) {
                MallList::CMallItem row;
                row.m_nShopItemID = static_cast<int>(i + 1) + 100 * request.m_nMallType;
                row.m_nGoodsID = tab.rows[i].goodsId;
                row.m_nPrice = tab.rows[i].price;
                row.m_nMark = static_cast<uint8_t>(tab.rows[i].mark);
                answer.m_list.m_list.push_back(row);
            }
        }
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
