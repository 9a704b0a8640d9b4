// The stand-in world's guardian beast and secret realm: the guild's beast
// (rows of standin-assets/gamedata.sql) with three worships to go, two of
// them free; worshipping, sending it home and summoning a new one, and the
// realm's opening time the master sets.
#include <string>
#include <vector>

#include "Packets/Faction/CGFactionGuardianAnimal.h"
#include "Packets/Faction/CGFactionGuardianAnimalGoHome.h"
#include "Packets/Faction/CGFactionGuardianAnimalNew.h"
#include "Packets/Faction/CGFactionGuardianAnimalWorship.h"
#include "Packets/Faction/CGFactionMijingSetTime.h"
#include "Packets/Faction/CGFactionMijingTime.h"
#include "Packets/Faction/GCFactionGuardianAnimal.h"
#include "Packets/Faction/GCFactionMijingTime.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The worships a beast needs before it may go home. It is sent to the client as the progress
// maximum and checked by the handlers for worshipping and going home, so the shown goal and the
// rule stay the same.
constexpr int kWorshipTarget = 3;

} // namespace

void StandInWorld::installGuildBeast() {
    // Every answer names the role as the beast's owner: the role leads the guild.
    auto beastFrame = [](const GuildBeast& beast, int roleId, int animation) {
        // Reports the beast's whole state each time, so the client gets the current values even
        // when a request changed nothing.
        Packets::GCFactionGuardianAnimal answer;
        answer.m_nGuardianAnimalID = beast.id;
        answer.m_nAnimalLv = 1;
        answer.m_nFreeWorshipOpen = 1;
        answer.m_nWorshipFreeNum = beast.freeLeft;
        answer.m_nProgressMax = kWorshipTarget;
        answer.m_nProgress = beast.done;
        answer.m_nPlayerID = roleId;
        answer.m_nState = beast.home;
        // Not part of the beast's state: it tells what the request just answered should show, and
        // is 0 when there is nothing to play.
        answer.m_nAnimationKind = static_cast<uint8_t>(animation);
        return std::vector<std::string>{frameOf(answer)};
    };
    // The common path of the four beast requests: lock, find the account, decode, change the
    // beast, answer. The request belongs to the caller and is filled here before change runs, so a
    // change that captured it by reference sees the decoded values. The change runs under m_mutex
    // and must not lock it again. It returns the animation to send.
    auto answerWith = [this, beastFrame](int connection, const std::string& body, auto&& request,
                                         auto&& change) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, request))
            return std::vector<std::string>{};
        const int animation = change(account->beast);
        return beastFrame(account->beast, account->roleId, animation);
    };
    // Asking for the beast is a change that does nothing, so it takes the same checks and gives
    // the same answer as the others.
    m_peer.respond(Packets::CGFactionGuardianAnimal::PACKET_ID,
                   [answerWith](int connection, const std::string& body) {
                       Packets::CGFactionGuardianAnimal request;
                       return answerWith(connection, body, request, [](GuildBeast&) { return 0; });
                   });
    m_peer.respond(Packets::CGFactionGuardianAnimalWorship::PACKET_ID,
                   [answerWith](int connection, const std::string& body) {
                       Packets::CGFactionGuardianAnimalWorship request;
                       return answerWith(connection, body, request, [&request](GuildBeast& beast) {
                           if (beast.done >= kWorshipTarget || beast.home == 1)
                               return 0;
                           // Progress counts paid and free worships alike. Starting from 0, the
                           // three worships return 1, 1 and 2; a fourth is stopped above and
                           // returns 0, with the state unchanged.
                           ++beast.done;
                           if (request.m_nType == 0 && beast.freeLeft > 0)
                               --beast.freeLeft;
                           // The last worship shakes the screen.
                           return beast.done == kWorshipTarget ? 2 : 1;
                       });
                   });
    m_peer.respond(Packets::CGFactionGuardianAnimalGoHome::PACKET_ID,
                   [answerWith](int connection, const std::string& body) {
                       Packets::CGFactionGuardianAnimalGoHome request;
                       return answerWith(connection, body, request, [](GuildBeast& beast) {
                           // Before the third worship the beast stays, and the answer simply shows
                           // it still there. The progress is kept, so further worships remain
                           // closed until a new beast is summoned.
                           if (beast.done >= kWorshipTarget)
                               beast.home = 1;
                           return 0;
                       });
                   });
    m_peer.respond(Packets::CGFactionGuardianAnimalNew::PACKET_ID, [answerWith](int connection,
                                                                                const std::string& body) {
        Packets::CGFactionGuardianAnimalNew request;
        // The whole beast is replaced by one built from the id alone, so nothing of the old one's
        // progress, free worships or state carries over. The full round is thus three worships,
        // going home, then summoning.
        return answerWith(connection, body, request, [&request](GuildBeast& beast) {
            // Only a beast of the configuration and only once the old one went home.
            if (beast.home == 1 && (request.m_nGuardianAnimalID == 1 || request.m_nGuardianAnimalID == 2))
                beast = GuildBeast{request.m_nGuardianAnimalID};
            return 0;
        });
    });

    // The realm's handlers do their own locking and checks, as answerWith deals with the beast
    // alone.
    m_peer.respond(Packets::CGFactionMijingTime::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0)
            return std::vector<std::string>{};
        Packets::GCFactionMijingTime answer;
        answer.m_nTimeType = static_cast<uint8_t>(account->realmTime);
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(
        Packets::CGFactionMijingSetTime::PACKET_ID, [this](int connection, const std::string& body) {
            Packets::CGFactionMijingSetTime request;
            std::lock_guard<std::mutex> lock(m_mutex);
            Account* account = accountOn(connection);
            // A time type above 2 is dropped and the earlier one stays. Nothing is sent back in
            // either case; the stored value is seen when the client next asks for the time.
            if (account && account->roleId != 0 && decode(body, request) && request.m_nTimeType <= 2)
                account->realmTime = request.m_nTimeType;
            return std::vector<std::string>{};
        });
}

} // namespace standin
