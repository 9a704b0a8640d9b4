// Other players, monsters, companions and simulated players walking the map:
// server paths into routes, the frame steps along them and who is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "data/map/NetPathStructure.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/OtherPlayer.h"

using engine::Point;

namespace {

// The id ties a path to its figure, so it must match the one given to monsterAt or otherAt. The
// start is a server point, whose rows count from the top, while grid rows count from the bottom.
// Each step is a direction code for one cell; the tests below use 0 for up-left, 1 for up, 3 for
// right, 4 for down-right, 7 for left and 9 for staying put.
NetPathStructure* path(int id, Point start, std::vector<int> steps) {
    NetPathStructure* p = NetPathStructure::create();
    p->m_nID = id;
    p->m_posStart = start;
    for (int step : steps)
        p->m_arrSteps->addObject(engine::Integer::create(step));
    return p;
}

// Route cells are numbered from 1 through the count, so a route without cells gives an empty list.
// Comparing whole lists also catches a missing or an extra cell.
std::vector<std::pair<int, int>> cells(const RouteSet* route) {
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= static_cast<int>(route->pathXCount()); ++i)
        out.emplace_back(route->pathXAt(i), route->pathYAt(i));
    return out;
}

// A figure whose walk and stand only switch its state: the movement needs no
// more of monsters and companions.
template <class Base> class Stepping : public Base {
public:
    static Stepping* create() { return engine::createNode<Stepping>(); }
    using Base::setWalk;
    // Overriding one setWalk would hide the base's other overloads of that name; the using
    // declaration above keeps them callable. The state is reached through this-> because the base
    // depends on the template parameter.
    bool setWalk() override {
        this->m_nState = SPRITE_STATE_WALK;
        return true;
    }
    bool setStand() override {
        this->m_nState = SPRITE_STATE_STAND;
        return true;
    }
};

} // namespace

class FiguresMovementTest : public WorldTest {
protected:
    GeneralMonster* monsterAt(GameMap* map, int id, Point netPoint, int speed) {
        GeneralMonster* monster = Stepping<GeneralMonster>::create();
        monster->setID(id);
        monster->setMoveSpeed(speed);
        map->addGeneralMonster(monster, netPoint);
        return monster;
    }
    // Unlike the monster, this player takes its id and speed from a record, and the id is handed
    // over again when the map adds it. The record's speed has 16 bits, so the argument must not
    // exceed 32767.
    OtherPlayer* otherAt(GameMap* map, int id, Point netPoint, int speed) {
        OtherPlayerData* record = OtherPlayerData::create();
        record->m_nRoleID = id;
        record->m_nMoveSpeed = static_cast<int16_t>(speed);
        OtherPlayer* player = OtherPlayer::createPlayer();
        player->initPlayer(record);
        player->initAction(0, false);
        map->addOtherPlayer(player, netPoint, id);
        return player;
    }
};

TEST_F(FiguresMovementTest, ServerPathsBecomeRouteCellsCountedFromTheBottom) {
    GameMap* map = world(open(30, 100));
    ownPlayer(map, 1, 1);
    GeneralMonster* monster = monsterAt(map, 50, Point(10, 20), 100);
    struct Case {
        const char* name;
        std::vector<int> steps;
        std::vector<std::pair<int, int>> cells;
    };
    // With 100 rows, server row 20 is grid row 100 - 1 - 20 = 79. Two steps right give (11, 79)
    // and (12, 79); down-right then adds a column and takes off a row, giving (13, 78). The start
    // cell is not listed.
    const Case cases[] = {
        {"right, right, down-right", {3, 3, 4}, {{11, 79}, {12, 79}, {13, 78}}},
        {"code 9 repeats the cell", {1, 9, 7}, {{10, 80}, {10, 80}, {9, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One monster walks both cases, so the second also shows that a new path replaces the old
        // cells instead of adding to them.
        map->moveMonsterTo(path(50, Point(10, 20), c.steps));
        RouteSet* route = map->getMonsterRoute(50);
        EXPECT_EQ(cells(route), c.cells);
        EXPECT_EQ(route->m_nStatus, 1);
        EXPECT_EQ(route->m_nLocation, 1);
        EXPECT_EQ(route->m_nLength, 3);
        EXPECT_EQ(monster->getState(), SPRITE_STATE_WALK);
        EXPECT_TRUE(monster->getIsMove());
    }
    // A path for a figure that is not on the map is ignored.
    map->moveMonsterTo(path(51, Point(10, 20), {3}));
    // For these two kinds there is no check afterwards: the calls only have to return when no
    // figure has the id.
    map->moveOtherPlayerTo(path(51, Point(10, 20), {3}));
    map->moveMagicTo(path(51, Point(10, 20), {3}));
    EXPECT_EQ(map->getMonsterRoute(51), nullptr);
}

TEST_F(FiguresMovementTest, AMonsterStepsWholePixelsAndKeepsItsSpeedOverTime) {
    GameMap* map = world(open(60, 10));
    ownPlayer(map, 1, 1);
    GeneralMonster* monster = monsterAt(map, 50, Point(5, 5), 100);
    // Thirty cells of 15 px make 450 px, well beyond the 160 px walked below, so the route cannot
    // end during the measurement.
    map->moveMonsterTo(path(50, Point(5, 5), std::vector<int>(30, 3)));
    std::vector<float> moves;
    for (int i = 0; i < 4; ++i) {
        const float before = monster->getPositionX();
        map->walkMonster(monster, 0.016f);
        moves.push_back(monster->getPositionX() - before);
    }
    // A frame is worth 100 * 0.016 = 1.6 px and the fraction is carried over: 1.6 moves 1, 0.6 +
    // 1.6 = 2.2 moves 2, 0.2 + 1.6 = 1.8 moves 1, 0.8 + 1.6 = 2.4 moves 2. Dropping the fraction
    // would slow the monster to 62.5 px/s.
    EXPECT_EQ(moves, (std::vector<float>{1, 2, 1, 2}));
    EXPECT_FLOAT_EQ(map->getMonsterRoute(50)->m_fWalkDistance, 6);
    for (int i = 0; i < 96; ++i)
        map->walkMonster(monster, 0.016f);
    EXPECT_NEAR(map->getMonsterRoute(50)->m_fWalkDistance, 160, 1) << "100 px/s on average";

    // A stopped route makes the walking monster stand.
    map->stopWalk(2, 50);
    map->walkMonster(monster, 0.016f);
    EXPECT_EQ(monster->getState(), SPRITE_STATE_STAND);
    EXPECT_FALSE(monster->getIsMove());
}

TEST_F(FiguresMovementTest, OtherPlayersHeadForStepTwoAndCompanionsForStepOne) {
    GameMap* map = world(open(40, 20));
    ownPlayer(map, 1, 1);
    OtherPlayer* player = otherAt(map, 7, Point(10, 10), 60);
    map->moveOtherPlayerTo(path(7, Point(10, 10), {3, 3, 3}));
    map->walkOtherPlayer(7, 0.1f);
    EXPECT_EQ(map->getOtherPlayerRoute(7)->m_nLocation, 2);
    EXPECT_EQ(map->getOtherPlayerRoute(7)->m_nMarker, -1);
    EXPECT_FLOAT_EQ(player->getPositionX(), 10 * kCell + kCell / 2 + 6) << "60 px/s for 0.1 s";

    CMagicWeapon* magic = Stepping<CMagicWeapon>::create();
    magic->initMagicWeapon(300, 1, "", 1, 1, 0, 0, 60);
    FightManager::getInstance()->addMagic(magic);
    map->addMagic(magic, Point(10, 10));
    map->moveMagicTo(path(300, Point(10, 10), {3, 3, 3}));
    map->walkMagic(magic, 0.1f);
    EXPECT_EQ(map->getMagicRoute(300)->m_nLocation, 1);
    EXPECT_EQ(magic->getState(), SPRITE_STATE_WALK);

    // Diagonal frames cover 70 % on each axis; the last step ends the walk.
    const Point before = player->getPosition();
    // The path starts at cell (10, 10) although the player already stands 6 px past its centre.
    // The frame is worth 60 * 0.1 = 6 px, so each axis gets 6 * 0.7 = 4.2 px; code 0 lowers x and
    // raises y.
    map->moveOtherPlayerTo(path(7, Point(10, 10), std::vector<int>(5, 0)));
    map->walkOtherPlayer(7, 0.1f);
    EXPECT_FLOAT_EQ(player->getPositionX(), before.x - 4.2f);
    EXPECT_FLOAT_EQ(player->getPositionY(), before.y + 4.2f);
    for (int i = 0; i < 100; ++i)
        map->walkOtherPlayer(7, 0.1f);
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND) << "the route ended";
    // Server row 10 of 20 is grid row 9, so five up-left steps lead from (10, 9) to (5, 14), and
    // the walk ends exactly on that centre.
    EXPECT_EQ(player->getPosition(), centre(5, 14));

    // Steps beyond the map's edge: the walker stays inside the map.
    map->moveOtherPlayerTo(path(7, Point(35, 5), std::vector<int>(10, 3)));
    for (int i = 0; i < 300; ++i)
        map->walkOtherPlayer(7, 0.1f);
    // Ten steps right from column 35 aim at column 45 of a map with 40. The walker is held at 40 *
    // 15 - 1 = 599, the last whole pixel inside.
    EXPECT_FLOAT_EQ(player->getPositionX(), 40 * kCell - 1);
}

TEST_F(FiguresMovementTest, ASimulatedPlayerAimingAtABlockedCellWalksToTheNearestOpenOne) {
    std::vector<std::string> rows = open(20, 10);
    rows[4] = "00000000011100000000";
    rows[5] = "00000000011100000000";
    rows[6] = "00000000011100000000";
    GameMap* map = world(rows);
    ownPlayer(map, 1, 1);
    OtherPlayer* player = OtherPlayer::createPlayer();
    OtherPlayerData* record = OtherPlayerData::create();
    record->m_nMoveSpeed = 120;
    player->initPlayer(record);
    player->initAction(0, false);
    map->addChild(player);
    player->setPosition(centre(2, 5));
    // The caller keeps a simulated player's route and passes it to moveAI and walkAI; the routes
    // of the other figures are fetched from the map by id.
    RouteSet* route = RouteSet::create();
    // The middle of the blocked block: server row 5 is grid row 4.
    map->moveAI(player, centre(10, 4), route);
    ASSERT_EQ(route->m_nStatus, 1);
    EXPECT_EQ(player->getState(), SPRITE_STATE_WALK);
    // The cap of 600 frames, 10 s of walking, keeps a route that never finishes from hanging the
    // test.
    for (int i = 0; i < 600 && route->m_nStatus == 1; ++i)
        map->walkAI(1.0f / 60, route, player);
    const int column = map->getWalkGrid().cellColumn(player->getPositionX());
    const int row = map->getWalkGrid().cellRow(player->getPositionY());
    EXPECT_EQ(map->getWalkGrid().cellValue(column, row), 0);
    EXPECT_EQ(std::max(std::abs(column - 10), std::abs(row - 4)), 2) << "on the ring around the block";
    EXPECT_GT(route->m_fWalkDistance, 0);
    // A point outside the map is refused.
    route->m_nStatus = 99;
    // The 99 is the test's own marker: finding it unchanged shows that moveAI left the route
    // alone.
    map->moveAI(player, Point(-5, 10), route);
    EXPECT_EQ(route->m_nStatus, 99);
}

TEST_F(FiguresMovementTest, FiguresShowWithinHalfTheViewOfTheOwnPlayer) {
    useWindow(960, 540);
    GameMap* map = world(open(200, 40));
    MyPlayer* own = ownPlayer(map, 100, 20);
    map->mapAdapter();
    engine::Node* near = engine::Node::create();
    engine::Node* far = engine::Node::create();
    // Half of the 960 px window is 480 px, so a node 300 px away is shown and one 500 px away is
    // not.
    near->setPosition(own->getPosition() - Point(300, 0));
    far->setPosition(own->getPosition() - Point(500, 0));
    map->setRender(near);
    map->setRender(far);
    EXPECT_TRUE(near->isVisible());
    EXPECT_FALSE(far->isVisible());
    // Simulated players are re-checked only while the own player walks or jumps.
    far->setPosition(near->getPosition());
    map->setAIRender(far);
    EXPECT_FALSE(far->isVisible());
    own->setState(SPRITE_STATE_WALK);
    map->setAIRender(far);
    EXPECT_TRUE(far->isVisible());
}
