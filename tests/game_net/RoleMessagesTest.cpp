// The player view and attribute messages: their conditional layouts and
// sizes, and what their handlers leave in the client-state records.
#include <gtest/gtest.h>

#include <string>

#include "Packets/Handler/Player/GCRoleAttributeChangeHandler.h"
#include "Packets/Handler/Player/GCRoleAttributeHandler.h"
#include "Packets/Handler/battle/GCRoleIntoViewHandler.h"
#include "Packets/Player/GCRoleAttribute.h"
#include "Packets/Player/GCRoleAttributeChange.h"
#include "Packets/battle/TOC/GCRoleIntoView.h"
#include "ServerMessageFixture.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/map/NetBuffData.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"

using nettest::byte;
using nettest::float64;
using nettest::int16;
using nettest::int32;
using nettest::readBody;
using nettest::text;

namespace {
using RoleMessagesTest = nettest::ServerMessageTest;

std::string ints(int count, int32_t value = 0) {
    // Adds four bytes to the body for each number. Fields in one run share a value, so a check on
    // one of them cannot tell its place within the run.
    std::string out;
    for (int i = 0; i < count; ++i)
        out += int32(value);
    return out;
}

std::string bytes(int count, int value = 0) {
    // Meant for runs of one-byte fields. With the default value they are all zero, which reads as
    // absent flags or empty lists.
    return std::string(static_cast<std::size_t>(count), static_cast<char>(value));
}

// The parts of a view message that vary, in wire order.
struct View {
    std::string guild; // after the has-guild byte, when it is 1
    // The defaults are the shortest valid form of each part: a zero count or flag with nothing
    // after it. The lists part starts as two zero counts, and pairs as four zero flags.
    std::string lists = bytes(2);
    std::string equipment = byte(0);
    std::string riding = byte(0);
    std::string seat = byte(0);
    std::string mode = byte(0);
    std::string titles = byte(0);
    std::string pairs = bytes(4);
};

std::string viewBody(const std::string& name, const std::string& team, const View& v) {
    // The has-guild byte is written here, depending on whether guild is empty. The other parts
    // bring their own count or flag, so a test that replaces one must include it.
    return int32(40) + byte(1) + int16(120) + text(name) + byte(30) + byte(2) + byte(3) + int16(6) +
           int16(7) + int32(80) + int32(100) + ints(4, 10) + (v.guild.empty() ? byte(0) : byte(1) + v.guild) +
           int32(9) + byte(0) + v.lists + byte(1) + v.equipment + v.riding + bytes(2) + v.seat + v.mode +
           int16(5) + v.titles + ints(2) + bytes(2) + int32(0) + v.pairs + ints(2) + byte(0) + text(team);
}

std::string attributeBody(const std::string& guild, const std::string& second) {
    // An empty guild writes only the zero flag. The second part has no flag of its own: it starts
    // with an id, and an id of 0 means that no name or number follows.
    return int32(1) + byte(1) + text("Own") + byte(2) + byte(3) +
           (guild.empty() ? byte(0) : byte(1) + guild) + int32(4) + byte(3) + bytes(3) + byte(1) +
           int32(80001) + ints(4, 2) + byte(1) + int32(1305) + float64(1.5) + byte(0) + ints(2) + byte(0) +
           byte(0) + bytes(2) + byte(0) + byte(2) + int32(5) + int16(1) + int16(2) + byte(0) + second +
           bytes(2) + ints(2) + bytes(2) + bytes(4) + byte(0);
}

std::string changeBody(const std::string& roleText) {
    // The runs hold different values (1, 50, 3, 5, 8), so a field read from the wrong run shows
    // up. The closing 99 is the number that the own record does not take.
    return ints(4, 1) + int16(42) + ints(6, 50) + float64(7) + float64(9) + ints(17, 3) + bytes(2) +
           int32(4) + byte(1) + text(roleText) + ints(3, 5) + byte(6) + ints(2, 8) + int32(99);
}
} // namespace

TEST_F(RoleMessagesTest, ConditionalPartsTravelOnlyWhenTheirByteSaysSo) {
    View full;
    full.guild = int32(5) + text("Guild") + ints(2);
    // One entry in each list: the first kind takes 4 + 16 = 20 bytes, the second 4 + 8 = 12.
    full.lists = byte(1) + int32(80001) + ints(4, 1) + byte(1) + int32(1305) + float64(2.5);
    full.equipment = byte(1) + int32(3) + byte(4);
    full.riding = byte(1) + int32(11);
    full.seat = byte(2) + int32(41) + int16(1) + int16(2);
    full.mode = byte(1) + int32(0) + int16(0) + int16(0);
    full.titles = byte(2) + byte(1) + byte(2);
    // Four flags, each followed by two bytes only when it is 1. The second is 0, so the part takes
    // 3 + 1 + 3 + 3 = 10 bytes.
    full.pairs = byte(1) + bytes(2) + byte(0) + byte(1) + bytes(2) + byte(1) + bytes(2);
    // The sizes are written as sums in wire order so that a wrong one can be traced to its part.
    // The view grows from 92 to 176 bytes: guild 19, list entries 32, equipment 5, riding 4, seat
    // 8, mode 8, titles 2 and pairs 6 make the 84 between them.
    const SizedBody cases[] = {
        {"view without guild and with empty lists", 10028, viewBody("Abc", "Te", View{}),
         41 + 3 + 9 + 1 + 3 + 1 + 18 + 2 + 1 + 11 + 2},
        {"view with every part", 10028, viewBody("Abc", "Te", full),
         41 + 3 + 14 + 5 + 9 + 20 + 12 + 5 + 5 + 11 + 9 + 18 + 2 + 2 + 2 + 2 + 1 + 2 + 11 + 2},
        {"attribute without guild or second player", 10022, attributeBody("", int32(0)),
         10 + 3 + 20 + 20 + 12 + 1 + 3 + 9 + 5 + 13 + 2 + 1 + 1},
        {"attribute with guild and second player", 10022,
         attributeBody(int32(5) + text("G") + bytes(2) + text("") + byte(0) + text("xy") + ints(2),
                       int32(9) + text("Mate") + int32(77)),
         10 + 3 + 21 + 3 + 20 + 20 + 12 + 1 + 3 + 9 + 5 + 6 + 4 + 13 + 2 + 1 + 1},
        {"change with an empty text", 10108, changeBody(""), 160},
        {"change with a text", 10108, changeBody("abcd"), 164},
    };
    expectFixedSizes(cases);
    // A count promising more entries than the body holds is refused.
    View lying;
    // 200 entries of 20 bytes would need 4000 bytes, far more than this body has.
    lying.lists = byte(200) + byte(0);
    EXPECT_FALSE(runs(10028, viewBody("A", "", lying)));
}

TEST_F(RoleMessagesTest, AViewDuringAMapLoadFillsARecordForTheCache) {
    View v;
    // The guild and role names look like printf conversions. If a handler used one as a format
    // instead of as plain text, it would not come back unchanged.
    v.guild = int32(5) + text("%s%n") + ints(2);
    v.lists = byte(1) + int32(80001) + int32(1) + int32(2) + int32(3) + int32(4) + byte(1) + int32(1305) +
              float64(2.5);
    v.equipment = byte(1) + int32(3) + byte(4);
    v.titles = byte(2) + byte(7) + byte(2);
    nettest::ReadResult result = readBody(10028, viewBody("%n%n", "Team", v));
    ASSERT_TRUE(result.read);
    DataManager* state = DataManager::getInstance();
    // The cache is compared with its count from before, so the test needs no empty cache, only
    // exactly one new record at its end.
    const std::size_t cached = state->getOtherDataCache()->count();
    EXPECT_EQ(Packets::GCRoleIntoViewHandler::ExecuteHandler(
                  static_cast<Packets::GCRoleIntoView*>(result.message.get())),
              0);
    ASSERT_EQ(state->getOtherDataCache()->count(), cached + 1);
    auto* record = dynamic_cast<OtherPlayerData*>(state->getOtherDataCache()->lastObject());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nRoleID, 40);
    EXPECT_EQ(record->m_strName, "%n%n") << "kept as text";
    EXPECT_EQ(record->m_strFactionName, "%s%n");
    EXPECT_TRUE(record->m_bHasFaction);
    EXPECT_EQ(record->m_pos, engine::Point(6, 7));
    // The buff is filed under the entry's first number. Its target id is the 40 of the viewed
    // role, which is not among the entry's own numbers.
    auto* buff = dynamic_cast<NetBuffData*>(record->m_dicBuff->objectForKey(80001));
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->m_nTargetType, 1);
    EXPECT_EQ(buff->m_nTargetID, 40);
    EXPECT_EQ(buff->m_nBuffValue2, 4);
    ASSERT_EQ(record->m_arrVipBuff->count(), 1u);
    // Each entry of the second list becomes an inner array of two strings, the id and the value.
    // The 2.5 is written with six decimals, so the text must be "2.500000".
    auto* vip = static_cast<engine::Array*>(record->m_arrVipBuff->objectAtIndex(0));
    EXPECT_EQ(static_cast<engine::String*>(vip->objectAtIndex(0))->getCString(), std::string("1305"));
    EXPECT_EQ(static_cast<engine::String*>(vip->objectAtIndex(1))->getCString(), std::string("2.500000"));
    EXPECT_EQ(static_cast<engine::Integer*>(record->m_dicShowEquip->objectForKey(3))->getValue(), 4);
    ASSERT_EQ(record->m_arrHeadTitle->count(), 2u);
    EXPECT_EQ(static_cast<engine::Integer*>(record->m_arrHeadTitle->objectAtIndex(0))->getValue(), 7);
    EXPECT_EQ(record->m_strTeamName, "Team");
}

TEST_F(RoleMessagesTest, TheOwnRecordsTakeTheAttributeMessages) {
    DataManager* state = DataManager::getInstance();
    NetPlayerData* own = state->m_pNetPlayerData.get();
    ASSERT_NE(own, nullptr);
    // A partner from before is replaced by none.
    own->m_nSpouseID = 12;
    nettest::RunCounter shown(10022);
    struct Raised : engine::Ref {
        int onEvent(Events::EventInfo&) {
            ++count;
            return 1;
        }
        int count = 0;
    };
    // Once the RefPtr holds the object, the reference from its creation is given up, leaving the
    // RefPtr as the owner.
    engine::RefPtr<Raised> raised(new Raised());
    raised->release();
    // Counts the raises of event 297, which handling the attribute message must cause exactly
    // once.
    Events::EventInterface::PushCallbackEvent(297, raised.get(),
                                              static_cast<Events::EVENT_EXE>(&Raised::onEvent));
    ASSERT_TRUE(runs(10022, attributeBody("", int32(0))));
    EXPECT_EQ(raised->count, 1);
    EXPECT_EQ(own->m_nPlayerID, 1);
    EXPECT_EQ(StaticVariable::s_nPlayerID, 1);
    EXPECT_EQ(own->m_strPlayerName, "Own");
    EXPECT_EQ(own->m_nPKMode, 3);
    EXPECT_EQ(own->m_nSpouseID, 0);
    ASSERT_NE(own->m_dicFaceLift->objectForKey(80001), nullptr);
    // Here the value is stored directly under its id as a string, unlike the pair arrays in
    // another player's record.
    EXPECT_EQ(static_cast<engine::String*>(own->m_dicVipBuff->objectForKey(1305))->getCString(),
              std::string("1.500000"));
    EXPECT_EQ(own->m_nRoleState2, 2);
    EXPECT_EQ(own->m_dicHeadTitle->count(), 0u);
    // The listener is removed before the local object that it points to goes out of scope.
    Events::EventInterface::DelCallbackEventByObject(raised.get());

    // Every number of the change message but its last lands in the own record.
    ASSERT_TRUE(runs(10108, changeBody("role")));
    PlayerBaseAttribute* numbers = state->getPlayerBaseAttribute();
    EXPECT_EQ(numbers->m_nCopper, 1);
    // The level goes to two places, the attribute record and the static copy, and both must agree.
    EXPECT_EQ(numbers->m_nLevel, 42);
    EXPECT_EQ(StaticVariable::s_nPlayerLevel, 42);
    // 50 comes from the run of six numbers and the 9 below from the second of the two doubles, so
    // 7 there would mean that the doubles were swapped.
    EXPECT_EQ(numbers->m_nMaxPp, 50);
    EXPECT_EQ(numbers->m_dNextExp, 9);
    EXPECT_EQ(numbers->m_nMoveSpeed, 3);
    EXPECT_EQ(numbers->m_strRoleText, "role");
    EXPECT_EQ(numbers->m_uVipLevel, 6);
    EXPECT_EQ(numbers->m_nRoleValue11, 8);
}
