// The stand-in world's guardian beast and secret realm opening time, read back through the client's own
// messages.
#include <gtest/gtest.h>

#include "Packets/Faction/CGFactionGuardianAnimal.h"
#include "Packets/Faction/CGFactionGuardianAnimalGoHome.h"
#include "Packets/Faction/CGFactionGuardianAnimalNew.h"
#include "Packets/Faction/CGFactionGuardianAnimalWorship.h"
#include "Packets/Faction/CGFactionMijingSetTime.h"
#include "Packets/Faction/CGFactionMijingTime.h"
#include "Packets/Faction/GCFactionGuardianAnimal.h"
#include "Packets/Faction/GCFactionMijingTime.h"
#include "StandInWire.h"
#include "tools/standin/StandInWorld.h"

using namespace standintest;

// Follows one beast through a whole round: shown at the start, worshipped until its progress is
// full, sent home, and replaced by another that starts from nothing. The steps depend on each
// other, since going home is refused until the worships are done. The second half sets the realm's
// opening time and asks for it again. Refused requests are checked by the unchanged state that
// comes back.
TEST(StandInWorld, TheGuardianBeastIsWorshippedSentHomeAndReplaced) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "keeper");
    // Every beast request is answered with the same full state message, so one helper serves them
    // all. The forwarding reference takes both temporaries and the named requests that are changed
    // and sent again.
    const auto beast = [&](auto&& request) {
        client.send(request);
        Packets::GCFactionGuardianAnimal answer;
        EXPECT_TRUE(client.receiveNextAs(answer));
        return answer;
    };
    Packets::GCFactionGuardianAnimal shown = beast(Packets::CGFactionGuardianAnimal());
    EXPECT_EQ(shown.m_nGuardianAnimalID, 1);
    EXPECT_EQ(shown.m_nProgress, 0);
    EXPECT_EQ(shown.m_nWorshipFreeNum, 2);
    EXPECT_NE(shown.m_nPlayerID, 0) << "the role owns it";

    // Sending home and summoning wait for the last worship, which shakes the screen.
    EXPECT_EQ(beast(Packets::CGFactionGuardianAnimalGoHome()).m_nState, 0);
    Packets::CGFactionGuardianAnimalWorship worship;
    worship.m_nType = 0;
    EXPECT_EQ(beast(worship).m_nAnimationKind, 1);
    worship.m_nType = 1;
    // One worship of type 0 and two of type 1 bring the progress from 0 to 3, while the free count
    // only falls from 2 to 1.
    beast(worship);
    shown = beast(worship);
    EXPECT_EQ(shown.m_nProgress, 3);
    EXPECT_EQ(shown.m_nWorshipFreeNum, 1) << "a paid worship keeps the free one";
    EXPECT_EQ(shown.m_nAnimationKind, 2);
    EXPECT_EQ(beast(Packets::CGFactionGuardianAnimalGoHome()).m_nState, 1);
    Packets::CGFactionGuardianAnimalNew summon;
    summon.m_nGuardianAnimalID = 9;
    EXPECT_EQ(beast(summon).m_nGuardianAnimalID, 1) << "no such beast";
    // The summon comes after the beast went home; the new one shows state 0 and progress 0, so
    // nothing carries over from the first.
    summon.m_nGuardianAnimalID = 2;
    shown = beast(summon);
    EXPECT_EQ(shown.m_nGuardianAnimalID, 2);
    EXPECT_EQ(shown.m_nState, 0);
    EXPECT_EQ(shown.m_nProgress, 0);

    // The realm's opening time keeps the master's choice of the three.
    const auto realmTime = [&] {
        // The test reads no reply to the set request, so asking again is how it learns whether the
        // choice was kept.
        Packets::CGFactionMijingTime ask;
        client.send(ask);
        Packets::GCFactionMijingTime answer;
        EXPECT_TRUE(client.receiveNextAs(answer));
        return static_cast<int>(answer.m_nTimeType);
    };
    EXPECT_EQ(realmTime(), 1);
    Packets::CGFactionMijingSetTime set;
    set.m_nTimeType = 2;
    client.send(set);
    EXPECT_EQ(realmTime(), 2);
    // A type outside the three leaves the earlier choice of 2 standing; it neither falls back to 1
    // nor gets stored.
    set.m_nTimeType = 7;
    client.send(set);
    EXPECT_EQ(realmTime(), 2);
}
