/*
 * Checks the queries that turn the alchemist and recipe tables into records. Each test fills a
 * database with a few rows, passes a container to a query and reads the typed records back out of
 * it. The list queries replace what the container held, and an id without a row still yields a
 * record instead of a gap, so positions keep matching the ids asked for.
 */
#include <string>

#include "Records3Fixture.h"
#include "data/alchemy/DangYao.h"
#include "data/alchemy/LysInfo.h"
#include "engine/base/Value.h"

namespace {

class AlchemyTablesTest : public Records3Test {};

} // namespace

TEST_F(AlchemyTablesTest, AlchemistsAreTheTenFurnaceLevels) {
    DBManager& db = database("INSERT INTO t_lianyaoshi VALUES "
                             "(2, 'two', 20, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, '10,11');");
    engine::RefPtr<engine::Array> list(engine::Array::create());
    // A stray entry of another type goes in first; the count of exactly 10 below shows that the
    // query empties the list before filling it.
    list->addObject(engine::Integer::create(1));
    db.queryAllLysInfo(list.get());
    ASSERT_EQ(list->count(), 10u);
    // Position is id minus 1, so index 1 holds the row with id 2.
    auto* second = dynamic_cast<LysInfo*>(list->objectAtIndex(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getId(), 2);
    EXPECT_EQ(second->getneed_exp(), 20);
    EXPECT_EQ(second->gethp(), 3);
    EXPECT_EQ(second->getdodge(), 9);
    EXPECT_EQ(second->getcan_liandan_id(), "10,11");
    // An id without a row still gives a record, of zeros.
    auto* tenth = dynamic_cast<LysInfo*>(list->objectAtIndex(9));
    // Zeros here mean the query wrote the record: a LysInfo fresh from create() holds -1 instead.
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->getId(), 0);
    EXPECT_EQ(tenth->getatk(), 0);
}

TEST_F(AlchemyTablesTest, RecipesInListOrderAndGroupedByKind) {
    DBManager& db = database(
        "INSERT INTO t_liandan (f_id, f_good_id, f_kind, f_need_good_assort, f_need_good, f_show_name, "
        "f_add_exp, f_probability) VALUES (10, 1010, 1, 'a10', 'n10', 'S10', 13, 14), "
        "(11, 1011, 2, 'a11', 'n11', 'S11', 0, 0), (12, 1012, 1, 'a12', 'n12', 'S12', 0, 0);");
    engine::RefPtr<engine::Array> list(engine::Array::create());
    // The ids are given against table order, and the result follows the text: 12 first, then 10.
    db.queryDangYao("12,10", list.get());
    ASSERT_EQ(list->count(), 2u);
    auto* first = dynamic_cast<DangYao*>(list->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getgoodId(), 1012);
    EXPECT_EQ(first->getId(), -1) << "this query leaves the recipe id unset";
    EXPECT_EQ(first->m_strNeedGood, "n12");
    auto* second = dynamic_cast<DangYao*>(list->objectAtIndex(1));
    EXPECT_EQ(second->getshowName(), "S10");
    EXPECT_EQ(second->getadd_exp(), 13);
    EXPECT_EQ(second->getProbability(), 14);

    // An empty list is the one id 0.
    db.queryDangYao("", list.get());
    // The count is 1, not 3, because the two recipes of the previous query were cleared out first.
    ASSERT_EQ(list->count(), 1u);
    EXPECT_EQ(dynamic_cast<DangYao*>(list->objectAtIndex(0))->getgoodId(), 0);

    engine::RefPtr<engine::IntDictionary> kinds(engine::IntDictionary::create());
    // Groups are keyed by f_kind, and within a group the recipes keep the order of the id text:
    // kind 1 holds 10 and 12, kind 2 holds 11.
    db.queryDangYaoAssort("10,11,12", kinds.get());
    ASSERT_EQ(kinds->count(), 2u);
    auto* kind1 = kinds->objectForKeyAs<engine::Array>(1);
    auto* kind2 = kinds->objectForKeyAs<engine::Array>(2);
    ASSERT_NE(kind1, nullptr);
    ASSERT_NE(kind2, nullptr);
    ASSERT_EQ(kind1->count(), 2u);
    EXPECT_EQ(dynamic_cast<DangYao*>(kind1->objectAtIndex(0))->getId(), 10);
    EXPECT_EQ(dynamic_cast<DangYao*>(kind1->objectAtIndex(1))->getId(), 12);
    // The grouped query fills the same field from f_need_good_assort ("a10"), where the list query
    // takes f_need_good ("n12"). It also sets the recipe id, which the list query does not.
    EXPECT_EQ(dynamic_cast<DangYao*>(kind1->objectAtIndex(0))->m_strNeedGood, "a10");
    ASSERT_EQ(kind2->count(), 1u);
    EXPECT_EQ(dynamic_cast<DangYao*>(kind2->objectAtIndex(0))->getId(), 11);
}
