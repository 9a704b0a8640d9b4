// The stand-in world's lucky wheel and wealth-of-heaven count: the wheel's 14
// prizes are the stand-in goods in turn; spins draw cells 5, 6, 7 ... and the
// drawn prize waits until collected. The heaven count window gets a period of
// three counts and ten seconds.
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Activity/CGActivityLuckWheelInfo.h"
#include "Packets/Activity/HeavenMessages.h"
#include "Packets/Activity/LuckWheelMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// An account's wheelPending below this count is the cell of a drawn prize that waits to be
// collected. The value kCells itself means that nothing waits, so it must stay outside the range
// of real cells.
constexpr int kCells = Packets::ActivityLuckWheelDataList::kMaxPrizes;
constexpr int kFirstDraw = 5;
constexpr int kGoods[] = {StandInWorld::kHerb, StandInWorld::kPotion, StandInWorld::kSword};
constexpr int kHeavenCount = 3;
constexpr int kHeavenSeconds = 10;

// Cell i holds kGoods[i % 3] in an amount of i + 1, so cell 5 holds six of kSword. The pending
// cell is sent along with the prizes, or kCells when no prize waits.
std::string wheelOf(int pending) {
    Packets::GCActivityLuckWheelInfo wheel;
    for (int i = 0; i < kCells; ++i) {
        Packets::ActivityLuckWheelDataItem prize;
        prize.m_nItemId = kGoods[i % 3];
        prize.m_nItemCount = static_cast<uint8_t>(1 + i);
        wheel.m_list.m_list.push_back(prize);
    }
    wheel.m_nPendingIndex = static_cast<uint8_t>(pending);
    return frameOf(wheel);
}

} // namespace

void StandInWorld::installLuckWheel() {
    m_peer.respond(Packets::CGActivityLuckWheelInfo::PACKET_ID, [this](int connection, const std::string&) {
        // The lock is held until the answer is built, since the account is reached through a
        // pointer into shared state.
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        return std::vector<std::string>{wheelOf(account->wheelPending)};
    });
    m_peer.respond(Packets::CGActivityLuckWheelInfoLottery::PACKET_ID,
                   [this](int connection, const std::string&) {
                       std::lock_guard<std::mutex> lock(m_mutex);
                       Account* account = accountOn(connection);
                       // A second spin gets no answer while a prize waits; otherwise it would
                       // overwrite the uncollected cell.
                       if (!account || account->wheelPending < kCells)
                           return std::vector<std::string>{};
                       Packets::GCActivityLuckWheelInfoLottery drawn;
                       // The spin count rises after it is used: the first spin gives cell 5 and,
                       // with 14 cells, the tenth gives (5 + 9) % 14 = 0.
                       account->wheelPending = (kFirstDraw + account->wheelSpins++) % kCells;
                       drawn.m_nIndex = static_cast<uint8_t>(account->wheelPending);
                       return std::vector<std::string>{frameOf(drawn)};
                   });
    m_peer.respond(Packets::CGActivityLuckWheelInfoGet::PACKET_ID,
                   [this](int connection, const std::string&) {
                       std::lock_guard<std::mutex> lock(m_mutex);
                       // Collecting sends no frame and only frees the wheel for the next spin. The
                       // spin count stays, so the next draw moves on to the following cell.
                       if (Account* account = accountOn(connection))
                           account->wheelPending = kCells;
                       return std::vector<std::string>{};
                   });
    m_peer.respond(Packets::CGActivityHeavenUIReq::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        Packets::GCActivityHeavenCountResp count;
        count.m_nCount = kHeavenCount;
        count.m_nSeconds = kHeavenSeconds;
        return std::vector<std::string>{frameOf(count)};
    });
}

} // namespace standin
