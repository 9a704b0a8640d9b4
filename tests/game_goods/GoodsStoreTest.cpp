/*
 * Exercises the goods containers held by the client state: filing records by position, finding and
 * counting them, and attaching equipment information to them. Most tests file records with put,
 * which stores a new record under its index, and then ask the store to find, count, remove or fill
 * them. Ownership is checked through retain counts, so the autorelease pool has to be drained
 * before a count is read. What is left then is the container's reference plus those of the RefPtr
 * variables in the test.
 */
#include <string>

#include "GoodsFixture.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/equip/EquipDynamicInfo.h"
#include "engine/base/RefPtr.h"

namespace {

class GoodsStoreTest : public GoodsTest {
protected:
    // Fetched anew on every call, so no reference outlives the purge of the data manager between
    // tests.
    GoodsData& store() { return *DataManager::getInstance()->getGoodsData(); }

    // The index becomes the key in the container. The record class and the container are chosen
    // independently, so a test can file a record where it would not normally lie. The returned
    // pointer is borrowed: once the pool is drained, the container's reference alone keeps the
    // record alive.
    template <class Goods> Goods* put(GoodsType type, int index, int id = 0, int count = 0) {
        Goods* goods = Goods::createGoods();
        goods->setIndex(static_cast<int16_t>(index));
        goods->setId(id);
        goods->setCount(count);
        store().addGoodsToDict(goods, type);
        return goods;
    }

    static void drain() { engine::AutoreleasePool::instance().drain(); }

    // Builds the log text of a failed check, so check(131) ends in "line:131". The number is part
    // of the compared text and must follow the one that setEquipDynamicInfo logs.
    static std::string check(int line) {
        return "Classes/data/GoodsData function:setEquipDynamicInfo line:" + std::to_string(line);
    }
};

} // namespace

TEST_F(GoodsStoreTest, TheClientStateHoldsOneContainerPerGoodsType) {
    ASSERT_NE(DataManager::getInstance()->getGoodsData(), nullptr);
    const GoodsType types[] = {GOODS_TYPE_BODY,  GOODS_TYPE_PACKAGE,      GOODS_TYPE_STORAGE,
                               GOODS_TYPE_BOOTH, GOODS_TYPE_TEMP_PACKAGE, GOODS_TYPE_BLESSING_TREE};
    for (GoodsType type : types) {
        ASSERT_NE(store().getGoods(type), nullptr) << type;
        EXPECT_EQ(store().getGoods(type)->count(), 0u) << type;
        // Each pair is compared, since two types sharing one container would still pass the checks
        // for null and for zero records.
        for (GoodsType other : types) {
            if (other != type) {
                EXPECT_NE(store().getGoods(type), store().getGoods(other));
            }
        }
    }
    // Values without a container give null; none is created on demand.
    for (int other : {0, 5, 6, 9})
        EXPECT_EQ(store().getGoods(static_cast<GoodsType>(other)), nullptr) << other;
}

TEST_F(GoodsStoreTest, RecordsStartWithTheirOwnValues) {
    engine::RefPtr<BodyGoods> worn(BodyGoods::createGoods());
    engine::RefPtr<PackageGoods> bag(PackageGoods::createGoods());
    engine::RefPtr<BoothGoods> stall(BoothGoods::createGoods());
    // A worn record counts itself once; a bag record has no count until set.
    EXPECT_EQ(worn->getCount(), 1);
    EXPECT_EQ(bag->getCount(), 0);
    EXPECT_EQ(stall->getCount(), 0);
    // An unset creation time is -1, unlike the other numbers here, which start at 0.
    EXPECT_EQ(bag->getCreateTime(), -1);
    EXPECT_EQ(bag->getQuickIndex(), 0);
    EXPECT_EQ(worn->getIntensifyLevel(), 0);
    EXPECT_EQ(worn->getFullBorn(), 0);
    EXPECT_EQ(stall->getCash(), 0);
    EXPECT_EQ(stall->getGoodIsFullStar(), 0);
    for (BaseGoods* goods : {static_cast<BaseGoods*>(worn.get()), static_cast<BaseGoods*>(bag.get()),
                             static_cast<BaseGoods*>(stall.get())}) {
        EXPECT_EQ(goods->getId(), 0);
        EXPECT_EQ(goods->getIndex(), 0);
        EXPECT_EQ(goods->getExpire(), 0);
        EXPECT_FALSE(goods->getIsEquip());
        EXPECT_EQ(goods->getEquipDynamicInfo(), nullptr);
    }
    worn->setCount(4);
    EXPECT_EQ(worn->getCount(), 4);
    worn->setIntensifyLevel(9);
    EXPECT_EQ(worn->getIntensifyLevel(), 9);
}

TEST_F(GoodsStoreTest, APositionHoldsOneRecordAndRemovalsReleaseIt) {
    // The RefPtr keeps the first record alive after it is replaced, so that its count can still be
    // read.
    engine::RefPtr<PackageGoods> first(put<PackageGoods>(GOODS_TYPE_PACKAGE, 120, 1001));
    PackageGoods* second = put<PackageGoods>(GOODS_TYPE_PACKAGE, 120, 1002);
    drain();
    engine::IntDictionary* bag = store().getGoods(GOODS_TYPE_PACKAGE);
    EXPECT_EQ(bag->count(), 1u);
    EXPECT_EQ(bag->objectForKey(120), second);
    // The pool's reference went with the drain and the container's with the replacement, which
    // leaves the one held by this test.
    EXPECT_EQ(first->retainCount(), 1u) << "the replaced record is let go";

    // Removing by a record removes whatever lies at its position.
    put<PackageGoods>(GOODS_TYPE_PACKAGE, 121, 1003);
    drain();
    // The first record is no longer in the bag, but its index is still 120, so the second record
    // is the one removed. The container was its last owner, so the second pointer must not be used
    // from here on.
    store().removeGoodsForObejct(GOODS_TYPE_PACKAGE, first.get());
    EXPECT_EQ(bag->objectForKey(120), nullptr);
    // Removing from an empty position changes nothing: the record at 121 stays.
    store().removeGoodsForIndex(GOODS_TYPE_PACKAGE, 999);
    EXPECT_EQ(bag->count(), 1u);

    engine::RefPtr<PackageGoods> kept(static_cast<PackageGoods*>(bag->objectForKey(121)));
    ASSERT_TRUE(kept);
    // One reference belongs to the container and one to the RefPtr; clearing takes away the first.
    EXPECT_EQ(kept->retainCount(), 2u);
    store().clearGoods(GOODS_TYPE_PACKAGE);
    EXPECT_EQ(bag->count(), 0u);
    EXPECT_EQ(kept->retainCount(), 1u);
}

TEST_F(GoodsStoreTest, PositionLookUpsSearchTheirContainerOnly) {
    BaseGoods* worn = put<BodyGoods>(GOODS_TYPE_BODY, 70);
    BaseGoods* bag = put<PackageGoods>(GOODS_TYPE_PACKAGE, 279);
    BaseGoods* storage = put<PackageGoods>(GOODS_TYPE_STORAGE, 1000);
    put<BoothGoods>(GOODS_TYPE_BOOTH, 2000);
    put<PackageGoods>(GOODS_TYPE_TEMP_PACKAGE, 3000);
    // Records at positions outside their container's range are not found by position.
    put<PackageGoods>(GOODS_TYPE_BODY, 71);
    put<PackageGoods>(GOODS_TYPE_PACKAGE, 50);

    struct Case {
        int position;
        BaseGoods* expected;
    };
    // Positions 2000 and 3000 are filled, yet give null, because the look-up does not reach the
    // booth or the temporary package. Positions 71 and 50 are filled too, but lie outside the
    // ranges of the body and the bag.
    const Case cases[] = {{70, worn},      {279, bag},    {1000, storage}, {2000, nullptr},
                          {3000, nullptr}, {71, nullptr}, {50, nullptr},   {0, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(store().getItem(c.position), c.expected) << c.position;
    EXPECT_EQ(store().getEquipPoint(ITEM_EQUIPPOINT_LAST), worn);
    // The body does hold a record at 71, so this null comes from the range check and not from an
    // empty slot.
    EXPECT_EQ(store().getEquipPoint(static_cast<ITEM_EQUIPPOINT>(71)), nullptr);
    EXPECT_EQ(store().getEquipPoint(static_cast<ITEM_EQUIPPOINT>(0)), nullptr);
}

TEST_F(GoodsStoreTest, TheBagCountLeavesOutExpiredStacksAndOtherContainers) {
    put<PackageGoods>(GOODS_TYPE_PACKAGE, 100, 41103, 5);
    put<PackageGoods>(GOODS_TYPE_PACKAGE, 101, 41103, 7);
    put<PackageGoods>(GOODS_TYPE_PACKAGE, 102, 41103, 20)->setExpire(1);
    put<PackageGoods>(GOODS_TYPE_PACKAGE, 103, 9280, 3);
    put<PackageGoods>(GOODS_TYPE_STORAGE, 1000, 41103, 50);
    put<PackageGoods>(GOODS_TYPE_TEMP_PACKAGE, 3000, 41103, 50);
    put<BodyGoods>(GOODS_TYPE_BODY, 5, 41103);
    // 5 + 7 = 12. The expired stack of 20, the two stacks of 50 elsewhere and the worn record are
    // left out.
    EXPECT_EQ(store().getPackageItemNum(41103), 12);
    EXPECT_EQ(store().getPackageItemNum(9280), 3);
    EXPECT_EQ(store().getPackageItemNum(1), 0);
}

TEST_F(GoodsStoreTest, EquipmentInformationGoesToTheRecordAtItsPosition) {
    put<BodyGoods>(GOODS_TYPE_BODY, 3);
    put<BodyGoods>(GOODS_TYPE_BODY, 22);
    put<PackageGoods>(GOODS_TYPE_PACKAGE, 100);
    put<PackageGoods>(GOODS_TYPE_STORAGE, 1099);
    put<PackageGoods>(GOODS_TYPE_TEMP_PACKAGE, 3000);
    put<BoothGoods>(GOODS_TYPE_BOOTH, 2005);

    struct Case {
        int position;
        bool attached;
        GoodsType container; // where the record that takes it lies
        int checkLine;       // 0: none
    };
    // The refusals differ by check: 131 for positions that are not positive, 162 for positions in
    // no container that takes information, and 166 for a position in range with no record. The
    // booth does hold a record at 2005, so that refusal depends on the position alone.
    const Case cases[] = {
        {3, true, GOODS_TYPE_BODY, 0},
        {100, true, GOODS_TYPE_PACKAGE, 0},
        {1099, true, GOODS_TYPE_STORAGE, 0},
        {3000, true, GOODS_TYPE_TEMP_PACKAGE, 0},
        // The mount's slots take nothing and say yes.
        {22, true, GOODS_TYPE_BODY, 0},
        {2005, false, GOODS_TYPE_BOOTH, 162},
        {3160, false, GOODS_TYPE_BLESSING_TREE, 162},
        {101, false, GOODS_TYPE_PACKAGE, 166},
        {0, false, GOODS_TYPE_BODY, 131},
        {-4, false, GOODS_TYPE_BODY, 131},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        capture.clear();
        engine::RefPtr<EquipDynamicInfo> info(EquipDynamicInfo::create());
        info->position = static_cast<int16_t>(c.position);
        // Drops the pool's reference to the new information, so the count below is 1, or 2 once a
        // record has taken it.
        drain();
        EXPECT_EQ(store().setEquipDynamicInfo(info.get()), c.attached);
        // Reads the container directly, past the position rules, so that refused records can be
        // checked as well. It is null for the cases where nothing was filed.
        BaseGoods* goods = store().getGoods(c.container)->objectForKeyAs<BaseGoods>(c.position);
        const bool takesIt = c.attached && c.position != 22;
        if (goods) {
            EXPECT_EQ(goods->getEquipDynamicInfo(), takesIt ? info.get() : nullptr);
        }
        EXPECT_EQ(info->retainCount(), takesIt ? 2u : 1u);
        if (c.checkLine) {
            EXPECT_EQ(capture.count(check(c.checkLine)), 1u);
        } else {
            EXPECT_TRUE(capture.lines().empty());
        }
    }

    capture.clear();
    // Null information fails two checks in turn, so two lines are logged in this order.
    EXPECT_FALSE(store().setEquipDynamicInfo(nullptr));
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].text, check(130));
    EXPECT_EQ(capture.lines()[1].text, check(131));
    EXPECT_TRUE(capture.lines()[0].errorLog);
}

TEST_F(GoodsStoreTest, ARecordHoldsItsInformationOnceAndLetsItGo) {
    engine::RefPtr<EquipDynamicInfo> first(EquipDynamicInfo::create());
    engine::RefPtr<EquipDynamicInfo> second(EquipDynamicInfo::create());
    {
        engine::RefPtr<PackageGoods> goods(PackageGoods::createGoods());
        // Without this the pool would still hold the record at the end of the block, and its
        // destruction could not be observed.
        drain();
        goods->setEquipDynamicInfo(first.get());
        // Setting the same information again must not add a second reference, or it would never be
        // freed.
        goods->setEquipDynamicInfo(first.get());
        EXPECT_EQ(first->retainCount(), 2u);
        goods->setEquipDynamicInfo(second.get());
        EXPECT_EQ(first->retainCount(), 1u);
        EXPECT_EQ(second->retainCount(), 2u);
    }
    EXPECT_EQ(second->retainCount(), 1u) << "a destroyed record releases its information";
}
