// The stand-in world's view of another player: a request for the sheet of
// one of the meadow's walkers is answered with its name, job, level, numbers
// and worn gear, which opens the client's view of that player.
#include <string>
#include <vector>

#include "Packets/scene/TOC/GCPlayerAttributeInfo.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The sheet's values in the message's order of attributes: HP, maximum HP,
// mana, maximum mana, stamina, maximum stamina (as the walkers enter the
// view), then attack, defence, critical, dodge, attack speed, move speed.
constexpr int kSheetFirst = 2;
constexpr int32_t kSheet[] = {300, 300, 120, 120, 50, 50, 46, 31, 12, 9, 100, 120};
// The walkers' divine power, which the view draws in digits at its top.
constexpr int32_t kWalkerPower = 860;
// A worn piece's quality, among its bytes: the walkers' gear is of the second quality.
constexpr std::size_t kQualityByte = 1;
constexpr uint8_t kWornQuality = 2;

} // namespace

void StandInWorld::installOtherView() {
    m_peer.respond(Packets::CGPlayerAttributeInfo::PACKET_ID, [this](int, const std::string& body) {
        Packets::CGPlayerAttributeInfo request;
        if (!decode(body, request))
            return std::vector<std::string>{};
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const StandInMeadow::Walker& walker : m_meadow.walkers()) {
            if (walker.id != request.m_nRoleID)
                continue;
            Packets::GCPlayerAttributeInfo sheet;
            sheet.m_nRoleID = walker.id;
            sheet.m_strName = walker.name;
            sheet.m_nLevel = StandInMeadow::kWalkerLevel;
            sheet.m_nJob = static_cast<uint8_t>(walker.job);
            sheet.m_nShenTong = kWalkerPower;
            for (std::size_t i = 0; i < std::size(kSheet); ++i)
                sheet.m_nAttr[kSheetFirst + i] = kSheet[i];
            for (const StandInMeadow::Worn& worn : StandInMeadow::walkerGear()) {
                Packets::CharacterGoods goods;
                goods.m_nItemID = worn.goodsId;
                goods.m_nIndex = static_cast<int16_t>(worn.point);
                goods.m_nBytes[kQualityByte] = kWornQuality;
                sheet.m_goods.push_back(goods);
            }
            sheet.m_nGoodsCount = static_cast<uint8_t>(sheet.m_goods.size());
            return std::vector<std::string>{frameOf(sheet)};
        }
        return std::vector<std::string>{};
    });
}

} // namespace standin
