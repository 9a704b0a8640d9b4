// Page 2 of the character window: the summons count and the soul gauges.
#include "CharWinFixture.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute06.h"
#include "support/LayoutSource.h"

using namespace charwin_test;

namespace {

class DemonPotPageTest : public CharacterTest {};

} // namespace

TEST_F(DemonPotPageTest, TheGaugesShowThePointsTowardTheNextSummonsAndTheProgress) {
    for (const char* folder : {"Files", "Files_mini"})
        testsupport::writeStandinLayout(temp, "Attribute/UIPlayerAttribute06", folder);
    openByButton();
    Events::EventInterface::Tick(0);
    logic()->selectLianYaohu();
    UIPlayerAttribute06* page = logic()->getPage2();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_pUIZhaohunNum, nullptr);
    PlayerBaseAttribute& player = *DataManager::getInstance()->getPlayerBaseAttribute();
    struct Case {
        int points;
        int progress;
        const char* count;
        float gauges[5];
        bool summon;
    };
    for (const Case& c :
         {Case{13, 40, "2", {100, 100, 100, 40, 0}, true}, Case{10, 40, "2", {40, 0, 0, 0, 0}, true},
          Case{4, 75, "0", {100, 100, 100, 100, 75}, false}}) {
        SCOPED_TRACE(c.points);
        player.m_nDemonPotFragments = c.points;
        player.m_nDemonPotProgress = c.progress;
        raise(331);
        EXPECT_EQ(page->m_pUIZhaohunNum->getString(), c.count);
        for (std::size_t i = 0; i < 5; ++i) {
            ASSERT_NE(page->m_pBars[i], nullptr);
            EXPECT_FLOAT_EQ(page->m_pBars[i]->getPercentage(), c.gauges[i]) << i;
        }
        EXPECT_EQ(page->m_pUIZhaohunBtn01->isEnabled(), c.summon);
    }
    // A progress report alone moves the gauge at the progress.
    player.m_nDemonPotProgress = 90;
    raise(352);
    EXPECT_FLOAT_EQ(page->m_pBars[4]->getPercentage(), 90.0f);
}
