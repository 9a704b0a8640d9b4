// The property face of page 0: the divine-power digits, the labels and bars,
// the second figure, the divine-power request and the two buttons to other
// windows.
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "Packets/Faction/GCFactionJoinPlayerNotice.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"

using namespace charwin_test;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PropertyTest : public GrowthTest {};

TEST_F(PropertyTest, DivinePowerShowsItsLeadingDigitsCentredAtEighteenApart) {
    openByButton();
    UIPlayerAttribute01* page = logic()->getPage0();
    ASSERT_NE(page, nullptr);
    // Index 0 is the leftmost digit; the loop below relies on this order for both visibility and
    // position.
    engine::Sprite* digits[] = {
        page->m_pUIAttributeMiddle_stz_z0.get(), page->m_pUIAttributeMiddle_stz_z1.get(),
        page->m_pUIAttributeMiddle_stz_z2.get(), page->m_pUIAttributeMiddle_stz_z3.get(),
        page->m_pUIAttributeMiddle_stz_z4.get(), page->m_pUIAttributeMiddle_stz_z5.get(),
        page->m_pUIAttributeMiddle_stz_z6.get(), page->m_pUIAttributeMiddle_stz_z7.get()};
    struct Case {
        int value;
        // At most 8, the number of sprites. When it is 0, firstX is not checked.
        int shown;
        float firstX;
    };
    // The first x fits 290 - 9 * digits, counting digits that are not drawn: 4 digits start at
    // 254, 8 at 218, 9 at 209 and 10 at 200. Past eight digits the row shows the leading eight,
    // placed as though all were there. Zero and negative values show nothing.
    for (const Case& c : {Case{0, 0, 0}, Case{-5, 0, 0}, Case{1234, 4, 254}, Case{12345678, 8, 218},
                          Case{123456789, 8, 209}, Case{2147483647, 8, 200}}) {
        logic()->setShenTong(c.value);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(digits[i]->isVisible(), i < c.shown) << c.value << " digit " << i;
            if (i < c.shown) {
                EXPECT_FLOAT_EQ(digits[i]->getPositionX(), c.firstX + 18 * i) << c.value;
            }
        }
    }
}

TEST_F(PropertyTest, LeavingTheGuildTakesItsNameOffTheFaceAndThePlate) {
    record().m_nFactionID = 42;
    record().m_bHasFaction = true;
    record().m_strFactionName = "Elms";
    // The plate belongs to a player object, so the test builds one on the same record, gives it
    // the own id and makes it FightManager's player before the notice arrives.
    MyPlayer* own = MyPlayer::createPlayer();
    ASSERT_NE(own, nullptr);
    own->initPlayer(&record(), &attributes());
    own->setID(items_test::kOwnId);
    FightManager::getInstance()->setPlayer(own);
    openByButton();
    press(tabs()->m_pPlayerAttributeRightBtn2.get());
    UIPlayerAttribute01* page = logic()->getPage0();
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_banghui->getString(), "Elms");

    Packets::GCFactionJoinPlayerNotice leave;
    leave.m_nPlayerID = items_test::kOwnId;
    // A faction id of -1 says that the player has left.
    leave.m_nFactionID = -1;
    EXPECT_EQ(Packets::GCFactionJoinPlayerNoticeHandler::ExecuteHandler(&leave), 0);
    // The plate goes blank, while the page falls back to text 66, none.
    EXPECT_EQ(own->getFactionLabel()->getString(), "");
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_banghui->getString(), "none") << "the open page at once";
    // Filling the page again from the record shows that the stored name is gone as well, not just
    // the label's text.
    logic()->refreshPlayerProperty();
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_banghui->getString(), "none");
}

TEST_F(PropertyTest, TheFaceFillsItsLabelsAndBarsWithNoneForMissingNames) {
    PlayerBaseAttribute& a = attributes();
    a.m_nLevel = 12;
    a.m_nHp = 50;
    a.m_nMaxHp = 100;
    a.m_nMp = 7;
    a.m_nMaxMp = 0;
    a.m_nAttack = 321;
    a.m_nMoveSpeed = 9;
    record().m_strPlayerName = "Hero";
    // The names are cleared before the window opens, since the face takes its labels from the
    // record when it is filled.
    record().m_strFactionName.clear();
    record().m_strSpouseName.clear();
    record().m_strRealmName.clear();
    openByButton();
    press(tabs()->m_pPlayerAttributeRightBtn2.get());
    UIPlayerAttribute01* page = logic()->getPage0();
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->m_pPlayerAttributeContentLayer->isVisible());
    EXPECT_FALSE(page->m_pPlayerAttributeEquipLayer->isVisible());
    EXPECT_EQ(logic()->getSelectedLeftButton(), tabs()->m_pPlayerAttributeRightBtn2.get());
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_xingming->getString(), "Hero");
    // The space before lv is part of text 2965.
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_dengji->getString(), "12 lv");
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_shengming->getString(), "50/100");
    // The label prints the zero maximum unchanged; the bar has no ratio to take from it and is
    // checked apart below.
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_lingli->getString(), "7/0");
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_gongji->getString(), "321");
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_yidongsudu->getString(), "9");
    for (engine::LabelTTF* label : {page->m_pUIAttributeMiddle_jbxx_banghui.get(), page->m_ppeiou.get(),
                                    page->m_pUIAttributeMiddle_jbxx_jingjie.get()})
        EXPECT_EQ(label->getString(), "none");
    // The scale is the ratio of the two values, 50 / 100.
    EXPECT_FLOAT_EQ(page->m_pUIPA01Strip01->getScaleX(), 0.5f);
    // A maximum of 0 shows an empty bar.
    EXPECT_FLOAT_EQ(page->m_pUIPA01Strip02->getScaleX(), 0.0f);
    ASSERT_NE(logic()->getPropertyFigure(), nullptr);
    // The figure must hang under this node with kFigureTag, or a lookup by tag would not find it.
    EXPECT_EQ(page->m_pUIAttributeMiddle_renwu2->getChildByTag(UIPlayerAttributeLogic::kFigureTag),
              logic()->getPropertyFigure());

    record().m_strFactionName = "Guild";
    record().m_strSpouseName = "Mate";
    // The names were written straight into the record, which tells the page nothing, so the labels
    // need this refresh to pick them up.
    logic()->refreshPlayerProperty();
    EXPECT_EQ(page->m_pUIAttributeMiddle_jbxx_banghui->getString(), "Guild");
    EXPECT_EQ(page->m_ppeiou->getString(), "Mate");
}

TEST_F(PropertyTest, OpeningAsksForTheOwnDivinePowerAndTheButtonsCloseTheWindow) {
    // Must exist before the window opens, to catch the request sent on opening.
    WalkServer server;
    openByButton();
    EXPECT_EQ(server.bodies(40029), std::vector<std::string>{items_test::int32(items_test::kOwnId)});
    // Listens across both button presses, so the single raise checked at the end covers the two
    // together.
    items_test::Heard achievements({329});
    // The handler gets a null sender, so it has to work from the event alone.
    logic()->getPage0()->onClickButtonCallBack_UIAttributeMiddle_phb(nullptr,
                                                                     engine::kControlEventTouchUpInside);
    EXPECT_EQ(window(), nullptr);
    // The first button closed the window, so it is opened again and page 0 is fetched anew for the
    // second one.
    openByButton();
    logic()->getPage0()->onClickButtonCallBack_UIAttribute_lianti_3(nullptr,
                                                                    engine::kControlEventTouchUpInside);
    EXPECT_EQ(window(), nullptr);
    ASSERT_EQ(achievements.raises.size(), 1u);
    EXPECT_EQ(achievements.raises[0].a, 1);
}

} // namespace
