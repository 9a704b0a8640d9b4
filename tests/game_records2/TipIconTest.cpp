/*
 * Tests the store behind the HUD's tip icons, which are found by type and index. Sources are built
 * on the stack and handed over, and the store keeps its own icon with an index it chooses itself.
 * Some kinds collect up to twenty icons, while others reuse a single one. Removing an icon leaves
 * a gap in the numbering, which the caller has to close, as `renumber` does here.
 */
#include <string>

#include "Records2Fixture.h"
#include "data/tip/BaseTipItem.h"
#include "data/tip/TipIconFactory.h"

namespace {

class TipIconTest : public Records2Test {
protected:
    static TipIconFactory& store() { return *state().m_pTipIconFactory.get(); }

    // The HUD renumbers a kind after removing one of its icons.
    static void renumber(int type) {
        int index = 0;
        for (engine::Ref* object : store().getTipIconList()->data()) {
            auto* tip = static_cast<BaseTipItem*>(object);
            if (tip->getTipType() == type)
                tip->setIndex(index++);
        }
    }
};

// Proposals are built on the stack, as the handlers build them.
void fillProposal(MarriageTipItem& tip, int player) {
    tip.setTipType(20000);
    // The store decides the index.
    tip.setIndex(99);
    tip.setPlayerID(player);
    tip.setPlayerName("P" + std::to_string(player));
    tip.setBHName("guild");
    tip.setPropID_2(5);
}

} // namespace

TEST_F(TipIconTest, CountedKindsStopAtTwentyAndIndexByArrival) {
    // One proposal more than the limit. Players 1 to 20 get the indexes 0 to 19 and the
    // twenty-first is dropped, leaving the earlier ones in place.
    for (int player = 1; player <= 21; ++player) {
        MarriageTipItem tip;
        fillProposal(tip, player);
        // The source is destroyed at the end of each pass, so the lookups after the loop work only
        // because the store holds copies.
        store().addTipIconToDict(&tip);
    }
    EXPECT_EQ(store().getItemCountByTipType(20000), 20);
    auto* first = dynamic_cast<MarriageTipItem*>(store().getTipIcon(20000, 0));
    auto* last = dynamic_cast<MarriageTipItem*>(store().getTipIcon(20000, 19));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->getPlayerID(), 1);
    EXPECT_EQ(first->getBHName(), "guild");
    EXPECT_EQ(first->getPropID_2(), 5);
    EXPECT_EQ(last->getPlayerID(), 20);

    EXPECT_TRUE(store().removeTipIcon(20000, 4));
    // The icons behind the removed one do not move up by themselves, so index 4 is vacant and a
    // second removal finds nothing.
    EXPECT_FALSE(store().removeTipIcon(20000, 4));
    // Nineteen icons remain and now run from 0 to 18, so the next proposal takes 19. With the gap
    // left open, the old icon at 19 would still be there.
    renumber(20000);
    MarriageTipItem next;
    fillProposal(next, 30);
    store().addTipIconToDict(&next);
    auto* stored = dynamic_cast<MarriageTipItem*>(store().getTipIcon(20000, 19));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getPlayerID(), 30);
    EXPECT_EQ(store().getItemCountByTipType(20000), 20);
}

TEST_F(TipIconTest, SingleKindsReuseTheirOneIcon) {
    FlowerTipItem flower;
    flower.setTipType(20040);
    flower.setPlayerName("rose");
    flower.setCount(9);
    store().addTipIconToDict(&flower);

    CommonTipItem war;
    war.setTipType(20070);
    // This index is ignored as well: the icon is found under 0.
    war.setIndex(3);
    store().addTipIconToDict(&war);
    BaseTipItem* stored = store().getTipIcon(20070, 0);
    ASSERT_NE(stored, nullptr);
    // The HUD's own fields survive a second source.
    stored->setTime(300);
    stored->setSequenceName("blink");
    // The source carries neither a time nor a sequence name. Copying all its fields over the
    // stored icon would wipe the two values just set.
    store().addTipIconToDict(&war);
    EXPECT_EQ(store().getItemCountByTipType(20070), 1);
    // The same object must remain, since the HUD may still be holding a pointer to it.
    EXPECT_EQ(store().getTipIcon(20070, 0), stored);
    EXPECT_EQ(stored->getTime(), 300);
    EXPECT_EQ(stored->getSequenceName(), "blink");

    auto* flowers = dynamic_cast<FlowerTipItem*>(store().getTipIcon(20040, 0));
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->getPlayerName(), "rose");
    EXPECT_EQ(flowers->getCount(), 9);
    EXPECT_EQ(store().getTipIconList()->count(), 2u);
}

TEST_F(TipIconTest, UnknownTypesAreIgnoredAndAnEmptyStoreAnswersNothing) {
    EXPECT_EQ(store().getTipIcon(20070, 0), nullptr);
    // False means that there was nothing to remove; the same call returns true at the end of this
    // test, when one icon is stored.
    EXPECT_FALSE(store().removeAllTipIcon());
    CommonTipItem unknown;
    // The store has no icon for this type, so the tip is dropped and the list stays empty.
    unknown.setTipType(20010);
    store().addTipIconToDict(&unknown);
    EXPECT_EQ(store().getTipIconList()->count(), 0u);

    FactionApplyJoinTipItem apply;
    // Player and head ids start at -1, so an application that was never filled in differs from one
    // with id 0.
    EXPECT_EQ(apply.getPlayerID(), -1);
    EXPECT_EQ(apply.getPlayerHeadID(), -1);
    apply.setTipType(20120);
    apply.setPlayerName("applicant");
    apply.setShentong(8);
    store().addTipIconToDict(&apply);
    // The cast succeeds only if the store created the matching subclass for this type, which is
    // needed to carry the applicant's extra fields.
    auto* stored = dynamic_cast<FactionApplyJoinTipItem*>(store().getTipIcon(20120, 0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getPlayerName(), "applicant");
    EXPECT_EQ(stored->getShentong(), 8);
    EXPECT_TRUE(store().removeAllTipIcon());
    EXPECT_EQ(store().getItemCountByTipType(20120), 0);
}
