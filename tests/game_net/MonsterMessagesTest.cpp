/*
 * Checks the sizes the client reports for monster messages from the server, then reads an entering
 * monster and a walk field by field. The entering message varies in two places, an optional name
 * and a counted list of buffs, and intoView builds its forms so that the size table can add up the
 * parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Packets/Monster/GCMonsterIntoView.h"
#include "Packets/Monster/GCMonsterWalk.h"
#include "ServerMessageFixture.h"

using nettest::byte;
using nettest::int16;
using nettest::int32;
using nettest::readBody;
using nettest::text;

namespace {
using MonsterMessagesTest = nettest::ServerMessageTest;

// A monster entering the view, with or without its own name and with buffs.
std::string intoView(bool named, const std::vector<int32_t>& buffs) {
    // These fields take 11 bytes up to and including the name flag. The rest takes 28 without name
    // and buffs; "Wolf" adds 2 + 4 and a buff 4, so a named monster with one buff takes 49.
    std::string body = int32(60) + int32(701) + int16(12) + byte(named ? 1 : 0);
    if (named)
        body += text("Wolf");
    body += int16(90) + int32(80) + int32(100) + int16(3) + int16(4);
    // One flag out of seven is set, so that reading them shifted by one place would show in
    // m_nSpecialFlags[2].
    for (int flag = 0; flag < 7; ++flag)
        body += byte(flag == 2 ? 1 : 0);
    body += int32(2) + byte(static_cast<uint8_t>(buffs.size()));
    for (int32_t buff : buffs)
        body += int32(buff);
    return body + byte(5) + byte(6);
}
} // namespace

TEST_F(MonsterMessagesTest, MonsterMessagesReadTheirLayoutsAndSizes) {
    // A walk is 9 bytes and one byte for every two steps, rounded up: five steps need 3 bytes, 12
    // in all.
    const SizedBody cases[] = {
        {"into view, no name, no buff", 10032, intoView(false, {}), 11 + 28},
        {"into view, no name, two buffs", 10032, intoView(false, {7, 8}), 11 + 28 + 8},
        {"into view, named", 10032, intoView(true, {7}), 11 + 28 + 4 + 2 + 4},
        {"walk of five steps", 10094,
         int32(60) + int16(3) + int16(4) + byte(5) + byte(0x12) + byte(0x34) + byte(0x50), 12},
        {"leave", 10096, int32(60), 4},
        {"death by id", 20048, int32(60) + int32(1) + byte(1), 9},
        {"killed", 11168, byte(0) + int32(60) + int32(0), 9},
        {"drop mark", 90004, int32(60) + byte(1), 5},
        {"speech", 10098, int32(60) + byte(3), 5},
        {"boss refresh", 11032, byte(1) + int32(20101) + int16(30) + int16(40) + int32(9), 13},
    };
    expectFixedSizes(cases);
}

TEST_F(MonsterMessagesTest, TheEnteringMonsterAndItsPathReadFieldByField) {
    nettest::ReadResult entering = readBody(10032, intoView(true, {7, 8}));
    ASSERT_TRUE(entering.read);
    auto* view = static_cast<Packets::GCMonsterIntoView*>(entering.message.get());
    EXPECT_EQ(view->m_strName, "Wolf");
    EXPECT_EQ(view->m_nMoveSpeed, 90);
    EXPECT_EQ(view->m_nX, 3);
    EXPECT_EQ(view->m_nY, 4);
    EXPECT_EQ(view->m_nSpecialFlags[2], 1);
    EXPECT_EQ(view->m_nSpecialLevel, 2);
    EXPECT_EQ(view->m_buffs.m_buffs, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(view->m_nValue1, 5);
    EXPECT_EQ(view->m_nValue2, 6);

    // An odd step count ends with the high four bits of the last byte.
    nettest::ReadResult walk =
        readBody(10094, int32(60) + int16(3) + int16(4) + byte(3) + byte(0x71) + byte(0x2F));
    ASSERT_TRUE(walk.read);
    EXPECT_EQ(static_cast<Packets::GCMonsterWalk*>(walk.message.get())->m_path.m_steps,
              (std::vector<uint8_t>{7, 1, 2}));
}
