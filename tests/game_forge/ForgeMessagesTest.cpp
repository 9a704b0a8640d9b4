// The forge's messages on the wire and what their handlers reach.
#include <string>
#include <utility>
#include <vector>

#include "ForgeFixture.h"
#include "Packets/Item/CGInlayGem.h"
#include "Packets/Item/CGPopGem.h"
#include "Packets/Item/GCInlayGem.h"
#include "Packets/Item/GCPopGem.h"
#include "Packets/equipstrengthen/CGEquipDegreePromote.h"
#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipPropertyChange.h"
#include "Packets/equipstrengthen/CGEquipPropertyReset.h"
#include "Packets/equipstrengthen/CGEquipStrengThen.h"
#include "Packets/equipstrengthen/CGEquipStrengthQuery.h"
#include "Packets/equipstrengthen/GCEquipDegreePromote.h"
#include "Packets/equipstrengthen/GCEquipProperty.h"
#include "Packets/equipstrengthen/GCEquipPropertyChange.h"
#include "Packets/equipstrengthen/GCEquipPropertyReset.h"
#include "Packets/equipstrengthen/GCEquipStrengThen.h"
#include "Packets/equipstrengthen/GCEquipStrengThenError.h"
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"
#include "support/ScreenMessages.h"

using namespace forge_test;

namespace {

// One id carries the query answers of every kind. The first byte is the kind and the second the
// flag, and the kind decides how the bytes behind them are read.
constexpr int kAnswer = 50126;

// A kind-11 answer with n gems (goods 500 + i in slot i).
std::string gemsAnswer(int n) {
    // The head takes 15 bytes: kind, flag, three 4-byte numbers and the count. Each gem adds 5, so
    // n = 0 gives 15 bytes and n = 5 gives 40.
    std::string body = int8(11) + int8(1) + int32(0) + int32(0) + int32(0) + int8(n);
    for (int i = 0; i < n; ++i)
        body += int32(500 + i) + int8(i);
    return body;
}

// Answers of every kind with flag 1, by their size on the wire.
std::string answer(int kind, int payload) {
    // The payload is counted without the kind and flag bytes, so the body is payload + 2 bytes
    // long. Its zeros make it fit for checks of length, not of values.
    return int8(kind) + int8(1) + std::string(static_cast<std::size_t>(payload), '\0');
}

class ForgeMessagesTest : public ForgeTest {};

} // namespace

// A plain TEST: the messages are built on their own, without the game scene or the server.
TEST(ForgeMessageSizes, EachLayoutHasItsSize) {
    Packets::CGEquipStrengThen starUp;
    Packets::CGEquipPropertyReset reroll;
    Packets::CGEquipDegreePromote gradeUp;
    Packets::CGEquipStrengthQuery ask;
    Packets::CGEquipProperty lines;
    Packets::CGEquipPropertyChange choice;
    Packets::CGInlayGem inlay;
    Packets::CGPopGem pop;
    Packets::GCEquipStrengThen starred;
    Packets::GCEquipPropertyReset reset;
    Packets::GCEquipDegreePromote graded;
    Packets::GCEquipProperty property;
    // Each string costs its characters plus a 2-byte length. The 7 characters here and a second,
    // unset string make 7 + 2 + 2 = 11; the change below is a 2-byte number, then 2 + 2 and 2 + 3,
    // again 11.
    property.m_strProperty = "1,2,3,4";
    Packets::GCEquipStrengThenError error;
    Packets::GCEquipPropertyChange change;
    change.m_strBefore = "ab";
    change.m_strAfter = "cde";
    Packets::GCInlayGem inlaid;
    Packets::GCPopGem popped;
    // The flag is left unset, so only kind and flag count: 2 bytes, against the 35 of a flagged
    // kind-1 answer in the next test.
    Packets::GCEquipStrengthQuery unflagged;
    unflagged.m_nKind = 1;
    const std::vector<std::pair<Packets::Packet*, int>> cases = {
        {&starUp, 7}, {&reroll, 17}, {&gradeUp, 9},  {&ask, 7},    {&lines, 6},     {&choice, 3},
        {&inlay, 4},  {&pop, 3},     {&starred, 17}, {&reset, 1},  {&graded, 1},    {&property, 11},
        {&error, 1},  {&change, 11}, {&inlaid, 2},   {&popped, 2}, {&unflagged, 2},
    };
    // The packet id is printed on a failure, since the sizes alone would not tell which entry is
    // wrong.
    for (const auto& [packet, size] : cases)
        EXPECT_EQ(packet->GetPacketSize(), size) << packet->GetPacketID();
}

TEST_F(ForgeMessagesTest, QueryAnswersAreReadByKindAndBoundedToFiveGems) {
    hud()->getUIGemSynthesis();
    auto* unite = dynamic_cast<UIGemSynthesisBothLogic*>(hud()->getUILogic(UIGemSynthesisBothLogic::kSlot));
    ASSERT_NE(unite, nullptr);

    // Every kind's payload size is accepted; the unite figures reach the
    // synthesis window's logic.
    const std::vector<std::pair<int, int>> sizes = {{1, 33}, {3, 16}, {5, 20}, {8, 20}};
    for (const auto& [kind, payload] : sizes) {
        Packets::GCEquipStrengthQuery packet;
        packet.m_nKind = static_cast<uint8_t>(kind);
        packet.m_nFlag = 1;
        EXPECT_EQ(packet.GetPacketSize(), payload + 2) << kind;
        // Nothing is checked after this call; the step is only that a body of exactly this length
        // goes through reading and handling.
        receive(kAnswer, answer(kind, payload));
    }
    // The payload is 27 bytes: two numbers (the second is the odds), three pairs of goods id and
    // 1-byte count, and the product's id. The third pair is 43 with count 4, hence m_outcomes[2].
    receive(kAnswer, int8(7) + int8(1) + int32(120) + int32(5000) + int32(41) + int8(2) + int32(42) +
                         int8(3) + int32(43) + int8(4) + int32(44));
    EXPECT_EQ(unite->getUniteAnswers(), 1);
    EXPECT_EQ(unite->getUniteFigures().m_nOdds, 5000);
    EXPECT_EQ(unite->getUniteFigures().m_outcomes[2].m_nCount, 4);
    EXPECT_EQ(unite->getUniteFigures().m_nProduct, 44);
    // A unite answer of the wrong length is dropped before its handler.
    receive(kAnswer, answer(7, 26));
    // The 26 bytes sent are one short of the 27 that kind 7 needs, so the counter stays at the one
    // good answer.
    EXPECT_EQ(unite->getUniteAnswers(), 1);

    Packets::GCEquipStrengthQuery gems;
    gems.m_nKind = 11;
    gems.m_nFlag = 1;
    EXPECT_EQ(gems.GetPacketSize(), 15);
    // Only the count is set, as the size follows from it: 15 + 5 * 5 = 40.
    gems.m_record.m_gems.m_slots.m_nCount = 5;
    EXPECT_EQ(gems.GetPacketSize(), 40);

    // Reading straight from bodies: n = 0 and n = 5 read, six gems refused.
    for (int n : {0, 5, 6}) {
        // The body for n = 6 is complete, 45 bytes, so its refusal comes from the limit on the
        // count and not from running out of data.
        const std::string body = gemsAnswer(n);
        SocketInputStream in(body.data(), static_cast<int>(body.size()));
        Packets::GCEquipStrengthQuery read;
        const bool ok = read.Reads(in) && !in.IsFailed();
        EXPECT_EQ(ok, n <= 5) << n;
        if (ok) {
            // What was read must measure as many bytes as were fed in; a mismatch would mean that
            // reading and sizing disagree on the layout.
            EXPECT_EQ(read.GetPacketSize(), static_cast<int>(body.size()));
            EXPECT_EQ(read.m_record.m_gems.m_slots.m_nCount, n);
        }
    }
    // A flagged answer of a kind without a payload counts its two bytes.
    Packets::GCEquipStrengthQuery other;
    other.m_nKind = 2;
    other.m_nFlag = 1;
    EXPECT_EQ(other.GetPacketSize(), 2);
}

TEST_F(ForgeMessagesTest, ErrorCodesShowTheirTextsOnlyForKnownCodes) {
    EXPECT_EQ(Packets::forgeErrorText(1), 20281);
    EXPECT_EQ(Packets::forgeErrorText(16), 1042212);
    // 0 stands for a code without a text.
    EXPECT_EQ(Packets::forgeErrorText(2), 0);
    EXPECT_EQ(Packets::forgeErrorText(99), 0);
    // The silent code goes first, while the screen is still empty. The single message counted
    // below then belongs to code 15 alone.
    receive(50150, int8(2));
    EXPECT_TRUE(testsupport::screenMessages().empty()) << "code 2 shows nothing";
    // Code 15 resolves to the 'Forge busy' row that the fixture adds to t_language.
    receive(50150, int8(15));
    const std::vector<MsgData*> shown = testsupport::screenMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0]->m_strText.find("Forge busy"), std::string::npos);
}
