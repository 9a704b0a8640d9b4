// Each task request goes to the server with its exact bytes.
#include <functional>

#include "QuestFixture.h"
#include "data/task/TaskPacket.h"

namespace {

using TaskPacketTest = QuestTest;

} // namespace

TEST_F(TaskPacketTest, EachSenderWritesItsMessage) {
    GameServerPeer peer;
    // Frames that arrived while connecting come first, so this count is the index of the first
    // frame the cases produce.
    const std::size_t before = connectTo(peer);
    struct Case {
        const char* name;
        std::function<void()> send;
        int id;
        std::string body;
    };
    // Integers go out high byte first, in the width of their field: the scene 20101 is 0x4E85 and
    // fills four bytes as 0, 0, 0x4E, 0x85, while -2 in a two-byte field becomes 0xFF, 0xFE. Cases
    // sharing an id, such as the two submits, are told apart by body alone.
    const Case cases[] = {
        {"accept", [] { TaskPacket::requestTaskAccept(0x01020304); }, 10261, bytes({1, 2, 3, 4})},
        {"submit without an item", [] { TaskPacket::requestTaskSubmit(101, -1, 0); }, 10263,
         bytes({0, 0, 0, 101, 0xFF, 0xFF, 0, 0, 0, 0})},
        {"submit with an item", [] { TaskPacket::requestTaskSubmit(101, 0x0203, 7); }, 10263,
         bytes({0, 0, 0, 101, 2, 3, 0, 0, 0, 7})},
        {"cancel", [] { TaskPacket::requestTaskCancel(-1); }, 10265, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"track", [] { TaskPacket::requestTaskTrack(101, 1, 0x0A0B0C0D); }, 10267,
         bytes({0, 0, 0, 101, 1, 0x0A, 0x0B, 0x0C, 0x0D})},
        {"ring submit", [] { TaskPacket::requestTaskLoopSubmit(109); }, 10269, bytes({0, 0, 0, 109})},
        {"ring info", [] { TaskPacket::requestTaskLoopInfo(109); }, 20025, bytes({0, 0, 0, 109})},
        {"ring stars", [] { TaskPacket::requestTaskLoopRefreshStar(0x7FFFFFFF); }, 20007,
         bytes({0x7F, 0xFF, 0xFF, 0xFF})},
        {"teleport", [] { TaskPacket::requestTaskTeleport(101, 20101, 30, -2, 3, 500); }, 20027,
         bytes({0, 0, 0, 101, 0, 0, 0x4E, 0x85, 0, 30, 0xFF, 0xFE, 0, 0, 0, 3, 0, 0, 1, 0xF4})},
    };
    // Everything is sent before anything is compared, and the comparison goes by position, so the
    // table's order is the expected order on the wire.
    for (const Case& c : cases)
        c.send();
    const std::size_t count = sizeof cases / sizeof cases[0];
    // Stops the test when frames are missing, because the loop below would otherwise index past
    // the end of the vector.
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() >= before + count; }));
    const auto frames = peer.frames();
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(frames[before + i], GameServerPeer::payload(cases[i].id, cases[i].body)) << cases[i].name;
}
