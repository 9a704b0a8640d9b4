// The stand-in world's couple: every role is married to the first friend of
// its contact list, who is online, so that the social entrance popup's couple
// button opens the couple window with both figures.
#include <string>
#include <vector>

#include "Packets/Marriage/CGMarriageUIReq.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

constexpr int kPartnerId = 900001;
constexpr const char* kPartnerName = "Aster";
constexpr int kPartnerShown = 2;
constexpr int kPartnerLook = 2;
constexpr int kPartnerJob = 2;
constexpr int kCoupleSkill = 1;

} // namespace

void StandInWorld::installCouple() {
    m_peer.respond(Packets::CGMarriageUIReq::PACKET_ID, [this](int connection, const std::string&) {
        Packets::GCMarriageUIResp couple;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const Account* account = accountOn(connection);
            if (!account)
                return std::vector<std::string>{};
            couple.m_strOwnName = account->roleName;
        }
        couple.m_nPartnerID = kPartnerId;
        couple.m_strPartnerName = kPartnerName;
        couple.m_nPartnerState = kPartnerShown;
        couple.m_nPartnerLook = kPartnerLook;
        couple.m_nPartnerJob = kPartnerJob;
        couple.m_nSkillID_1 = kCoupleSkill;
        couple.m_arrCoupleSkills = {kCoupleSkill, 0, 0};
        return std::vector<std::string>{frameOf(couple)};
    });
}

} // namespace standin
