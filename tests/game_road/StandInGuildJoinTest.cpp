// The stand-in world's guild player search, invitations and the applications they bring, read back
// through the client's own messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Packets/Faction/CGFactionApplyValidate.h"
#include "Packets/Faction/CGFactionInvite.h"
#include "Packets/Faction/CGFactionSearchPlayer.h"
#include "Packets/Faction/GCFactionApplyJoin.h"
#include "Packets/Faction/GCFactionApplyJoinList.h"
#include "Packets/Faction/GCFactionSearchPlayer.h"
#include "StandInWire.h"
#include "tools/standin/StandInWorld.h"

using namespace standintest;

// Searches for players by the start of their name, then invites some of those found and watches
// the guild's pending applications grow and shrink. The applications are state the world keeps
// between requests, so the order of the invitations and of the acceptance decides what each later
// list holds.
TEST(StandInWorld, TheNameSearchPagesFiveWanderersAndAnInvitedOneAsksToJoin) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "recruiter");

    // Six names start with "Ro" and a page holds five, so page 2 has just Ronan. "Ros" narrows
    // them to two, and "Zed" finds nobody but is still answered, with an empty list.
    const struct {
        const char* name;
        int page;
        std::vector<std::string> found;
    } cases[] = {{"Ro", 1, {"Rowan", "Rosa", "Rook", "Rory", "Roslyn"}},
                 {"Ro", 2, {"Ronan"}},
                 {"Ros", 1, {"Rosa", "Roslyn"}},
                 {"Zed", 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.page));
        Packets::CGFactionSearchPlayer ask;
        ask.m_strPlayerName = c.name;
        ask.m_nPage = static_cast<int16_t>(c.page);
        client.send(ask);
        Packets::GCFactionSearchPlayer answer;
        ASSERT_TRUE(client.receiveNextAs(answer));
        // The answer repeats the name and page asked for, also when nothing was found.
        EXPECT_EQ(answer.m_strPlayerName, c.name);
        EXPECT_EQ(answer.m_nPage, c.page);
        std::vector<std::string> names;
        for (const FactionSearchPlayer& player : answer.m_list.m_vecList)
            names.push_back(player.m_strPlayerName);
        EXPECT_EQ(names, c.found);
        // The count is a field of its own in the message, so it is checked apart from the entries.
        EXPECT_EQ(static_cast<std::size_t>(answer.m_list.m_nCount), c.found.size());
    }

    // Each invited wanderer asks to join; the pending applications follow, an answered one gone.
    const auto invite = [&](int playerId) {
        Packets::CGFactionInvite request;
        request.m_nPlayerID = playerId;
        client.send(request);
    };
    // Sends nothing itself: it reads the list that an invitation brings, so an invite has to come
    // before each call.
    const auto pendingIds = [&] {
        // The list message is kept on the heap instead of the test's stack.
        auto list = std::make_unique<Packets::GCFactionApplyJoinList>();
        std::vector<int> ids;
        EXPECT_TRUE(client.receiveNextAs(*list));
        for (int i = 0; i < list->m_list.readCount(); ++i)
            ids.push_back(list->m_list.m_arrList[i].m_nPlayerID);
        return ids;
    };
    invite(9103);
    Packets::GCFactionApplyJoin asks;
    ASSERT_TRUE(client.receiveNextAs(asks));
    EXPECT_EQ(asks.m_nPlayerID, 9103);
    EXPECT_EQ(asks.m_strPlayerName, "Rook");
    EXPECT_EQ(asks.m_nPlayerLv, 21);
    EXPECT_EQ(pendingIds(), std::vector<int>{9103});
    invite(9101);
    // Applications stay in the order of the invitations, not of the ids: 9103 was invited before
    // 9101.
    EXPECT_EQ(pendingIds(), (std::vector<int>{9103, 9101}));
    Packets::CGFactionApplyValidate answer;
    answer.m_nPlayerID = 9103;
    answer.m_nAccept = 1;
    client.send(answer);
    // Player 9101 is already pending. Inviting that id again brings a fresh list in which it
    // stands once, and the accepted 9103 is gone.
    invite(9101);
    EXPECT_EQ(pendingIds(), std::vector<int>{9101});
    // Nobody else answers an invitation.
    invite(9001);
    EXPECT_TRUE(client.receive(200).empty());
}
