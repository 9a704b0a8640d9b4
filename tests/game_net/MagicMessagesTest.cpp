/*
 * Checks the sizes of the companion messages and a few others sent by the server, then two of them
 * field by field. The entering message is checked in both directions, since enterView serves as
 * input for the reader and as the expected output of the writer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Packets/Magic/GCMagicEnterView.h"
#include "Packets/Magic/GCMagicWalk.h"
#include "ServerMessageFixture.h"

using nettest::byte;
using nettest::int16;
using nettest::int32;
using nettest::readBody;
using nettest::text;

namespace {
using MagicMessagesTest = nettest::ServerMessageTest;

// 21 fixed bytes, including the two of the name's length, and the characters of the name: 26 for
// "sword", 277 for 256 characters.
std::string enterView(const std::string& name) {
    return int32(501) + int32(7) + text(name) + int32(11) + int16(5) + int16(6) + int16(90) + byte(3);
}
} // namespace

TEST_F(MagicMessagesTest, CompanionMessagesReadTheirLayoutsAndSizes) {
    const SizedBody cases[] = {
        {"enter view", 90108, enterView("sword"), 21 + 5},
        {"enter view, longest name", 90108, enterView(std::string(256, 'x')), 277},
        {"leave view", 50822, int32(501), 4},
        {"walk of three steps", 50824, int32(501) + int16(5) + int16(6) + byte(3) + byte(0x71) + byte(0x20),
         11},
        {"move", 50828, int32(501) + int16(1) + int16(2), 8},
        {"player held", 10162, byte(1), 1},
        {"player freed", 10154, byte(1), 1},
        {"damage absorbed", 90100, byte(0) + int32(7) + int32(120), 9},
        {"monster buff", 10102, byte(0) + int32(60) + int32(1), 9},
    };
    expectFixedSizes(cases);
}

TEST_F(MagicMessagesTest, TheEnteringCompanionIsWrittenAsItIsReadAndItsPathKeepsAnOddStep) {
    Packets::GCMagicEnterView written;
    written.m_nMagicID = 501;
    written.m_nPlayerID = 7;
    written.m_strName = "sword";
    written.m_nFigureID = 11;
    written.m_nX = 5;
    written.m_nY = 6;
    written.m_nMoveSpeed = 90;
    written.m_nGrade = 3;
    const std::string frame = nettest::frameOf(written);
    EXPECT_EQ(frame.substr(6), enterView("sword")) << "after the length and the id";

    // Steps are packed two to a byte, high four bits first: 0x71 gives 7 and 1, 0x2F gives 2. The
    // count of 3 ends the path there, so the F must not become a fourth step.
    nettest::ReadResult walk =
        readBody(50824, int32(501) + int16(5) + int16(6) + byte(3) + byte(0x71) + byte(0x2F));
    ASSERT_TRUE(walk.read);
    EXPECT_EQ(static_cast<Packets::GCMagicWalk*>(walk.message.get())->m_path.m_steps,
              (std::vector<uint8_t>{7, 1, 2}));
}
