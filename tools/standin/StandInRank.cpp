// The stand-in world's ranking boards: the boards whose rows carry one value
// answer with a few named players, the stand-in's own player among them.
#include <string>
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
// The own player's place on every board; it stands outside the rows sent.
constexpr int kOwnRank = 57;

template <class Reply> std::string boardFrame() {
    Reply answer;
    answer.m_list.m_nOwnRank = static_cast<uint8_t>(kOwnRank);
    int16_t rank = 1;
    for (const Ranked& r : kRows) {
        Packets::CRankRow row;
        row.m_nPlayerID = r.playerId;
        row.m_strName = r.name;
        row.m_nValue = r.value;
        row.m_nRank = rank++;
        answer.m_list.m_rows.m_list.push_back(row);
    }
    return frameOf(answer);
}

} // namespace

void StandInWorld::installRank() {
    const auto answer = [this](int request, std::string (*frame)()) {
        m_peer.respond(request,
                       [frame](int, const std::string&) { return std::vector<std::string>{frame()}; });
    };
    answer(Packets::CGRankShenTong::PACKET_ID, &boardFrame<Packets::GCRankShenTong>);
    answer(Packets::CGRankPersonLevel::PACKET_ID, &boardFrame<Packets::GCRankPersonLevel>);
    answer(Packets::CGRankMoney::PACKET_ID, &boardFrame<Packets::GCRankMoney>);
    answer(Packets::CGRankJingJie::PACKET_ID, &boardFrame<Packets::GCRankJingJie>);
    answer(Packets::CGRankFaBao::PACKET_ID, &boardFrame<Packets::GCRankFaBao>);
}

} // namespace standin
