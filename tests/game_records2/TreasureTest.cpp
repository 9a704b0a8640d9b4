/*
 * Checks the treasure store and the small alchemy records. The treasure tests feed hand-built
 * items to the store that belongs to the shared state, then read them back by id, by type or as
 * the one that is out. Adding an item whose type is already held changes the stored item in place,
 * so a pointer fetched earlier shows the new values. The remaining tests cover full copying
 * between two items, the parsing of recipe materials and the values of freshly created rows.
 */
#include <string>
#include <utility>
#include <vector>

#include "Records2Fixture.h"
#include "data/alchemy/DangYao.h"
#include "data/alchemy/LysInfo.h"
#include "data/cimelia/CimeliaData.h"

namespace {

class TreasureTest : public Records2Test {
protected:
    static CimeliaData& store() { return *state().m_pCimeliaData.get(); }

    // A treasure as the treasure list fills one: no attributes, no description.
    static CimeliaItem* listed(int id, int type, const std::string& name, bool out = false) {
        CimeliaItem* item = CimeliaItem::create();
        item->set_id(id);
        item->set_type(type);
        item->set_name(name);
        // Level and skill id are derived from the id, so a check can tell whose values ended up
        // stored: id 3 gives level 30 and skill 103 in slot 2.
        item->set_level(id * 10);
        item->set_bstatus(out);
        item->m_skills[2].set_skillid(id + 100);
        item->m_skills[2].set_nLevel(3);
        return item;
    }
};

} // namespace

TEST_F(TreasureTest, TreasuresAreKeptOnePerType) {
    EXPECT_EQ(store().getCimeliaCount(), 0);
    EXPECT_EQ(store().getCimeliaByID(1), nullptr);
    store().addCimeliaToDict(listed(1, 7, "first"));
    store().addCimeliaToDict(listed(2, 8, "other"));
    // The same type under another id: the stored treasure takes the later values.
    store().addCimeliaToDict(listed(3, 7, "later"));
    ASSERT_EQ(store().getCimeliaCount(), 2);
    CimeliaItem* seven = store().getCimeliaByType(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->get_id(), 3);
    EXPECT_EQ(seven->get_name(), "later");
    EXPECT_EQ(seven->get_level(), 30);
    EXPECT_EQ(seven->m_skills[2].get_skillid(), 103);
    // The id lookup follows the merge: 3 finds the treasure that was added as 1, and 1 finds
    // nothing any more.
    EXPECT_EQ(store().getCimeliaByID(3), seven);
    EXPECT_EQ(store().getCimeliaByID(1), nullptr);
    EXPECT_TRUE(store().IsHasCimelia(8));
    EXPECT_FALSE(store().IsHasCimelia(9));
}

TEST_F(TreasureTest, ListKeepsTheAttributesAndDescriptionAlreadyKnown) {
    store().addCimeliaToDict(listed(1, 7, "first"));
    CimeliaItem* stored = store().getCimeliaByID(1);
    // What the info answer sets and what the list does not carry.
    stored->set_attack(120);
    stored->set_dodge(9);
    stored->set_desc("glows");
    stored->m_skills[0].set_exp(50);
    stored->m_skills[0].set_maxexp(80);

    // Slot 0 of this second item gets odds but no experience. The merge has to work field by
    // field, since copying the whole skill would lose the 50 of 80 stored above.
    CimeliaItem* again = listed(1, 7, "renamed", true);
    again->m_skills[0].set_odds(15);
    store().addCimeliaToDict(again);
    EXPECT_EQ(stored->get_name(), "renamed");
    EXPECT_TRUE(stored->get_bstatus());
    EXPECT_EQ(stored->m_skills[0].get_odds(), 15);
    EXPECT_EQ(stored->get_attack(), 120);
    EXPECT_EQ(stored->get_dodge(), 9);
    EXPECT_EQ(stored->get_desc(), "glows");
    EXPECT_EQ(stored->m_skills[0].get_exp(), 50);
    EXPECT_EQ(stored->m_skills[0].get_maxexp(), 80);
}

TEST_F(TreasureTest, TheTreasureOutIsTheFirstInListOrder) {
    store().addCimeliaToDict(listed(1, 7, "a"));
    // Being the sole entry does not make a treasure the current one; its status flag has to be
    // set.
    EXPECT_EQ(store().getCurCimelia(), nullptr);
    store().addCimeliaToDict(listed(2, 8, "b", true));
    store().addCimeliaToDict(listed(3, 9, "c", true));
    ASSERT_NE(store().getCurCimelia(), nullptr);
    // Items 2 and 3 both carry the flag, and the one added earlier wins.
    EXPECT_EQ(store().getCurCimelia()->get_id(), 2);
}

TEST_F(TreasureTest, UpdateItemCopiesEveryField) {
    CimeliaItem* source = listed(4, 2, "full");
    source->set_desc("text");
    source->set_hp(77);
    source->m_skills[1].set_odds_add(6);
    CimeliaItem* copy = CimeliaItem::create();
    // Unlike the merge in the store, this copy takes the description and the attributes along as
    // well.
    copy->updateItem(source);
    EXPECT_EQ(copy->get_id(), 4);
    EXPECT_EQ(copy->get_desc(), "text");
    EXPECT_EQ(copy->get_hp(), 77);
    EXPECT_EQ(copy->m_skills[1].get_odds_add(), 6);
    EXPECT_EQ(copy->m_skills[2].get_skillid(), 104);
}

TEST_F(TreasureTest, RecipeMaterialsAreCutFromTheNeedText) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> materials;
    };
    // The text is cut at semicolons and each part at commas. A part counts when it has exactly two
    // values, so "1001" and "1001,2,3" are dropped, as is the empty part between two semicolons. A
    // value that is no number becomes 0 and the part still counts: "x,2" gives {0, 2}.
    const Case cases[] = {
        {"1001,2;1002,5", {{1001, 2}, {1002, 5}}},
        {"1001,2;", {{1001, 2}}},
        {"1001;1002,5", {{1002, 5}}},
        {"", {}},
        {"1001,2,3", {}},
        {"x,2;;1003,y", {{0, 2}, {1003, 0}}},
    };
    DangYao* recipe = DangYao::create();
    for (const Case& c : cases) {
        // One recipe serves all the cases, so each result must come from the current text alone;
        // materials left over from the case before would fail the comparison.
        recipe->m_strNeedGood = c.text;
        engine::Array* materials = recipe->getNeedgGoods();
        ASSERT_NE(materials, nullptr) << c.text;
        std::vector<std::pair<int, int>> got;
        for (engine::Ref* object : materials->data()) {
            auto* material = static_cast<AlchemyMaterial*>(object);
            got.emplace_back(material->m_nGoodsID, material->m_nAmount);
        }
        EXPECT_EQ(got, c.materials) << c.text;
    }
}

TEST_F(TreasureTest, NewAlchemyRowsStartAtTheirDefaults) {
    LysInfo* level = LysInfo::create();
    const int numbers[] = {level->getId(),  level->getneed_exp(), level->gethp(),
                           level->getatk(), level->getdef(),      level->getmp(),
                           level->getsp(),  level->getcrt(),      level->getdodge()};
    for (int number : numbers)
        EXPECT_EQ(number, -1);
    EXPECT_EQ(level->getcan_liandan_id(), "");
    DangYao* recipe = DangYao::create();
    EXPECT_EQ(recipe->getId(), -1);
    EXPECT_EQ(recipe->getgoodId(), -1);
    // The probability starts at 0, unlike the ids, which start at -1.
    EXPECT_EQ(recipe->getProbability(), 0);
}
