// The stand-in world's item mall: every tab sells the stand-in goods, and the
// role has no money to spend (its attributes carry none).
#include <string>
#include <vector>

#include "Packets/Shop/CGMallList.h"
#include "Packets/Shop/GCMallList.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Shop item id, goods model (rows of standin-assets/gamedata.sql), unit price, mark.
struct MallGoods {
    int shopItemId;
    int goodsId;
    int price;
    int mark;
};
constexpr MallGoods kMallGoods[] = {
    {1, 2001, 10, 1},
    {2, 1001, 5, 0},
    {3, 3001, 120, 0},
};

} // namespace

void StandInWorld::installMall() {
    m_peer.respond(Packets::CGMallList::PACKET_ID, [](int, const std::string& body) {
        Packets::CGMallList request;
        if (!decode(body, request))
            return std::vector<std::string>{};
        Packets::GCMallList answer;
        answer.m_nMallType = request.m_nMallType;
        for (const MallGoods& goods : kMallGoods) {
            MallList::CMallItem row;
            row.m_nShopItemID = goods.shopItemId + 100 * request.m_nMallType;
            row.m_nGoodsID = goods.goodsId;
            row.m_nPrice = goods.price;
            row.m_nMark = static_cast<uint8_t>(goods.mark);
            answer.m_list.m_list.push_back(row);
        }
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
