// The stand-in world's ranking boards: every board the ranking window's tabs
// ask for answers with a few named rows, the stand-in's own player outside
// them. The player boards share the names; the guild board names guilds.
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
constexpr Ranked kRows[] = {{9101, "Hollow Sage", 9800}, {9102, "River Ward", 8650},
                            {9103, "Ash Lantern", 7420}, {9104, "Quiet Moth", 6100},
                            {9105, "Stone Lark", 5300},  {9106, "Fen Walker", 4180}};
// The guilds and the player each one's details open on.
constexpr Ranked kGuilds[] = {{9101, "Lantern Hall", 48200},
                              {9103, "River Oath", 39750},
                              {9105, "Stone Circle", 31400},
                              {9106, "Fen Watch", 22900}};
// The realm board's values are realms (rows of the realm table), shown by name.
constexpr Ranked kRealms[] = {{9101, "Hollow Sage", 106}, {9102, "River Ward", 105},
                              {9103, "Ash Lantern", 104}, {9104, "Quiet Moth", 104},
                              {9105, "Stone Lark", 103},  {9106, "Fen Walker", 102}};
// The own player's place on every board; it stands outside the rows sent.
constexpr int kOwnRank = 57;

// A row of a board from a ranked entry: each row layout carries the shared
// fields under the same names.
template <class Row> Row rowOf(const Ranked& r, int16_t rank) {
    Row row;
    row.m_nPlayerID = r.playerId;
    row.m_strName = r.name;
    row.m_nRank = rank;
    if constexpr (std::is_same_v<Row, Packets::CRankGuildRow>) {
        row.m_dValue = r.value;
    } else {
        row.m_nValue = r.value;
    }
    if constexpr (std::is_same_v<Row, Packets::CRankHorseRow>)
        row.m_nValue2 = r.value / 10;
    return row;
}

template <class Reply, const auto& kEntries> std::string boardFrame() {
    Reply answer;
    answer.m_list.m_nOwnRank = static_cast<uint8_t>(kOwnRank);
    using Row = typename decltype(answer.m_list.m_rows.m_list)::value_type;
    int16_t rank = 1;
    for (const Ranked& r : kEntries)
        answer.m_list.m_rows.m_list.push_back(rowOf<Row>(r, rank++));
    return frameOf(answer);
}

} // namespace

void StandInWorld::installRank() {
    const auto answer = [this](int request, std::string (*frame)()) {
        m_peer.respond(request,
                       [frame](int, const std::string&) { return std::vector<std::string>{frame()}; });
    };
    answer(Packets::CGRankShenTong::PACKET_ID, &boardFrame<Packets::GCRankShenTong, kRows>);
    answer(Packets::CGRankPersonLevel::PACKET_ID, &boardFrame<Packets::GCRankPersonLevel, kRows>);
    answer(Packets::CGRankMoney::PACKET_ID, &boardFrame<Packets::GCRankMoney, kRows>);
    answer(Packets::CGRankJingJie::PACKET_ID, &boardFrame<Packets::GCRankJingJie, kRealms>);
    answer(Packets::CGRankHorse::PACKET_ID, &boardFrame<Packets::GCRankHorse, kRows>);
    answer(Packets::CGRankFaBao::PACKET_ID, &boardFrame<Packets::GCRankFaBao, kRows>);
    answer(Packets::CGRankBangHui::PACKET_ID, &boardFrame<Packets::GCRankBangHui, kGuilds>);
    answer(Packets::CGRankWing::PACKET_ID, &boardFrame<Packets::GCRankWing, kRows>);
}

} // namespace standin
