// The codex window driven through its events, on stand-in layouts and a
// configuration table of 36 demons.
#include <sstream>

#include "DemonPotFixture.h"
#include "common/Event/CallbackEventID.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/GoodsType.h"
#include "manager/ui/uimain/demonpot/UIDemonPot.h"
#include "manager/ui/uimain/demonpot/UIDemonPotLayer2.h"
#include "manager/ui/uimain/demonpot/UIDemonPotLogic.h"
#include "manager/ui/uimain/demonpot/UIScrollDemonPot.h"
#include "support/LayoutSource.h"

using namespace demonpot_test;

namespace {

// Raised without a payload, this event opens the codex on map 1; a first parameter of 4 opens it
// on map 4.
constexpr int kOpen = 425;
constexpr int kBagChange = Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID;

// Material k (1..3) of demon d.
int material(int demon, int k) {
    // One digit is kept for k, so ids of different demons cannot collide: demon 7 has 5071 to 5073
    // and demon 36 ends at 5363.
    return 5000 + demon * 10 + k;
}

const engine::Colour3B kGreen(0, 255, 0);
const engine::Colour3B kRed(255, 0, 0);
const engine::Colour3B kWhite(255, 255, 255);

// The two overrides below are called from the base SetUp before the scene starts, so the layouts
// and the table are in place by the time the HUD exists. Tests then act through raise() and the
// click methods of logic(), and read the outcome from detail() for the right-hand data and list()
// for the map and demon buttons.
class DemonPotCodexTest : public DemonPotTest {
protected:
    void writeLayouts() override {
        for (const char* name : {"UIDemonPot", "UIDemonPotLayer2", "UIScrollDemonPot"})
            for (const char* folder : {"Files", "Files_mini"})
                testsupport::writeStandinLayout(temp, std::string("demonpot/") + name, folder);
    }
    std::string rows() const override {
        // Builds one INSERT for all demons. The f_c3 text holds goods#count#monster groups parted
        // by commas, for demon 1 "5011#3#901,5012#2#901,5013#1#901". The values of f_c7 to f_c11
        // are 1 to 5 for each demon, and f_c14 is 10 + d, which the window shows as the level.
        std::ostringstream sql;
        sql << "INSERT INTO t_goods_dc (f_id, f_c2, f_c3, f_c4, f_c7, f_c8, f_c9, f_c10, f_c11, f_c14) "
               "VALUES ";
        for (int d = 1; d <= 36; ++d) {
            sql << (d > 1 ? "," : "") << "(" << d << ", 'Demon " << d << "', '";
            if (d == 7)
                sql << "5071#3"; // a broken row
            else
                sql << material(d, 1) << "#3#" << 900 + d << "," << material(d, 2) << "#2#" << 900 + d << ","
                    << material(d, 3) << "#1#" << 900 + d;
            sql << "', 'About " << d << "', 1, 2, 3, 4, 5, " << 10 + d << ")";
        }
        sql << ";";
        return sql.str();
    }
    void SetUp() override {
        // The base set-up must come first, since it creates hudLayer, which the next two calls go
        // through.
        DemonPotTest::SetUp();
        hudLayer->getUIMainLogic()->initInterfaceState();
        hudLayer->getUIMainLogic()->initOthers();
    }
    UIDemonPotLogic& logic() const {
        auto* found = dynamic_cast<UIDemonPotLogic*>(
            hudLayer->getUIMainLogic()->getUILogic(UIDemonPotLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Without a payload the handlers get a null parameter block, which is a different case from a
    // block holding 0. The block lives on this stack frame, so handlers may use it just while the
    // event runs; the tests rely on that work being done when this returns.
    static int raise(int id, int first = 0, bool payload = true) {
        Events::EVENTPARAM param;
        param.nParam1[0] = first;
        return Events::EventInterface::ExecuteCallbackEvent(id, payload ? &param : nullptr);
    }
    // Needs an open codex: the window pointer is null once it is closed, so this and list() belong
    // between opening and closing.
    UIDemonPotLayer2& detail() const { return *logic().getUIDemonPot()->getDemonPotLayer2(); }
    UIScrollDemonPot& list() const {
        return *dynamic_cast<UIScrollDemonPot*>(logic().getUIDemonPot()->getScorllDemonPot()->getContainer());
    }
    // Changes the stored bag but raises no event; an open window shows the new count after the
    // caller raises kBagChange.
    static void putInBag(int goodsId, int count, int index) {
        PackageGoods* goods = PackageGoods::createGoods();
        goods->setId(goodsId);
        goods->setCount(count);
        goods->setIndex(static_cast<int16_t>(index));
        DataManager::getInstance()->getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
    }
    // Puts a new record in place of the demon's old one, with goods ids as keys and handed-in
    // counts as values. No event is raised, so the caller follows it with 349 to redraw.
    static void store(int demon, int state, std::initializer_list<std::pair<int, int>> items) {
        NetDemonPotData* record = NetDemonPotData::create();
        record->m_nPotID = demon;
        record->m_nPotState = state;
        // setObject takes the value first and the key second: the count is stored under the goods
        // id.
        for (const auto& item : items)
            record->m_dicMonster->setObject(engine::Integer::create(item.second), item.first);
        DataManager::getInstance()->getLianYaoDict()->setObject(record, demon);
    }
};

} // namespace

TEST_F(DemonPotCodexTest, TheFirstOpeningLaysOutMapOneAndShowsItsFirstDemon) {
    raise(kOpen, 0, false);
    ASSERT_NE(logic().getUIDemonPot(), nullptr);
    EXPECT_EQ(logic().getCurrentMap(), 1);
    EXPECT_EQ(logic().getCurrentSlot(), 1);
    EXPECT_EQ(logic().getLaidOutMap(), 1);
    EXPECT_EQ(detail().getDemonPotLayer2Name()->getString(), "Demon 1");
    EXPECT_EQ(detail().getDemonPotLayer2Level()->getString(), "11");
    // Attribute places count from 0, so place 4 is the fifth value of the row.
    EXPECT_EQ(detail().getAttrValue(4)->getString(), "5");
    // List places count from 0 while slots count from 1, so label 1 is demon 2, with its level 10
    // + 2 in brackets.
    EXPECT_EQ(list().getDemonLabel(1)->getString(), "[12] Demon 2");
    EXPECT_TRUE(list().getDemonButton(0)->isHighlighted());
    EXPECT_EQ(detail().getRequired(0)->getString(), "/3");

    // The tables: 36 demons, the broken row keeps its places with no materials.
    ASSERT_EQ(logic().getMonsterIDs().size(), 36u);
    EXPECT_EQ(logic().getMonsterIDs()[0], 901);
    // Place 6 is demon 7, whose row names no monster. The 0 holds its place so that place and
    // demon number stay in step for the demons after it.
    EXPECT_EQ(logic().getMonsterIDs()[6], 0);
    const std::vector<int> materials = logic().getAllYaodanDiaoluoID();
    ASSERT_EQ(materials.size(), 108u);
    // Three places per demon: (36 - 1) * 3 + 2 = 107 is the last of the 108.
    EXPECT_EQ(materials[(36 - 1) * 3 + 2], material(36, 3));
    // The row does name goods 5071, but a group without its third field is dropped entirely, so
    // not even that id appears.
    EXPECT_EQ(materials[6 * 3], 0);
}

// The broken row's demon has no monster: choosing it shows no head and looks up no monster row.
TEST_F(DemonPotCodexTest, ADemonWithoutAMonsterLooksUpNoMonsterRow) {
    raise(kOpen, 0, false);
    logic().doclickMap(2);
    // Cleared after the map change, so that the check below sees the output of choosing the demon
    // alone.
    capture.clear();
    // Each map holds four demons, so slot 3 of map 2 is demon (2 - 1) * 4 + 3 = 7.
    logic().doclickYao(3);
    EXPECT_EQ(detail().getDemonPotLayer2Name()->getString(), "Demon 7");
    EXPECT_FALSE(capture.contains("MyError"));
}

TEST_F(DemonPotCodexTest, OpeningFromTheSkillWindowWithMapFourShowsDemonThirteen) {
    raise(kOpen, 4);
    EXPECT_EQ(logic().getCurrentMap(), 4);
    EXPECT_EQ(logic().getCurrentSlot(), 1);
    // The first slot of map 4 is demon (4 - 1) * 4 + 1 = 13.
    EXPECT_EQ(detail().getDemonPotLayer2Name()->getString(), "Demon 13");
}

TEST_F(DemonPotCodexTest, HandedInCountsAndButtonsFollowTheDemonsRecord) {
    // Filled before the window opens, so the opening draw already has to show the 2.
    putInBag(material(1, 1), 2, 100);
    raise(kOpen, 0, false);
    // No record: handed-in counts 0 in red, required in white, submit offered.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(detail().getHandedIn(k)->getString(), "0");
        EXPECT_EQ(detail().getHandedIn(k)->getColor(), kRed);
        EXPECT_EQ(detail().getRequired(k)->getColor(), kWhite);
    }
    EXPECT_EQ(detail().getBagCount(0)->getString(), "2");
    EXPECT_TRUE(detail().getDemonPotLayer2SubmitBtn()->isEnabled());
    EXPECT_FALSE(detail().getDemonPotLayer2RefineBtn()->isEnabled());
    EXPECT_EQ(list().getDemonLabel(0)->getColor(), kRed);

    // Enough handed in of the only material in the bag: nothing left to submit,
    // as the two others have a bag count of 0.
    store(1, 0, {{material(1, 1), 3}});
    raise(349);
    EXPECT_EQ(detail().getHandedIn(0)->getString(), "3");
    EXPECT_FALSE(detail().getDemonPotLayer2SubmitBtn()->isEnabled());
    EXPECT_EQ(list().getDemonLabel(0)->getColor(), kGreen);

    // In state 2 the record lists no counts, yet the window must show each material as fully
    // handed in, so the numbers come from the requirement and not from the record.
    store(1, 2, {});
    raise(349);
    for (std::size_t k = 0; k < 3; ++k) {
        // substr(1) drops the slash: a requirement of "/3" is compared as "3".
        EXPECT_EQ(detail().getHandedIn(k)->getString(), detail().getRequired(k)->getString().substr(1));
        EXPECT_EQ(detail().getHandedIn(k)->getColor(), kGreen);
        EXPECT_EQ(detail().getRequired(k)->getColor(), kGreen);
    }
    EXPECT_FALSE(detail().getDemonPotLayer2SubmitBtn()->isEnabled());
    EXPECT_FALSE(detail().getDemonPotLayer2RefineBtn()->isEnabled());

    // State 3 is the one of the states tried here that enables the refine button; in state 2
    // neither button can be pressed.
    store(1, 3, {});
    raise(349);
    EXPECT_TRUE(detail().getDemonPotLayer2RefineBtn()->isEnabled());
}

TEST_F(DemonPotCodexTest, BagChangesRedrawOnlyForMaterialsAndOnlyTheDetail) {
    raise(kOpen, 0, false);
    // A marker text: a redraw would overwrite it, so finding it again proves that no redraw took
    // place.
    detail().getBagCount(1)->setString("untouched");
    // 12345 lies outside the material ids, which run from 5011 to 5363.
    raise(kBagChange, 12345);
    EXPECT_EQ(detail().getBagCount(1)->getString(), "untouched");
    list().getDemonLabel(0)->setString("untouched");
    putInBag(material(1, 2), 4, 100);
    raise(kBagChange, material(1, 2));
    EXPECT_EQ(detail().getBagCount(1)->getString(), "4");
    EXPECT_EQ(list().getDemonLabel(0)->getString(), "untouched");

    // Closed, the bag is no longer heard.
    const int listening = Events::EventInterface::GetCallbackEventCount(kBagChange);
    // This event closes the window, after which the logic gives a null pointer for it.
    raise(426);
    EXPECT_EQ(logic().getUIDemonPot(), nullptr);
    // Compared with the count taken before closing, as other parts of the HUD may listen to the
    // same event.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(kBagChange), listening - 1);
    raise(kBagChange, material(1, 2)); // heard by nothing of the codex
}

TEST_F(DemonPotCodexTest, ChoosingDemonsAndMapsMovesOnlyWhatChanges) {
    raise(kOpen, 0, false);
    detail().getDemonPotLayer2Name()->setString("kept");
    // Slot 1 is already chosen, so the marker name must survive; slot 2 below has to replace it.
    logic().doclickYao(1);
    EXPECT_EQ(detail().getDemonPotLayer2Name()->getString(), "kept");
    logic().doclickYao(2);
    EXPECT_EQ(detail().getDemonPotLayer2Name()->getString(), "Demon 2");
    EXPECT_FALSE(list().getDemonButton(0)->isHighlighted());

    std::vector<engine::Point> before;
    // Positions are copied now, because the buttons themselves are moved later in the test.
    for (std::size_t b = 0; b < 9; ++b)
        before.push_back(list().getMapButton(b)->getPosition());
    logic().doclickMap(1);
    for (std::size_t b = 0; b < 9; ++b)
        EXPECT_EQ(list().getMapButton(b)->getPosition(), before[b]) << b;

    CustomSpriteButton* first = list().getMapButton(0);
    // The scaled height of a map button is the step between rows, used below as the unit for the
    // moves.
    const float h = first->getScale() * first->getContentSize().height;
    logic().doclickMap(3);
    EXPECT_EQ(detail().getDemonPotLayer2Name()->getString(), "Demon 9");
    // Maps 2 and 3 move up four rows, the rest stay below map 3's demons.
    EXPECT_FLOAT_EQ(list().getMapButton(1)->getPosition().y, before[1].y + 4 * h);
    EXPECT_FLOAT_EQ(list().getMapButton(2)->getPosition().y, before[2].y + 4 * h);
    // For these maps two moves cancel out: closing map 1 takes four rows away above them and
    // opening map 3 puts four back, so their height is unchanged.
    for (std::size_t b = 3; b < 9; ++b)
        EXPECT_FLOAT_EQ(list().getMapButton(b)->getPosition().y, before[b].y) << b;
    // The demon buttons are reused for the open map: the first now stands one row under map 3, at
    // index 2.
    EXPECT_FLOAT_EQ(list().getDemonButton(0)->getPosition().y, list().getMapButton(2)->getPosition().y - h);
}
