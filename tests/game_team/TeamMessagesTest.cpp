// The team messages: their sizes, and what their handlers store and raise
// when they arrive through the receive path.
#include <string>
#include <vector>

#include "Packets/GCTeamInformation.h"
#include "Packets/Team/TOC/GCExitTeam.h"
#include "Packets/Team/TOC/GCInviteTeam.h"
#include "Packets/Team/TOC/GCOtherPlayer.h"
#include "Packets/Team/TOC/GCTeamNotiffPosition.h"
#include "TeamFixture.h"
#include "common/Packet/SocketIOStream.h"
#include "data/map/MapTransportData.h"
#include "data/player/NetPlayerData.h"
#include "manager/ui/uimain/map/UIMapLogic.h"

using namespace team_test;

namespace {

constexpr int kExitTeam = 10200;
constexpr int kMemberLeft = 10222;
constexpr int kNewCaptain = 10224;
constexpr int kHpChange = 10234;
constexpr int kPositions = 10244;
constexpr int kFarAway = 10248;
constexpr int kTeamChange = 10250;

// Notes which of the events 183 and 184 are raised, in their order, but only while the object
// lives. Tests create it just before the message they want to watch, which keeps earlier events
// out of the list.
class Raised : public engine::Ref {
public:
    Raised() {
        for (int id : {183, 184})
            Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(&Raised::on));
    }
    // The registry holds a pointer to this object, so the entries must go before the object does.
    ~Raised() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int on(Events::EventInfo& info) {
        ids.push_back(info.eventID);
        return 1;
    }
    std::vector<int> ids;
};

class TeamMessagesTest : public TeamTest {};

} // namespace

TEST(TeamSizes, FollowTheResultAndTheLists) {
    Packets::GCInviteTeam refused;
    Packets::GCInviteTeam done;
    // The result decides the length: a default message with result 0 has 6 bytes, one with result
    // 1 only its single result byte.
    done.m_nResult = 1;
    Packets::GCExitTeam other;
    other.m_nResult = 2;
    Packets::GCTeamInformation info;
    info.m_strDeclare = "abc";
    Packets::CTeamMember member;
    member.m_strName = "Lin";
    member.m_strText = "xy";
    info.m_members.m_list = {member, member};
    Packets::GCOtherPlayer players;
    Packets::OtherPlayerslist::OtherPlayer alone;
    alone.m_strName = "ab";
    alone.m_strText = "c";
    // Copied from the player without a team, so the flag and the team text are the only
    // differences. They take the size from 15 to 26: 7 more fixed bytes and the 4 letters of
    // "team".
    Packets::OtherPlayerslist::OtherPlayer teamed = alone;
    teamed.m_nTeamFlag = 1;
    teamed.m_strTeamText = "team";
    const struct {
        const char* what;
        int size;
        int expected;
    } rows[] = {
        {"result 0", refused.GetPacketSize(), 6},
        {"result 1", done.GetPacketSize(), 1},
        {"exit result 2", other.GetPacketSize(), 1},
        {"team information", info.GetPacketSize(), 7 + 3 + 2 * (32 + 3 + 2)},
        {"nearby player alone", static_cast<int>(Packets::fieldsSize(alone)), 12 + 2 + 1},
        {"nearby player in a team", static_cast<int>(Packets::fieldsSize(teamed)), 19 + 2 + 1 + 4},
    };
    // The team information row adds up to 84: 7 fixed bytes, 3 for "abc", and 37 for each of the
    // two members.
    for (const auto& row : rows)
        EXPECT_EQ(row.size, row.expected) << row.what;
}

TEST_F(TeamMessagesTest, ResultBodiesMustMatchTheirResult) {
    receive(kTeamInformation, teamBody(9, "d", {{100, "Me"}, {200, "You"}}));
    // Result 1 must come as one byte. This body has 4 + 1 bytes too many, so the whole message is
    // dropped and team 9 stays.
    receive(kExitTeam, int8(1) + int32(0) + int8(0));
    EXPECT_EQ(store().m_nTeamID, 9) << "a 6-byte body with result 1 is refused";
    receive(kExitTeam, int8(2));
    EXPECT_EQ(store().m_nTeamID, 9) << "result 2 does nothing";
    // Created only now, so the list holds the events of the accepted exit alone.
    Raised raised;
    receive(kExitTeam, int8(1));
    EXPECT_EQ(store().m_nTeamID, -1);
    EXPECT_EQ(raised.ids, (std::vector<int>{183, 184}));
}

TEST_F(TeamMessagesTest, TeamInformationRebuildsTheStoreWithTheFirstAsCaptain) {
    Raised raised;
    receive(kTeamInformation, teamBody(9, "Hello", {{300, "Lead"}, {100, "Me"}}));
    ASSERT_EQ(store().getTeamItems()->count(), 2u);
    // The captain is the first record of the message, whatever its id; here that is 300 and not
    // the own player.
    EXPECT_TRUE(store().getTeamItem(300)->m_bCaptain);
    EXPECT_FALSE(store().getTeamItem(100)->m_bCaptain);
    EXPECT_EQ(store().m_nCaptainID, 300);
    EXPECT_TRUE(store().getTeamItem(100)->m_bNear);
    EXPECT_EQ(store().getTeamItem(100)->m_nMaxHp, 100);

    // A team without members is still stored: the old members go, and the new id and text are
    // taken over. It raises both events again, so the list below has two pairs.
    receive(kTeamInformation, teamBody(11, "Kept", {}));
    EXPECT_EQ(store().getTeamItems()->count(), 0u);
    EXPECT_EQ(store().m_nTeamID, 11);
    EXPECT_EQ(store().m_strDeclare, "Kept");
    EXPECT_EQ(raised.ids, (std::vector<int>{183, 184, 183, 184}));
}

TEST_F(TeamMessagesTest, MemberNoticesChangeOnlyMembers) {
    receive(kTeamInformation, teamBody(9, "", {{300, "Lead"}, {100, "Me"}, {400, "Far"}}));
    // Nobody in the team has id 999, so this must pass without effect; the next message shows that
    // a member's values do change.
    receive(kHpChange, int32(999) + int32(1) + int32(2));
    receive(kHpChange, int32(400) + int32(10) + int32(20));
    EXPECT_EQ(store().getTeamItem(400)->m_nHp, 10);
    EXPECT_EQ(store().getTeamItem(400)->m_nMaxHp, 20);

    MapTransportData* own = DataManager::getInstance()->m_pMapTransportData.get();
    ASSERT_NE(own, nullptr);
    own->m_nCurSceneID = 5;
    own->m_nLine = 2;
    receive(kFarAway, int32(400) + int32(1) + int32(5));
    EXPECT_FALSE(store().getTeamItem(400)->m_bNear) << "another line";
    receive(kFarAway, int32(400) + int32(2) + int32(5));
    EXPECT_TRUE(store().getTeamItem(400)->m_bNear);
    Raised raised;
    receive(kFarAway, int32(999) + int32(2) + int32(5));
    EXPECT_EQ(raised.ids, (std::vector<int>{184})) << "a non-member still redraws the team track";

    // Captaincy moves and is not just added: the flag of 300 must be cleared when 100 gets it.
    receive(kNewCaptain, int32(100));
    EXPECT_TRUE(store().getTeamItem(100)->m_bCaptain);
    EXPECT_FALSE(store().getTeamItem(300)->m_bCaptain);
    receive(kMemberLeft, int32(400));
    EXPECT_EQ(store().getTeamItem(400), nullptr);
}

TEST_F(TeamMessagesTest, PositionsNeedTheMapWindowAndAtMostThree) {
    receive(kTeamInformation, teamBody(9, "", {{300, "Lead"}, {100, "Me"}}));
    ASSERT_EQ(hud->getUIMapLogic(), nullptr);
    // An empty list would mark both members as far away if it were applied, so the unchanged flag
    // shows that the message was ignored.
    receive(kPositions, int8(0));
    EXPECT_TRUE(store().getTeamItem(300)->m_bNear) << "no map window: nothing changes";

    // Records the grid points the positions hand the map window.
    class RecordingMap : public UIMapLogic {
    public:
        // A null pointer is noted as an empty list, so each call leaves an entry.
        void updatePlayerFarawayPosition(const std::vector<engine::Point>* gridPoints) override {
            seen.push_back(gridPoints ? *gridPoints : std::vector<engine::Point>{});
        }
        std::vector<std::vector<engine::Point>> seen;
    };
    engine::RefPtr<RecordingMap> map(new RecordingMap);
    // The RefPtr holds a reference of its own. This gives back the one from new, so the map is
    // deleted when the last holder lets go.
    map->release();
    hud->setUIMapLogic(map.get());
    // One position takes 8 bytes, a 4-byte id and two 2-byte coordinates, so 32 bytes are exactly
    // four. The length is right, and the refusal comes from the count.
    const std::string four = int8(4) + std::string(32, '\0');
    receive(kPositions, four);
    EXPECT_TRUE(map->seen.empty()) << "four positions are refused";
    // Only 300 is listed. Being listed makes a member near and being left out makes it far, so 100
    // loses its flag.
    receive(kPositions, int8(1) + int32(300) + int16(1) + int16(2));
    EXPECT_TRUE(store().getTeamItem(300)->m_bNear);
    EXPECT_FALSE(store().getTeamItem(100)->m_bNear);
    ASSERT_EQ(map->seen.size(), 1u);
    ASSERT_EQ(map->seen[0].size(), 1u);
    // The grid point reaches the map as it was sent, 1 and 2, with no conversion on the way.
    EXPECT_EQ(map->seen[0][0].x, 1);
    EXPECT_EQ(map->seen[0][0].y, 2);
    // Takes the local map out of the HUD before the test ends.
    hud->setUIMapLogic(nullptr);
}

TEST_F(TeamMessagesTest, TeamNameOfTheOwnPlayerIsAlsoStored) {
    // Id 100 is the own player, set by the fixture. The same message for player 7 must leave the
    // stored name alone.
    receive(kTeamChange, int32(100) + text("Wolves"));
    EXPECT_EQ(DataManager::getInstance()->m_pNetPlayerData->m_strTeamName, "Wolves");
    receive(kTeamChange, int32(7) + text("Other"));
    EXPECT_EQ(DataManager::getInstance()->m_pNetPlayerData->m_strTeamName, "Wolves");
}
