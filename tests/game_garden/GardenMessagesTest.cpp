// The garden's messages on the receive path: sizes that depend on values,
// what the handlers leave in the garden record and the events they raise in
// order; and the requests as the server receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardenFixture.h"
#include "Packets/Farm/TOS/FarmRequests.h"
#include "common/Event/CallbackEventID.h"
#include "common/Packet/SocketIOStream.h"
#include "db/DBManager.h"

using namespace garden_test;

namespace {

// Only these ids are listened for. An empty expected list therefore means that none of these eight
// was raised, not that nothing happened.
const std::initializer_list<int> kGardenEvents = {186, 189, 190, 191, 192, 193, 259, 260};

// Keeps repeats and the order of raising, so comparing with a list checks both.
std::vector<int> ids(const items_test::Heard& heard) {
    std::vector<int> out;
    for (const items_test::Raise& raise : heard.raises)
        out.push_back(raise.id);
    return out;
}

// A body the receive path reads whole: a body of another length is refused
// before the handler runs.
struct Sized {
    const char* what;
    int id;
    std::string body;
    // Empty for a refused body, but also for the tilling result, which has its full length and
    // raises none of the ids listened for.
    std::vector<int> raised;
};

} // namespace

class GardenMessagesTest : public GardenTest {};

TEST_F(GardenMessagesTest, BodiesAreHandledOnlyAtTheirComputedSize) {
    const std::string threeCells = openFarm(kMe, "Maggie", {Cell{}, Cell{}, Cell{}});
    // Four bytes of owner, two of name length, one of cell count and two closing bytes make 9. Six
    // letters and three cells of 26 bytes add 84, which gives the 93 below.
    EXPECT_EQ(openFarm(kMe, "", {}).size(), 9u);
    EXPECT_EQ(threeCells.size(), 93u);
    // The size is worked out from the counts inside the body. A count of 12 calls for 12 * 26
    // bytes of cells, and the body carrying one cell and two bytes is refused. A negative friend
    // count adds no rows, so its four bytes are already the full size.
    const Sized cases[] = {
        {"empty garden", 60502, openFarm(kMe, "", {}), {186, 189}},
        {"three cells", 60502, threeCells, {186, 189}},
        {"three cells, one byte short", 60502, threeCells.substr(0, 92), {}},
        {"three cells, one byte long", 60502, threeCells + int8(0), {}},
        {"a count beyond the body", 60502, int32(kMe) + text("") + int8(12) + cell(0, Cell{}) + int16(0), {}},
        {"no friends", 60516, friends(0), {190}},
        {"a negative friend count reads no row", 60516, int32(-3), {190}},
        {"two friends", 60516, friends(2), {190}},
        {"no seeds", 60532, seeds(0), {191}},
        {"an extension of nothing", 60526, int8(0), {189}},
        {"a plant change", 60524, plantChange(0, 1), {260, 189}},
        {"a plant change one byte short", 60524, plantChange(0, 1).substr(1), {}},
        {"a tilling result", 60504, int8(1), {}},
        {"a friend's garden", 60518, otherFarm(kFriend, "Ann", {Cell{}}), {189}},
    };
    for (const Sized& c : cases) {
        // Each case starts from an empty record, so none depends on a garden that an earlier body
        // stored.
        farm().m_vecCells.clear();
        farm().m_nCellCount = 0;
        items_test::Heard heard(kGardenEvents);
        receive(c.id, c.body);
        EXPECT_EQ(ids(heard), c.raised) << c.what;
    }
    // The three-cell garden was stored whole; the refused bodies left it.
    receive(60502, threeCells);
    EXPECT_EQ(farm().m_nOwnerID, kMe);
    EXPECT_EQ(farm().m_strOwnerName, "Maggie");
    EXPECT_EQ(farm().m_nCellCount, 3);
    ASSERT_EQ(farm().m_vecCells.size(), 3u);
    EXPECT_EQ(farm().m_vecCells[2].m_nIndex, 2);
    // Value 5 is the last field of the last cell, so it comes out as 50 only if the fields before
    // it were read at their right widths.
    EXPECT_EQ(farm().m_vecCells[2].m_nValue5, 50);
    // A body without cells replaces the stored garden, name included, and does not add to it.
    receive(60502, openFarm(kMe, "", {}));
    EXPECT_EQ(farm().m_strOwnerName, "");
    EXPECT_EQ(farm().m_nCellCount, 0);
    EXPECT_TRUE(farm().m_vecCells.empty());
}

// Stage 3 raises 259, and stages 1 and 2 raise 260, each followed by 189. With cells present the
// plot must be below their number: of five cells, plot 4 is changed while 5 and 7 are ignored
// without an event. With no cells, whatever plot the message names is appended.
TEST_F(GardenMessagesTest, APlantChangeUpdatesItsPlotByItsFourCases) {
    struct Case {
        const char* what;
        int cellsBefore;
        int plot;
        int stage;
        std::vector<int> raised;
        // Compared with the vector only. An appended cell is not counted, so after it the vector
        // holds 1 while m_nCellCount stays 0.
        std::size_t cellsAfter;
    };
    const Case cases[] = {
        {"ripe, plot 2 of 5", 5, 2, 3, {259, 189}, 5},
        {"growing, plot 4 of 5", 5, 4, 1, {260, 189}, 5},
        {"plot 7 of 5", 5, 7, 3, {}, 5},
        {"plot 5 of 5", 5, 5, 3, {}, 5},
        {"no cell yet", 0, 9, 3, {259, 189}, 1},
        {"no cell yet, growing", 0, 0, 2, {260, 189}, 1},
    };
    for (const Case& c : cases) {
        std::vector<Cell> list(static_cast<std::size_t>(c.cellsBefore), Cell{2, 0, 0, 0, 22, 33});
        receive(60518, otherFarm(kMe, "Me", list));
        // Sets the count outright, so that the check below for 0 does not lean on what the empty
        // message left there.
        if (c.cellsBefore == 0)
            farm().m_nCellCount = 0;
        items_test::Heard heard(kGardenEvents);
        receive(60524, plantChange(c.plot, c.stage, 1, 0, 2));
        EXPECT_EQ(ids(heard), c.raised) << c.what;
        ASSERT_EQ(farm().m_vecCells.size(), c.cellsAfter) << c.what;
        EXPECT_EQ(farm().m_nCellCount, c.cellsBefore) << c.what;
    }
    // Plot 2 of 5 took the new values and kept its own plot and values 2 and 3.
    receive(60518, otherFarm(kMe, "Me", std::vector<Cell>(5, Cell{1, 0, 0, 0, 22, 33})));
    receive(60524, plantChange(2, 3, 1, 1, 2));
    const FarmCellList::FarmCell& changed = farm().m_vecCells[2];
    EXPECT_EQ(changed.m_nIndex, 2);
    // The fixed 7, 71, 74 and 75 of plantChange() replace the 1, 10, 40 and 50 written by cell(),
    // so a field that was not copied would show.
    EXPECT_EQ(changed.m_nCell, 7);
    EXPECT_EQ(changed.m_nLandState, 2);
    EXPECT_EQ(changed.m_nStage, 3);
    EXPECT_EQ(changed.m_nValue1, 71);
    EXPECT_EQ(changed.m_nValue2, 22);
    EXPECT_EQ(changed.m_nValue3, 33);
    EXPECT_EQ(changed.m_nWeed, 1);
    EXPECT_EQ(changed.m_nPest, 1);
    EXPECT_EQ(changed.m_nValue4, 74);
    EXPECT_EQ(changed.m_nValue5, 75);
    // The neighbouring plot must not be touched.
    EXPECT_EQ(farm().m_vecCells[1].m_nStage, 0);
    // A cell appended to an empty garden has values 2 and 3 zero.
    receive(60502, openFarm(kMe, "", {}));
    receive(60524, plantChange(4, 1));
    ASSERT_EQ(farm().m_vecCells.size(), 1u);
    // The appended cell keeps the plot from the message, so index 4 sits at position 0: position
    // and plot need not agree here.
    EXPECT_EQ(farm().m_vecCells[0].m_nIndex, 4);
    EXPECT_EQ(farm().m_vecCells[0].m_nValue2, 0);
    EXPECT_EQ(farm().m_vecCells[0].m_nValue1, 71);
    EXPECT_EQ(farm().m_nCellCount, 0);
}

TEST_F(GardenMessagesTest, ExtensionAppendsTilledPlotsOnlyToAnOpenedGarden) {
    // A count of two, then pairs of plot and cell byte: plot 3 with 8 and plot 4 with 9.
    const std::string twoNew = int8(2) + int8(3) + int8(8) + int8(4) + int8(9);
    receive(60502, openFarm(kMe, "", {}));
    {
        // A garden without cells still raises 189 but takes no plots. The inner scope ends the
        // listening before the second half.
        items_test::Heard heard(kGardenEvents);
        receive(60526, twoNew);
        EXPECT_EQ(ids(heard), std::vector<int>{189});
    }
    EXPECT_EQ(farm().m_nCellCount, 0);
    EXPECT_TRUE(farm().m_vecCells.empty());

    receive(60502, openFarm(kMe, "", {Cell{2, 3}, Cell{2, 1}, Cell{1}}));
    receive(60526, twoNew);
    // Three opened cells and two new ones. Unlike the append by a plant change, the extension
    // raises the count together with the vector.
    EXPECT_EQ(farm().m_nCellCount, 5);
    ASSERT_EQ(farm().m_vecCells.size(), 5u);
    EXPECT_EQ(farm().m_vecCells[0].m_nStage, 3);
    // The message brings only plot and cell byte; land 1 and the zeros are filled in by the
    // client.
    for (std::size_t i : {3u, 4u}) {
        EXPECT_EQ(farm().m_vecCells[i].m_nLandState, 1);
        EXPECT_EQ(farm().m_vecCells[i].m_nStage, 0);
        EXPECT_EQ(farm().m_vecCells[i].m_nValue1, 0);
    }
    EXPECT_EQ(farm().m_vecCells[3].m_nIndex, 3);
    EXPECT_EQ(farm().m_vecCells[4].m_nCell, 9);
}

TEST_F(GardenMessagesTest, TheListsAndTheFurnaceReachTheirListeners) {
    items_test::Heard heard(kGardenEvents);
    receive(60516, friends(0));
    ASSERT_EQ(heard.pointers.size(), 1u);
    EXPECT_NE(heard.pointers[0], nullptr);

    // Clears the raises only; the pointer from the friends list stays recorded.
    heard.raises.clear();
    receive(56014, text("40%") + int16(0xFFFF));
    receive(56002, int32(120) + int8(3) + text("1,2"));
    receive(56102, int32(9) + int32(130) + int8(4) + text("3"));
    // 0xFFFF is read as a signed 16-bit value and arrives as -1. The two 192 events carry the
    // experience and the level; the leading 9 of message 56102 is not passed on.
    const std::vector<items_test::Raise> expected = {{193, 0, -1, 0}, {192, 120, 3, 0}, {192, 130, 4, 0}};
    EXPECT_EQ(heard.raises, expected);
}

TEST_F(GardenMessagesTest, HandlersRefuseANullMessage) {
    // Called directly, past the size check of the receive path. 1 reports a refused message, 0 a
    // handled one.
    EXPECT_EQ(Packets::GCOpenFarmHandler::ExecuteHandler(nullptr), 1);
    EXPECT_EQ(Packets::GCPlantStateChangeHandler::ExecuteHandler(nullptr), 1);
    EXPECT_EQ(Packets::GCWeedingHandler::ExecuteHandler(nullptr), 1);
    Packets::GCWeeding done;
    EXPECT_EQ(Packets::GCWeedingHandler::ExecuteHandler(&done), 0);
}

// The fields hold different values, so a swapped pair would show. The order is not uniform:
// digging puts the plot before the player id, while weeding and pest control put the owner before
// the plot.
TEST_F(GardenMessagesTest, RequestsCarryTheirFieldsInWireOrder) {
    connect();
    Packets::CGReclamation dig;
    dig.m_nPlot = 3;
    dig.m_nPlayerID = kMe;
    SocketOutputStream::SendPacket(&dig);
    Packets::CGWeeding weed;
    weed.m_nOwnerID = kFriend;
    weed.m_nPlot = 4;
    SocketOutputStream::SendPacket(&weed);
    Packets::CGPest pest;
    pest.m_nOwnerID = kFriend;
    pest.m_nPlot = 6;
    SocketOutputStream::SendPacket(&pest);
    Packets::CGAlchemyfurnace refine;
    refine.m_nPillID = 7;
    refine.m_nCount = 2;
    refine.m_nRecipeID = 11;
    SocketOutputStream::SendPacket(&refine);
    EXPECT_EQ(sent(60503), std::vector<std::string>{int8(3) + int32(kMe)});
    EXPECT_EQ(sent(60511), std::vector<std::string>{int32(kFriend) + int8(4)});
    EXPECT_EQ(sent(60513), std::vector<std::string>{int32(kFriend) + int8(6)});
    EXPECT_EQ(sent(56011), std::vector<std::string>{int32(7) + int8(2) + int32(11)});
}

TEST_F(GardenMessagesTest, AFailedRefiningAsksForTheFurnaceAgain) {
    // The server has to exist before the result arrives, because the handler sends its request
    // while handling it.
    connect();
    receive(56012, int8(1) + int32(0) + int8(0) + text(""));
    EXPECT_TRUE(sent(56001).empty());
    receive(56012, int8(0) + int32(0) + int8(0) + text("x"));
    // One request with an empty body, which is not the same as the empty vector that stands for no
    // request.
    EXPECT_EQ(sent(56001), std::vector<std::string>{""});
}

class GardenRecipesTest : public GardenTest {
protected:
    std::string extraRows() const override {
        return "INSERT INTO t_liandan (f_id, f_good_id, f_kind) VALUES (1, 501, 1), (2, 502, 1), (3, 503, "
               "2);";
    }
};

TEST_F(GardenRecipesTest, RecipeIdsReachTheBookOnlyAsNumbers) {
    open(kMe, {});
    // The middle entry is not a number and is dropped. Ids 1 and 3 remain, one recipe in each of
    // kinds 1 and 2; recipe 2 is of kind 1 as well but is not in the list.
    receive(56002, int32(0) + int8(1) + text("1,x'; DROP TABLE t_liandan;--,3"));
    engine::IntDictionary* book = logic()->getRecipes();
    ASSERT_NE(book, nullptr);
    auto* kind1 = book->objectForKeyAs<engine::Array>(1);
    auto* kind2 = book->objectForKeyAs<engine::Array>(2);
    ASSERT_NE(kind1, nullptr);
    ASSERT_NE(kind2, nullptr);
    EXPECT_EQ(kind1->count(), 1u);
    EXPECT_EQ(kind2->count(), 1u);
    // The table is still there to answer.
    receive(56002, int32(0) + int8(1) + text("2"));
    ASSERT_NE(book->objectForKeyAs<engine::Array>(1), nullptr);
    // A new list replaces the old one: recipe 2 alone gives 1, where adding to the former list
    // would give 2. The book pointer was fetched before this message, so the check also relies on
    // the logic refilling the same dictionary.
    EXPECT_EQ(book->objectForKeyAs<engine::Array>(1)->count(), 1u);
}
