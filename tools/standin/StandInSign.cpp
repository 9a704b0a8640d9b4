// The stand-in world's sign-in calendar: a month of thirty days, the first
// five signed and the sixth missed, with four cumulative rewards; the first
// is reached and waits to be claimed.
#include <string>
#include <vector>

#include "Packets/Activity/sign/CGSignList.h"
#include "Packets/Activity/sign/SignMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Goods models of standin-assets/gamedata.sql.
constexpr int kDayGoods[] = {2001, 1001, 3001};
constexpr int kDays = 30;
constexpr int kSignedDays = 5;

struct Total {
    int requiredDays;
    int goodsId;
    int count;
};
constexpr Total kTotals[] = {{5, 2001, 1}, {10, 1001, 2}, {20, 3001, 1}, {28, 2001, 5}};

} // namespace

void StandInWorld::installSign() {
    m_peer.respond(Packets::CGSignList::PACKET_ID, [](int, const std::string&) {
        Packets::GCSignList answer;
        for (int day = 1; day <= kDays; ++day) {
            Packets::SignDay entry;
            entry.m_nGoodsID = kDayGoods[day % 3];
            entry.m_nCount = static_cast<uint8_t>(1 + day % 4);
            entry.m_nState = day <= kSignedDays ? 1 : day == kSignedDays + 1 ? 2 : 0;
            answer.m_days.m_list.push_back(entry);
        }
        for (const Total& total : kTotals) {
            Packets::SignTotal entry;
            entry.m_nRequiredDays = static_cast<uint8_t>(total.requiredDays);
            entry.m_nGoodsID = total.goodsId;
            entry.m_nCount = total.count;
            entry.m_nUnclaimed = 1;
            answer.m_totals.m_list.push_back(entry);
        }
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
