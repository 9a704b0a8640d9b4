/*
 * Supplies the garden tests with hand-assembled message bodies and a scene to feed them to. The
 * free functions join fixed-width fields, so a body's length follows from its name and counts, and
 * a test passes the result to receive() under a message number. The fixture writes layouts,
 * pictures and database rows before it starts the scene, and open() then brings up a garden
 * through one or two such messages. After connect(), sent() returns the request bodies the server
 * holds for a message number.
 */
#pragma once
// The game scene with its HUD over the stand-in garden layouts, the message
// registry built, and a loopback server that records what the client sends.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Packets/Farm/TOC/FarmMessages.h"
#include "data/DataManager.h"
#include "data/HerbalGarden/FarmData.h"
#include "game_items/ItemFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"
#include "support/HudLayout.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"

namespace garden_test {

using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

constexpr int kMe = 5;
constexpr int kFriend = 9;

// One plot as the server writes it: plot, cell byte, land, value 1, value 2,
// stage, value 3, weeds, pests, values 4 and 5.
struct Cell {
    // Braced initialisers follow this order: Cell{2, 0, 0, 0, 22, 33} is land 2 with value 2 at 22
    // and value 3 at 33.
    int land = 1;
    int stage = 0;
    int weed = 0;
    int pest = 0;
    int value2 = 0;
    int value3 = 0;
};
// One cell takes 26 bytes, six single bytes and five 32-bit values. The fixed 1, 10, 40 and 50
// differ from what plantChange() sends, so a test can tell an opened plot from a changed one.
inline std::string cell(int plot, const Cell& c) {
    return int8(plot) + int8(1) + int8(c.land) + int32(10) + int32(c.value2) + int8(c.stage) +
           int32(c.value3) + int8(c.weed) + int8(c.pest) + int32(40) + int32(50);
}
// Plots are numbered by position from 0, so a cell's plot equals its index in the list.
inline std::string cells(const std::vector<Cell>& list) {
    std::string body = int8(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        body += cell(static_cast<int>(i), list[i]);
    return body;
}
inline std::string openFarm(int owner, const std::string& name, const std::vector<Cell>& list) {
    return int32(owner) + text(name) + cells(list) + int8(0) + int8(0);
}
// Same layout as openFarm() without the two closing bytes; open() uses it for the player's own
// filled garden too.
inline std::string otherFarm(int owner, const std::string& name, const std::vector<Cell>& list) {
    return int32(owner) + text(name) + cells(list);
}
// A plant change: ignored int, value 1, stage, plot, cell byte, ignored int,
// weeds, pests, values 4 and 5, land.
inline std::string plantChange(int plot, int stage, int weed = 0, int pest = 0, int land = 2) {
    return int32(0) + int32(71) + int8(stage) + int8(plot) + int8(7) + int32(0) + int8(weed) + int8(pest) +
           int32(74) + int32(75) + int8(land);
}
inline std::string seedRow(int row, int seed, int price) {
    return int32(row) + int32(seed) + int32(0) + int32(price) + int8(0) + int8(0);
}
// The rows differ only in their number, counted from 100; their goods, 72006, is the one SetUp()
// adds to the table.
inline std::string seeds(int count) {
    std::string body = int8(count);
    for (int i = 0; i < count; ++i)
        body += seedRow(100 + i, 72006, 250);
    return body;
}
// The count is 32 bits wide here, not one byte. Ids run from 20, so the eleventh friend is 30.
inline std::string friends(int count) {
    std::string body = int32(count);
    for (int i = 0; i < count; ++i)
        body += int32(20 + i) + text("F") + int8(1) + int16(30) + int8(0) + int8(1) + int8(0) + int8(0);
    return body;
}

class GardenTest : public items_test::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        for (const char* name :
             {"UIHerbalGarden", "UIHerbalGardenShop", "UIHerbalGardenBuy", "UIHerbalGardenSowing",
              "UIHerbalGardenFriend", "UIHerbalGardenAlchemyfurnace", "UIScrollHerbalGardenLeft",
              "UIHerbalGardenRefiningpharmacists", "UIScrollHerbalGardenLeft1", "UIHerbalGardenLevelUp"})
            testsupport::writeStandinLayout(temp, std::string("HerbalGarden/") + name);
        testsupport::writeHudLayout(temp);
        std::filesystem::create_directories(temp.file("package/images/HerbalGarden/72016"));
        for (const char* picture : {"0.png", "72016/1.png", "72016/2.png", "72016/3.png", "4.png"})
            ASSERT_TRUE(testsupport::writeBytes(temp.file("package/images/HerbalGarden/") + picture,
                                                testsupport::makePng(4, 4)));
        // extraRows() is appended after the UPDATE, so a subclass that adds goods has to fill
        // f_name_i18n for them itself.
        packageDb("INSERT INTO t_language_flash (id, f_text) VALUES (5756, '''s garden'), (2418, 'h');"
                  "INSERT INTO t_goodmodel (f_id, f_name, f_kind) VALUES (72006, 'Mint seed', 9);"
                  "UPDATE t_goodmodel SET f_name_i18n = f_name;" +
                  extraRows());
        playerId = kMe;
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud = hudLayer->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        // The server goes first and the pool is drained before the base class takes down what it
        // set up.
        server.reset();
        engine::AutoreleasePool::instance().drain();
        ItemTest::TearDown();
    }
    virtual std::string extraRows() const { return {}; }

    static FarmData& farm() { return *DataManager::getInstance()->m_pFarmData.get(); }
    // Null until the HUD hosts the window; logic() passes that null on, while open() dereferences
    // it.
    UIHerbalGarden* window() const {
        return dynamic_cast<UIHerbalGarden*>(hud->getHostedWindow("UIHerbalGarden"));
    }
    HerbalGardenLogic* logic() const { return window() ? window()->getLogic() : nullptr; }
    // The garden window built by the HUD, with the garden shown.
    HerbalGardenLogic& open(int owner, const std::vector<Cell>& list, int opened = -1) {
        // 60502 raises events 186 and 189 but 60518 only 189, so the own empty garden always comes
        // first and a filled or foreign one replaces it.
        receive(60502, openFarm(kMe, "Me", {}));
        if (owner != kMe || !list.empty())
            receive(60518, otherFarm(owner, owner == kMe ? "Me" : "Ann", list));
        // Overrides only the count, not the cells, and redraws; the default -1 keeps what the
        // messages left.
        if (opened >= 0) {
            farm().m_nCellCount = static_cast<uint8_t>(opened);
            logic()->refreshFram();
        }
        return *logic();
    }

    // sent() dereferences this server, so connect() has to come before it.
    void connect() { server = std::make_unique<WalkServer>(); }
    std::vector<std::string> sent(int id) { return server->bodies(id); }

    // A null node counts as not shown, so EXPECT_FALSE(shown(x)) also passes for a node that does
    // not exist.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }

    UIMain_0316* hudLayer = nullptr;
    UIMainLogic* hud = nullptr;
    std::unique_ptr<WalkServer> server;
};

} // namespace garden_test
