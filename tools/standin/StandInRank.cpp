// The stand-in world's ranking boards: each board the ranking window's tabs
// ask for answers with rows of its own (another order of the world's players,
// values of its kind), and the asking role stands on it, the last row, at the
// place the reply names. The guild board ranks guilds, the role's own among them.
#include <string>
#include <type_traits>
#include <vector>

#include "Packets/Rank/RankMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

struct Ranked {
    int playerId;
    const char* name;
    int value;
};
// The players above the role, best first, board by board.
constexpr Ranked kPower[] = {{9101, "Hollow Sage", 9800}, {9102, "River Ward", 8650},
                             {9103, "Ash Lantern", 7420}, {9104, "Quiet Moth", 6100},
                             {9105, "Stone Lark", 5300},  {9106, "Fen Walker", 4180}};
constexpr Ranked kLevel[] = {{9103, "Ash Lantern", 62}, {9101, "Hollow Sage", 60}, {9106, "Fen Walker", 57},
                             {9102, "River Ward", 55},  {9105, "Stone Lark", 51},  {9104, "Quiet Moth", 48}};
constexpr Ranked kWealth[] = {{9105, "Stone Lark", 482000},  {9104, "Quiet Moth", 365500},
                              {9101, "Hollow Sage", 290100}, {9106, "Fen Walker", 174800},
                              {9103, "Ash Lantern", 96300},  {9102, "River Ward", 51200}};
// The realm board's values are realms (rows of the realm table), shown by name.
constexpr Ranked kRealms[] = {{9102, "River Ward", 106}, {9101, "Hollow Sage", 105},
                              {9104, "Quiet Moth", 104}, {9103, "Ash Lantern", 104},
                              {9106, "Fen Walker", 103}, {9105, "Stone Lark", 103}};
constexpr Ranked kMounts[] = {{9106, "Fen Walker", 3120}, {9102, "River Ward", 2870},
                              {9105, "Stone Lark", 2410}, {9101, "Hollow Sage", 1990},
                              {9104, "Quiet Moth", 1560}, {9103, "Ash Lantern", 1200}};
constexpr Ranked kTreasures[] = {{9104, "Quiet Moth", 5400},  {9103, "Ash Lantern", 4950},
                                 {9102, "River Ward", 4300},  {9106, "Fen Walker", 3720},
                                 {9101, "Hollow Sage", 2890}, {9105, "Stone Lark", 2100}};
constexpr Ranked kWings[] = {{9101, "Hollow Sage", 18}, {9105, "Stone Lark", 16}, {9103, "Ash Lantern", 15},
                             {9102, "River Ward", 13},  {9106, "Fen Walker", 11}, {9104, "Quiet Moth", 9}};
// The guilds and the player each one's details open on.
constexpr Ranked kGuilds[] = {{9101, "Lantern Hall", 48200}, {9103, "River Oath", 39750},
                              {9105, "Stone Circle", 31400}, {9106, "Fen Watch", 22900},
                              {9102, "Ash Banner", 18400},   {9104, "Moth Lodge", 12100}};

// What the asking role brings to a board: its value there (the level board
// takes the role's level) and, for the guild board, its own guild.
struct Own {
    int roleId;
    std::string roleName;
    int level;
};

template <class Row> Row rowOf(int playerId, const std::string& name, int value, int16_t rank) {
    Row row;
    row.m_nPlayerID = playerId;
    row.m_strName = name;
    row.m_nRank = rank;
    if constexpr (std::is_same_v<Row, Packets::CRankGuildRow>) {
        row.m_dValue = value;
    } else {
        row.m_nValue = value;
    }
    if constexpr (std::is_same_v<Row, Packets::CRankHorseRow>)
        row.m_nValue2 = value / 10;
    return row;
}

// The board's rows, then the role's own (its guild's on the guild board) as the
// last one; its place is the header's own position, which the window shows.
template <class Reply, const auto& kEntries>
std::string boardFrame(const Own& own, int ownValue, const std::string& ownName) {
    Reply answer;
    using Row = typename decltype(answer.m_list.m_rows.m_list)::value_type;
    int16_t rank = 1;
    for (const Ranked& r : kEntries)
        answer.m_list.m_rows.m_list.push_back(rowOf<Row>(r.playerId, r.name, r.value, rank++));
    answer.m_list.m_rows.m_list.push_back(rowOf<Row>(own.roleId, ownName, ownValue, rank));
    answer.m_list.m_nOwnRank = static_cast<uint8_t>(rank);
    return frameOf(answer);
}

template <class Reply, const auto& kEntries> std::string playerBoard(const Own& own, int value) {
    return boardFrame<Reply, kEntries>(own, value, own.roleName);
}

} // namespace

void StandInWorld::installRank() {
    // The role's value on each player board stands below the last player's.
    using Board = std::string (*)(const Own&);
    const auto answer = [this](int request, Board board) {
        m_peer.respond(request, [this, board](int connection, const std::string&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            const Account* account = accountOn(connection);
            if (!account || account->roleId == 0)
                return std::vector<std::string>{};
            const Own own{account->roleId, account->roleName, m_meadow.level()};
            return std::vector<std::string>{board(own)};
        });
    };
    answer(Packets::CGRankShenTong::PACKET_ID,
           [](const Own& own) { return playerBoard<Packets::GCRankShenTong, kPower>(own, 1250); });
    answer(Packets::CGRankPersonLevel::PACKET_ID,
           [](const Own& own) { return playerBoard<Packets::GCRankPersonLevel, kLevel>(own, own.level); });
    answer(Packets::CGRankMoney::PACKET_ID,
           [](const Own& own) { return playerBoard<Packets::GCRankMoney, kWealth>(own, 3400); });
    answer(Packets::CGRankJingJie::PACKET_ID,
           [](const Own& own) { return playerBoard<Packets::GCRankJingJie, kRealms>(own, 102); });
    answer(Packets::CGRankHorse::PACKET_ID,
           [](const Own& own) { return playerBoard<Packets::GCRankHorse, kMounts>(own, 860); });
    answer(Packets::CGRankFaBao::PACKET_ID,
           [](const Own& own) { return playerBoard<Packets::GCRankFaBao, kTreasures>(own, 640); });
    answer(Packets::CGRankBangHui::PACKET_ID, [](const Own& own) {
        return boardFrame<Packets::GCRankBangHui, kGuilds>(own, 8800, StandInWorld::kGuildName);
    });
    answer(Packets::CGRankWing::PACKET_ID,
           [](const Own& own) { return playerBoard<Packets::GCRankWing, kWings>(own, 2); });
}

} // namespace standin
