/*
 * Tests the store of mounts, which keeps a separate dictionary for each place, keyed by mount id.
 * The helper applyList follows the steps of a list message, so the tests can check that a new list
 * replaces one place and leaves the others alone. Further tests cover repeated ids, places that do
 * not exist and the starting values of new records.
 */
#include <string>
#include <vector>

#include "Records2Fixture.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/horse/NetHorseData.h"

namespace {

class HorseTest : public Records2Test {
protected:
    static HorseData& store() { return *state().getHorseData(); }

    static HorseDataItem* mount(int id, const std::string& name) {
        HorseDataItem* item = HorseDataItem::create();
        item->m_nHorseID = id;
        item->m_strName = name;
        return item;
    }
    // What the list message does: the place's capacity, then the place
    // emptied and refilled.
    static void applyList(GoodsType place, int capacity, const std::vector<HorseDataItem*>& mounts) {
        if (place == GOODS_TYPE_STORAGE)
            store().setStorageMaxNumber(capacity);
        // Emptying comes before filling. Adding alone would replace only equal ids, and mounts
        // absent from the new list would remain.
        store().removeHorseData(place);
        for (HorseDataItem* item : mounts)
            store().addHorseDataItem(item, place);
    }
    // Needs one of the four existing places, because the dictionary is used without a null check.
    static std::vector<int> idsOf(GoodsType place) {
        std::vector<int> ids;
        for (const auto& entry : store().getHorseData(place)->entries())
            ids.push_back(entry.first);
        return ids;
    }
};

} // namespace

TEST_F(HorseTest, AListReplacesItsWholePlace) {
    applyList(GOODS_TYPE_STORAGE, 6, {mount(1, "old"), mount(2, "older")});
    // A mount in another place shows how far the replacement reaches: the second storage list
    // drops 1 and 2 but must leave 9 in the package.
    store().addHorseDataItem(mount(9, "carried"), GOODS_TYPE_PACKAGE);
    applyList(GOODS_TYPE_STORAGE, 8, {mount(3, "a"), mount(4, "b"), mount(5, "c")});
    EXPECT_EQ(idsOf(GOODS_TYPE_STORAGE), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(store().getStorageMaxNumber(), 8);
    EXPECT_EQ(idsOf(GOODS_TYPE_PACKAGE), (std::vector<int>{9}));
}

TEST_F(HorseTest, TheSameIdInOnePlaceKeepsTheSecondMount) {
    store().addHorseDataItem(mount(7, "first"), GOODS_TYPE_PACKAGE);
    HorseDataItem* second = mount(7, "second");
    store().addHorseDataItem(second, GOODS_TYPE_PACKAGE);
    engine::IntDictionary* carried = store().getHorseData(GOODS_TYPE_PACKAGE);
    ASSERT_EQ(carried->count(), 1u);
    // The id is the key, so the later mount takes the entry of the earlier one and the count stays
    // at 1.
    EXPECT_EQ(carried->objectForKey(7), second);

    EXPECT_TRUE(store().removeHorseDataItem(second, GOODS_TYPE_PACKAGE));
    // The dictionary fetched earlier is the store's own, so the removal is visible through it.
    EXPECT_EQ(carried->count(), 0u);
}

TEST_F(HorseTest, PlacesOutsideOneToFourHoldNothing) {
    for (GoodsType place : {static_cast<GoodsType>(0), static_cast<GoodsType>(5), GOODS_TYPE_TEMP_PACKAGE})
        EXPECT_EQ(store().getHorseData(place), nullptr) << place;
    for (GoodsType place : {GOODS_TYPE_BODY, GOODS_TYPE_PACKAGE, GOODS_TYPE_STORAGE, GOODS_TYPE_BOOTH})
        EXPECT_NE(store().getHorseData(place), nullptr) << place;
    // Adding to an unknown place returns nothing to the caller. The mount is dropped, and the next
    // loop proves that it did not slip into one of the four real places.
    for (int place : {0, -1, 5, 99})
        store().addHorseDataItem(mount(1, "lost"), place);
    for (GoodsType place : {GOODS_TYPE_BODY, GOODS_TYPE_PACKAGE, GOODS_TYPE_STORAGE, GOODS_TYPE_BOOTH})
        EXPECT_EQ(store().getHorseData(place)->count(), 0u) << place;
    EXPECT_FALSE(store().removeHorseData(0));
    EXPECT_FALSE(store().removeHorseData(5));
    // Success means that the place exists, not that something was removed: the booth is already
    // empty here.
    EXPECT_TRUE(store().removeHorseData(GOODS_TYPE_BOOTH));
    EXPECT_FALSE(store().removeHorseDataItem(mount(1, "x"), static_cast<GoodsType>(5)));
}

TEST_F(HorseTest, NewRecordsStartEmpty) {
    EXPECT_EQ(store().getBodyMaxNumber() + store().getBoothMaxNumber() + store().getPackageMaxNumber() +
                  store().getStorageMaxNumber(),
              0);
    HorseDataItem* item = HorseDataItem::create();
    EXPECT_FALSE(item->m_bDetailLoaded);
    EXPECT_EQ(item->m_nEquipCount, 0);
    // Sampled elements of the arrays show that they are zeroed on creation and do not hold
    // leftover memory.
    EXPECT_EQ(item->m_nEquipBytes[4][3], 0);
    EXPECT_EQ(item->m_nSkillID[7], 0);
    EXPECT_EQ(item->m_strText2, "");
    NetHorseData* lookedUp = NetHorseData::create();
    ASSERT_NE(lookedUp, nullptr);
    for (engine::Array* list :
         {lookedUp->m_arrEquipID.get(), lookedUp->m_arrEquipValue.get(), lookedUp->m_arrEquipQuality.get(),
          lookedUp->m_arrEquipLast.get(), lookedUp->m_arrSkillID.get()}) {
        // The lists exist from the start, so code can append to them without creating them first.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
    EXPECT_EQ(NetHorseJJData::create()->m_nRemainTime, 0);
    EXPECT_EQ(NetHorseTSData::create()->m_nValues[9], 0);
}
