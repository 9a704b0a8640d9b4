/*
 * Feeds hand-built bodies of the walk, attack and other player messages to the reader and checks
 * the size each one takes, the fields it leaves and the bodies it refuses. In the other direction
 * it compares the frames of client messages byte for byte. Walk steps travel two to a byte, which
 * is why the tests look closely at odd counts and at the longest path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Packets/Player/CGPlayerAttack.h"
#include "Packets/Player/CGPlayerTraining.h"
#include "Packets/Player/CGWalk.h"
#include "Packets/Player/GCHeadTitle.h"
#include "Packets/Player/GCPlayerAttackDone.h"
#include "Packets/Player/GCWalk.h"
#include "ServerMessageFixture.h"

using nettest::byte;
using nettest::frameOf;
using nettest::header;
using nettest::int16;
using nettest::int32;
using nettest::readBody;
using nettest::text;

namespace {
using PlayerMessagesTest = nettest::ServerMessageTest;

// A path list: start cell, step count, then the step bytes as given.
std::string path(int16_t x, int16_t y, uint8_t steps, const std::string& stepBytes) {
    // The count is not checked against the bytes, so a test can promise more steps than it sends.
    return int16(x) + int16(y) + byte(steps) + stepBytes;
}
} // namespace

TEST_F(PlayerMessagesTest, ServerMessagesReadTheirLayoutsAndSizes) {
    // The last number is the body size in bytes. Five steps need three bytes, so that walk takes 4
    // + 2 + 2 + 1 + 3 = 12. A text is two length bytes and its characters, so "ab" after an id
    // makes 8.
    const SizedBody cases[] = {
        {"walk of five steps", 10062, int32(7) + path(3, 4, 5, byte(0x12) + byte(0x34) + byte(0x50)), 12},
        {"walk of no step", 10062, int32(7) + path(3, 4, 0, ""), 9},
        {"attack refused", 10086, byte(0) + byte(9), 2},
        {"attack on two targets", 10086,
         byte(1) + int32(50000) + int16(2) + byte(1) + int32(7) + byte(2) + byte(2) + int32(50) + byte(1) +
             int32(8),
         23},
        {"three head titles", 10506, int32(7) + byte(3) + byte(1) + byte(2) + byte(0xFF), 8},
        {"equipment shown", 60000, int32(7) + byte(1) + int32(5) + byte(9) + byte(0), 11},
        {"player leaves", 10080, int32(7), 4},
        {"displayed name", 60902, int32(7) + text("ab"), 8},
    };
    expectFixedSizes(cases);
}

TEST_F(PlayerMessagesTest, WalkStepsUnpackHighBitsFirstAndTheOddStepFromTheLastByte) {
    // 0x12 gives steps 1 and 2, 0x34 gives 3 and 4, and 0x5F gives only 5. The low half F is
    // filler and must not appear as a sixth step.
    nettest::ReadResult result =
        readBody(10062, int32(7) + path(3, 4, 5, byte(0x12) + byte(0x34) + byte(0x5F)));
    ASSERT_TRUE(result.read);
    auto* walk = static_cast<Packets::GCWalk*>(result.message.get());
    EXPECT_EQ(walk->m_nPlayerID, 7);
    EXPECT_EQ(walk->m_path.m_nStartX, 3);
    EXPECT_EQ(walk->m_path.m_nStartY, 4);
    EXPECT_EQ(walk->m_path.m_steps, (std::vector<uint8_t>{1, 2, 3, 4, 5}));

    // The ReadResult is a temporary, so the message is released from it to outlive this statement,
    // and the unique_ptr below takes it over.
    auto* done = static_cast<Packets::GCPlayerAttackDone*>(
        readBody(10086,
                 byte(1) + int32(51013) + int16(3) + byte(1) + int32(7) + byte(1) + byte(2) + int32(50))
            .message.release());
    std::unique_ptr<Packets::GCPlayerAttackDone> owned(done);
    ASSERT_EQ(done->m_targets.m_targets.size(), 1u);
    EXPECT_EQ(done->m_nSkillID, 51013);
    EXPECT_EQ(done->m_nSkillLevel, 3);
    EXPECT_EQ(done->m_targets.m_targets[0].m_nKind, 2);
    EXPECT_EQ(done->m_targets.m_targets[0].m_nID, 50);
}

TEST_F(PlayerMessagesTest, PathsBeyondTheirBoundAreRefused) {
    // A player path holds 201 steps at most: 202 is refused even within the
    // message's maximum, 201 reads.
    const std::string full(101, '\x11');
    // 202 steps fit exactly into the 101 bytes, so only the bound can refuse them. 201 steps need
    // the same 101 bytes and give 4 + 2 + 2 + 1 + 101 = 110.
    EXPECT_FALSE(runs(10062, int32(7) + path(0, 0, 202, full)));
    nettest::ReadResult longest = readBody(10062, int32(7) + path(0, 0, 201, full));
    EXPECT_TRUE(longest.read);
    EXPECT_EQ(longest.size, 110);
    // The count promises more steps than the body has.
    EXPECT_FALSE(runs(10062, int32(7) + path(0, 0, 9, byte(0x11))));
}

TEST_F(PlayerMessagesTest, ClientMessagesAreFramedAsTheServerReadsThem) {
    Packets::CGWalk stop;
    stop.m_path.m_nStartX = 3;
    stop.m_path.m_nStartY = 4;
    Packets::CGWalk walk;
    walk.m_path.m_steps = {1, 2, 7};
    Packets::CGPlayerAttack attack;
    attack.m_nSkillID = 50000;
    attack.m_nTargetKind = 2;
    attack.m_nTargetID = 50;
    Packets::CGPlayerTraining training;
    // The header's number is two more than the bytes after it: 4 + 2 + 2 + 1 = 9 gives 11.
    EXPECT_EQ(frameOf(stop), header(11) + int32(10061) + int16(3) + int16(4) + byte(0));
    // Steps 1, 2 and 7 pack into 0x12 and 0x70, the unused low half being zero. The start cell was
    // not set and goes out as 0, 0.
    EXPECT_EQ(frameOf(walk),
              header(13) + int32(10061) + int16(0) + int16(0) + byte(3) + byte(0x12) + byte(0x70));
    EXPECT_EQ(frameOf(attack), header(15) + int32(10083) + int32(50000) + byte(2) + int32(50));
    EXPECT_EQ(frameOf(training), header(6) + int32(50503));
}
