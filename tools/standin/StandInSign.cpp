// The stand-in world's sign-in calendar: a month of thirty days whose seventh
// is today, the first five signed and the sixth missed, with four cumulative
// rewards; the first is reached and waits to be claimed. Signing marks today,
// a make-up marks the missed day, a claim takes a reached reward; each answer is
// the month again, as the role now has it.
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
constexpr int kToday = 7;

struct Total {
    int requiredDays;
    int goodsId;
    int count;
};
constexpr Total kTotals[] = {{5, 2001, 1}, {10, 1001, 2}, {20, 3001, 1}, {28, 2001, 5}};

// 1 signed, 2 missed (a day before today not signed), 0 today or ahead.
uint8_t dayState(const std::set<int>& signedDays, int day) {
    if (signedDays.count(day))
        return 1;
    return day < kToday ? 2 : 0;
}

} // namespace

std::string StandInWorld::signListFrame(const Account& account) {
    Packets::GCSignList answer;
    for (int day = 1; day <= kDays; ++day) {
        Packets::SignDay entry;
        entry.m_nGoodsID = kDayGoods[day % 3];
        entry.m_nCount = static_cast<uint8_t>(1 + day % 4);
        entry.m_nState = dayState(account.signedDays, day);
        answer.m_days.m_list.push_back(entry);
    }
    for (const Total& total : kTotals) {
        Packets::SignTotal entry;
        entry.m_nRequiredDays = static_cast<uint8_t>(total.requiredDays);
        entry.m_nGoodsID = total.goodsId;
        entry.m_nCount = total.count;
        entry.m_nUnclaimed = account.claimedSignTotals.count(total.requiredDays) ? 0 : 1;
        answer.m_totals.m_list.push_back(entry);
    }
    return frameOf(answer);
}

void StandInWorld::installSign() {
    // Each request changes the role's month when it may, and the month goes back either way.
    const auto answer = [this](int request, void (*change)(Account&, const std::string& body)) {
        m_peer.respond(request, [this, change](int connection, const std::string& body) {
            std::lock_guard<std::mutex> lock(m_mutex);
            Account* account = accountOn(connection);
            if (!account || account->roleId == 0)
                return std::vector<std::string>{};
            change(*account, body);
            return std::vector<std::string>{signListFrame(*account)};
        });
    };
    answer(Packets::CGSignList::PACKET_ID, [](Account&, const std::string&) {});
    answer(Packets::CGSign::PACKET_ID,
           [](Account& account, const std::string&) { account.signedDays.insert(kToday); });
    answer(Packets::CGSignTotalFill::PACKET_ID, [](Account& account, const std::string& body) {
        Packets::CGSignTotalFill fill;
        if (decode(body, fill) && dayState(account.signedDays, fill.m_nDay) == 2)
            account.signedDays.insert(fill.m_nDay);
    });
    answer(Packets::CGSignTotal::PACKET_ID, [](Account& account, const std::string& body) {
        Packets::CGSignTotal claim;
        if (!decode(body, claim))
            return;
        for (const Total& total : kTotals)
            if (total.requiredDays == claim.m_nRequiredDays &&
                static_cast<int>(account.signedDays.size()) >= total.requiredDays)
                account.claimedSignTotals.insert(total.requiredDays);
    });
}

} // namespace standin
