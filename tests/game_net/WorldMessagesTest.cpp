// The wire layouts of the auto-battle, gathering, line and world-map
// messages, and the size rules the dispatcher holds them to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Packets/AutoPlayer/CGAutoSetting.h"
#include "Packets/Setting/CGSetting.h"
#include "Packets/SubLine/CGOutTown.h"
#include "Packets/UIMap/CGWorldMapTransport.h"
#include "Packets/scene/GCInquireMap.h"
#include "ServerMessageFixture.h"
#include "support/GameNetFixture.h"

using nettest::byte;
using nettest::int16;
using nettest::int32;
using nettest::readBody;
using nettest::text;

namespace {
using WorldMessagesTest = nettest::ServerMessageTest;

// A server text record: id, count, the strings.
std::string textRecord(int id, const std::vector<std::string>& args) {
    // The count is a single byte, so a record can hold at most 255 strings. Each text() puts two
    // length bytes before its characters: id 3101 with "ore" and "2" takes 4 + 1 + 5 + 3 = 13
    // bytes, which with the 6 bytes before it gives the 19 of the failed gathering below.
    std::string out = int32(id) + byte(static_cast<uint8_t>(args.size()));
    for (const std::string& arg : args)
        out += text(arg);
    return out;
}

// One entry has 11 fixed bytes (1 + 3 * 2 + 4) plus the characters of its strings; an empty string
// still takes its two length bytes.
std::string lineEntry(int line, const std::string& a, const std::string& b, const std::string& c, int value) {
    return byte(static_cast<uint8_t>(line)) + text(a) + text(b) + text(c) + int32(value);
}

// The argument must start with its count byte, even when there are no lines. The fields before it
// take 57 bytes, so the shortest inquiry has 58.
std::string inquiry(const std::string& lines) {
    return int32(20010) + text("Pine Vale") + int16(35) + text("30-40") + text("40") + text("Boar King") +
           text("12:00") + text("herbs") + int32(500) + lines;
}

// The body a client message is written with, after its length and id.
template <class Message> std::string bodyOf(Message& message) {
    // A message without fields gives an empty string here, while a frame shorter than six bytes
    // would make substr throw.
    return nettest::frameOf(message).substr(2 + 4);
}

} // namespace

TEST_F(WorldMessagesTest, ServerMessagesRunOnlyAtTheirExactSize) {
    const std::string settings(51, '\x02');
    // The last number is the whole body length, written by hand and not taken from the body, so a
    // changed helper layout shows up too. In the inquiry with a line, the 58 already holds the
    // count byte and the 5 are the letters of "busy" and "x".
    const SizedBody cases[] = {
        {"auto state", 50584, byte(1), 1},
        {"auto target", 50594, int32(50), 4},
        {"auto cell", 40110, int16(-3) + int16(12), 4},
        {"auto time", 50590, byte(9) + int32(30), 5},
        {"auto setting", 50582, byte(4), 1},
        {"auto settings record", 50592, settings, 51},
        {"gathering time", 50044, int32(50) + byte(3) + byte(0), 6},
        {"gathered", 50046, int32(50) + byte(0) + byte(1), 6},
        {"gathering failed", 50046, int32(50) + byte(0) + byte(0) + textRecord(3101, {"ore", "2"}), 19},
        {"line", 51134, byte(3) + text("Line 3"), 9},
        {"inquiry without lines", 10132, inquiry(byte(0)), 58},
        {"inquiry with a line", 10132, inquiry(byte(1) + lineEntry(2, "busy", "", "x", 7)), 58 + 11 + 5},
        {"leave town", 40300, byte(3), 1},
        {"transport granted", 10134, "", 0},
    };
    expectFixedSizes(cases);
    // Only a failure carries the server's text: a success with one is too long.
    EXPECT_FALSE(runs(50046, int32(50) + byte(0) + byte(1) + textRecord(3101, {})));
    // One byte short of the 51 that the record takes.
    EXPECT_FALSE(runs(50592, std::string(50, '\x01')));
}

TEST_F(WorldMessagesTest, AnInquiryReadsItsLinesInWireOrder) {
    nettest::ReadResult result = readBody(
        10132, inquiry(byte(2) + lineEntry(1, "a1", "b1", "c1", 10) + lineEntry(5, "a5", "b5", "c5", -2)));
    // The next line dereferences the message, so a failed read has to end the test here.
    ASSERT_TRUE(result.read);
    const auto& lines = static_cast<Packets::GCInquireMap*>(result.message.get())->m_lines;
    // Entries arrive one after another but land in five parallel arrays, where one index stands
    // for one line. Different strings in each field reveal a swap, and -2 shows that the value is
    // signed.
    EXPECT_EQ(lines.m_arrLine, (std::vector<uint8_t>{1, 5}));
    EXPECT_EQ(lines.m_arrText1, (std::vector<std::string>{"a1", "a5"}));
    EXPECT_EQ(lines.m_arrText2, (std::vector<std::string>{"b1", "b5"}));
    EXPECT_EQ(lines.m_arrText3, (std::vector<std::string>{"c1", "c5"}));
    EXPECT_EQ(lines.m_arrValue, (std::vector<int32_t>{10, -2}));
    // A count beyond the body is refused, not read from outside it.
    EXPECT_FALSE(runs(10132, inquiry(byte(3) + lineEntry(1, "a1", "b1", "c1", 10))));
}

TEST_F(WorldMessagesTest, ClientMessagesWriteTheirLayouts) {
    // No field is set, so the bytes below pin the values the constructor gives. They add up to 14
    // + 4 + 6 + 8 + 3 + 4 + 12 = 51, the length of the settings record the server sends.
    Packets::CGAutoSetting defaults;
    EXPECT_EQ(bodyOf(defaults),
              testsupport::bytes({1, 70, 2,    1,    50, 2, 1,    30,   2, 0, 0, 0, 1, 0, // bytes 1-14
                                  0, 0,  0,    0,                                         // first value
                                  0, 1,  1,    1,    1,  1,                               // first group
                                  0, 0,  0xC3, 0x50, 0,  0, 0xC3, 0x50,                   // 50000 twice
                                  1, 1,  20,                                              // bytes 15-17
                                  0, 0,  0x07, 0x08,                                      // 1800
                                  1, 1,  1,    1,    1,  1, 1,    1,    1, 1, 1, 1}));
    Packets::CGSetting setting;
    // The two values differ so that fields written in the wrong order would fail.
    setting.m_nType = 9;
    setting.m_nFlag = 1;
    EXPECT_EQ(bodyOf(setting), testsupport::bytes({9, 1}));
    Packets::CGWorldMapTransport transport;
    transport.m_nSceneID = 20010;
    transport.m_nLine = 4;
    EXPECT_EQ(bodyOf(transport), int32(20010) + byte(4));
    Packets::CGOutTown leave;
    // Leaving town has no fields: its frame is only the length and the id.
    EXPECT_EQ(bodyOf(leave), "");
}
