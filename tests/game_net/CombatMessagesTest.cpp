/*
 * Feeds hand-built bodies of combat messages from the server to the client's reader and checks the
 * size reported for each and where the values land. The first test runs a table of layouts through
 * expectFixedSizes. The second looks into the fields of 10148 and 49990, whose last part depends
 * on a selector byte earlier in the body.
 */
#include <gtest/gtest.h>

#include <string>

#include "Packets/SubLine/GCGameFigureChange.h"
#include "Packets/battle/TOC/GCAttackInfluence.h"
#include "ServerMessageFixture.h"

using nettest::byte;
using nettest::float64;
using nettest::int16;
using nettest::int32;
using nettest::readBody;

namespace {
using CombatMessagesTest = nettest::ServerMessageTest;

// The part of 10148 that comes with every result: 4 + 4 + 1 + 4 + 1 + 1 = 15 bytes. In these tests
// result 0 is followed by HP, maximum HP and a flag, which makes 24.
std::string hit(uint8_t result) {
    return int32(10001) + int32(1) + byte(1) + int32(50) + byte(2) + byte(result);
}
} // namespace

TEST_F(CombatMessagesTest, CombatMessagesReadTheirLayoutsAndSizes) {
    const SizedBody cases[] = {
        {"hit with HP", 10148, hit(0) + int32(70) + int32(100) + byte(1), 24},
        {"hit without HP", 10148, hit(1), 15},
        {"dodged hit", 10148, hit(2), 15},
        {"chase", 10906, byte(2) + int32(50), 5},
        {"monster death", 20040, int32(50) + byte(1) + int32(1) + byte(1), 10},
        {"attack target added", 10088, byte(2) + int32(7), 5},
        {"combo count", 12001, int16(3), 2},
        {"combo time", 12002, byte(9), 1},
        {"experience change", 49990, byte(1) + int32(1) + byte(12) + float64(1234.5), 14},
        {"speed change", 49990, byte(2) + int32(50) + byte(6) + int32(90), 10},
    };
    expectFixedSizes(cases);
}

TEST_F(CombatMessagesTest, OptionalPartsFollowTheirSelectors) {
    // Result 1 ends the body after 15 bytes, so the HP fields must hold -1, which cannot be
    // mistaken for an HP of 0.
    nettest::ReadResult plain = readBody(10148, hit(1));
    ASSERT_TRUE(plain.read);
    auto* miss = static_cast<Packets::GCAttackInfluence*>(plain.message.get());
    EXPECT_EQ(miss->m_nHp, -1);
    EXPECT_EQ(miss->m_nMaxHp, -1);
    EXPECT_FALSE(miss->m_bFlag);

    nettest::ReadResult full = readBody(10148, hit(0) + int32(70) + int32(100) + byte(1));
    auto* struck = static_cast<Packets::GCAttackInfluence*>(full.message.get());
    EXPECT_EQ(struck->m_nHp, 70);
    EXPECT_EQ(struck->m_nMaxHp, 100);
    EXPECT_TRUE(struck->m_bFlag);

    nettest::ReadResult exp = readBody(49990, byte(1) + int32(1) + byte(12) + float64(1234.5));
    EXPECT_DOUBLE_EQ(static_cast<Packets::GCGameFigureChange*>(exp.message.get())->m_dValue, 1234.5);
    // Only experience carries a double: an int of another code is 4 bytes.
    nettest::ReadResult hp = readBody(49990, byte(1) + int32(1) + byte(16) + int32(-5));
    EXPECT_EQ(static_cast<Packets::GCGameFigureChange*>(hp.message.get())->m_nValue, -5);
}
