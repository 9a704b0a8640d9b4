/*
 * Checks two rules about goods: whether the player may use an item, and which jade the player
 * wears. The use check compares the item's table row with the player's job and level. The jade
 * check drives one equipment point through wearing, swapping and taking off, all by a single call
 * with the item id.
 */
#include <string>

#include "Records3Fixture.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/GoodsType.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"

namespace {

class GoodsChecksTest : public Records3Test {};

} // namespace

TEST_F(GoodsChecksTest, ItemUseNeedsTheJobAndTheLevel) {
    database("INSERT INTO t_goodmodel (f_id, f_popsinger, f_limit_grade) VALUES (1, 2, 10), (2, 0, 40), (3, "
             "3, 0);");
    DataManager& data = state();
    data.m_pNetPlayerData->m_nJob = 3;
    // A level far above each limit leaves the job as the one reason for a refusal.
    data.getPlayerBaseAttribute()->m_nLevel = 99;
    EXPECT_FALSE(data.getGoodsIsUse(1)) << "job 2 only, even at a high level";
    EXPECT_TRUE(data.getGoodsIsUse(2));
    EXPECT_TRUE(data.getGoodsIsUse(3));
    data.getPlayerBaseAttribute()->m_nLevel = 39;
    EXPECT_FALSE(data.getGoodsIsUse(2)) << "any job, but level 40";
    // The limit is inclusive: 39 fails and 40 passes.
    data.getPlayerBaseAttribute()->m_nLevel = 40;
    EXPECT_TRUE(data.getGoodsIsUse(2));
    // An item the table lacks asks for nothing; its miss is reported.
    EXPECT_TRUE(data.getGoodsIsUse(77));
    EXPECT_NE(reports().find("not found nID:77"), std::string::npos);
}

TEST_F(GoodsChecksTest, MarriageJadeFollowsTheOwnPlayer) {
    DataManager& data = state();
    GoodsData* goods = data.getGoodsData();
    ASSERT_NE(goods, nullptr);
    data.updatePlayerJade(0);
    EXPECT_EQ(goods->getEquipPoint(ITEM_EQUIPPOINT_JADE), nullptr) << "no jade worn, nothing to do";

    data.updatePlayerJade(5001);
    BaseGoods* jade = goods->getEquipPoint(ITEM_EQUIPPOINT_JADE);
    ASSERT_NE(jade, nullptr);
    EXPECT_EQ(jade->getId(), 5001);
    EXPECT_EQ(jade->getIndex(), 15);

    // Swapping changes the id of the jade already worn, so pointers to it stay good; id 0 then
    // takes it off.
    data.updatePlayerJade(5002);
    EXPECT_EQ(goods->getEquipPoint(ITEM_EQUIPPOINT_JADE), jade);
    EXPECT_EQ(jade->getId(), 5002);

    data.updatePlayerJade(0);
    EXPECT_EQ(goods->getEquipPoint(ITEM_EQUIPPOINT_JADE), nullptr);
}
