// The stand-in world's forge figures and attribute lines of the pieces a role carries.
#include <gtest/gtest.h>

#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipStrengthQuery.h"
#include "Packets/equipstrengthen/GCEquipProperty.h"
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "StandInWire.h"

using namespace standintest;

namespace {

Packets::CGEquipStrengthQuery query(int cell, int goodsId, int kind) {
    Packets::CGEquipStrengthQuery ask;
    ask.m_nIndex = static_cast<int16_t>(cell);
    ask.m_nGoodsID = goodsId;
    ask.m_nKind = static_cast<uint8_t>(kind);
    return ask;
}

} // namespace

TEST(StandInForge, AnswersThePagesOfACarriedPieceAndNothingElse) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    Packets::CGEquipStrengthQuery star = query(2, standin::StandInWorld::kRobe, 1);
    client.send(star);
    EXPECT_TRUE(client.receive(200).empty()) << "nothing before a login";
    enterWithRole(client, "forge");

    // The worn robe's star-up, the bag's sword's grade-up and re-roll cost: each with its figures.
    client.send(star);
    Packets::GCEquipStrengthQuery answer;
    ASSERT_TRUE(client.receiveNextAs(answer));
    EXPECT_EQ(answer.m_nKind, 1);
    ASSERT_EQ(answer.m_nFlag, 1);
    EXPECT_GT(answer.m_record.m_starUp.m_nShenTongUp, answer.m_record.m_starUp.m_nShenTong);
    EXPECT_GT(answer.m_record.m_starUp.m_nNeed1001, 0);
    for (int kind : {3, 5}) {
        SCOPED_TRACE(kind);
        Packets::CGEquipStrengthQuery ask =
            query(standin::StandInWorld::kFirstBagCell + 1, standin::StandInWorld::kSword, kind);
        client.send(ask);
        Packets::GCEquipStrengthQuery figures;
        ASSERT_TRUE(client.receiveNextAs(figures));
        EXPECT_EQ(figures.m_nKind, kind);
        EXPECT_EQ(figures.m_nFlag, 1);
    }
    // A piece the role does not carry there, and a kind without figures, are answered without any.
    for (Packets::CGEquipStrengthQuery none :
         {query(5, standin::StandInWorld::kRobe, 1), query(2, standin::StandInWorld::kRobe, 11)}) {
        client.send(none);
        Packets::GCEquipStrengthQuery empty;
        ASSERT_TRUE(client.receiveNextAs(empty));
        EXPECT_EQ(empty.m_nFlag, 0);
    }

    // The sword's attribute lines are its appended attributes.
    Packets::CGEquipProperty lines;
    lines.m_nIndex = static_cast<int16_t>(standin::StandInWorld::kFirstBagCell + 1);
    lines.m_nGoodsID = standin::StandInWorld::kSword;
    client.send(lines);
    Packets::GCEquipProperty property;
    ASSERT_TRUE(client.receiveNextAs(property));
    EXPECT_EQ(property.m_strProperty, "3,25,300,0;4,18,300,1");
}
