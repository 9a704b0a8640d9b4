// Leaps over the walk grid: their length, the own player's leaps with their
// cost and refusals, the jump key, other players' leaps and the arena
// tutorial's choreography.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "WorldFixture.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/player/OtherPlayer.h"

using engine::Point;

namespace {

constexpr int kJumpCell = 20;
constexpr int kJumpId = 10063;
constexpr int kOwnId = 7;
constexpr int kMinStamina = 5;

int i16(const std::string& body, std::size_t at) {
    return static_cast<int16_t>((static_cast<uint8_t>(body.at(at)) << 8) |
                                static_cast<uint8_t>(body.at(at + 1)));
}

// The four cells of a CGJump body: take-off column and row, landing column and row.
std::vector<int> jumpCells(const std::string& body) {
    return {i16(body, 0), i16(body, 2), i16(body, 4), i16(body, 6)};
}

// Counts the raised events of one id.
class Heard : public engine::Ref {
public:
    explicit Heard(int id) {
        Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(&Heard::onRaise));
    }
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo&) {
        ++count;
        return 1;
    }
    int count = 0;
};

// A fighter of the arena tutorial that remembers whom it attacked with what.
class Fighter : public OtherPlayer {
public:
    bool attack(BaseSprite* target, engine::Array* ids, engine::Array* kinds, int skillId, int skillLevel,
                bool preview) override {
        (void)ids, (void)kinds, (void)preview;
        attacks.push_back({target ? target->getID() : -1, skillId, skillLevel});
        return true;
    }
    struct Attack {
        int target, skill, level;
        bool operator==(const Attack& o) const {
            return target == o.target && skill == o.skill && level == o.level;
        }
    };
    std::vector<Attack> attacks;
};

} // namespace

class JumpTest : public WorldTest {
protected:
    static constexpr int kColumns = 40;
    static constexpr int kRows = 80;

    void SetUp() override {
        WorldTest::SetUp();
        openDb("INSERT INTO t_character_grade_client VALUES (1, " + std::to_string(kMinStamina) + ");");
        state = DataManager::getInstance();
        record = engine::RefPtr<NetPlayerData>(NetPlayerData::create());
        record->m_nPlayerID = kOwnId;
        state->m_pNetPlayerData.hold(record.get());
        // Every body frame falls back to this one, so the jump animation and
        // its hop exist.
        addFrame(Player::kDefaultFrame);
    }
    void TearDown() override {
        Events::EventInterface::Release();
        WorldTest::TearDown();
    }

    // 40 x 80 cells of 20 pixels, all open but the listed (column, row from
    // the bottom) cells, which are blocked.
    GameMap* arena(const std::vector<std::pair<int, int>>& blocked = {}) {
        std::vector<std::string> rows(kRows, std::string(kColumns, '0'));
        for (const auto& cell : blocked)
            rows[static_cast<std::size_t>(kRows - 1 - cell.second)][static_cast<std::size_t>(cell.first)] =
                '1';
        temp.write("package/xml/map.xml", mapfixture::gridFile(kJumpCell, rows));
        GameMap* map = GameMap::getInstance();
        map->initData(999, "", "xml/map.xml", Point(0, 0));
        scene->addChild(map);
        return map;
    }
    static Point cellCentre(int column, int row) {
        return Point(static_cast<float>(column * kJumpCell + kJumpCell / 2),
                     static_cast<float>(row * kJumpCell + kJumpCell / 2));
    }
    // The own player with a reach of 200, stamina to spare, alive.
    MyPlayer* jumper(GameMap* map, int column, int row) {
        MyPlayer* player = MyPlayer::createPlayer();
        // The client state's record, which the stamina is read from.
        attributes = engine::RefPtr<PlayerBaseAttribute>(state->getPlayerBaseAttribute());
        attributes->m_nMoveSpeed = 150;
        attributes->m_nHp = attributes->m_nMaxHp = 100;
        attributes->m_nPp = 50;
        player->initPlayer(nullptr, attributes.get());
        player->setID(kOwnId);
        player->initAction(0, false);
        player->setStand();
        player->setJumpReach(200);
        map->addPlayer(player, cellCentre(column, row));
        return player;
    }
    template <class T = OtherPlayer> T* fighter(GameMap* map, int id, const Point& netPoint, int job = 1) {
        OtherPlayerData* data = OtherPlayerData::create();
        data->m_nRoleID = id;
        data->m_nMoveSpeed = 150;
        data->m_nJob = static_cast<uint8_t>(job);
        T* player = engine::createNode<T>();
        player->initPlayer(data);
        player->initAction(0, false);
        map->addOtherPlayer(player, netPoint, id);
        FightManager::getInstance()->addOtherPlayer(player);
        return player;
    }
    // Long enough for any leap here to land.
    void land() { frames.advance(2.0, kStep); }

    DataManager* state = nullptr;
    engine::RefPtr<NetPlayerData> record;
};

TEST_F(JumpTest, ALeapLandsOnTheFarthestOpenCellWithinItsReach) {
    // The player stands in cell (5, 5); blocked: the 6th cell to the right,
    // the 4th and 3rd up and left.
    GameMap* map = arena({{11, 5}, {1, 9}, {2, 8}});
    engine::RefPtr<engine::Node> player(engine::Node::create());
    player->setPosition(cellCentre(5, 5));

    const struct {
        int direction;
        float distance;
        int cells;
    } cases[] = {
        {2, 120, 5}, // the 6th cell is blocked
        {6, 120, 5}, // leftwards only five cells are inside the grid
        {0, 120, 6}, // straight up
        {3, 120, 4}, // diagonal: trunc(120 x 0.7071 / 20)
        {7, 120, 2}, // up-left: the 4th and 3rd cells are blocked
        {2, 0, 0},   // no distance
        {2, 19, 0},  // less than a cell
        {4, 400, 5}, // downwards the grid ends after five cells
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(map->getMoveDistance(c.direction, c.distance, player.get()), c.cells);
    }
}

TEST_F(JumpTest, TheOwnPlayersLeapLaysItsCellPointsIsAnnouncedAndLands) {
    WalkServer server;
    // Row 20 has its 6th cell to the right of column 10 blocked.
    GameMap* map = arena({{16, 20}});
    MyPlayer* player = jumper(map, 10, 40);
    const struct {
        const char* name;
        int row;
        Point toward;
        float distance;
        bool eightDirections, halfReach;
        std::size_t points;
        Point landing;
        bool forgetsTouchedPoint;
    } cases[] = {
        {"1.2 x 100 to the right", 40, {10, 0}, 100, false, false, 7, {120, 0}, false},
        {"the 6th cell is blocked", 20, {10, 0}, 100, false, false, 6, {100, 0}, false},
        {"on the spot", 40, {0, 0}, 0, false, false, 3, {0, 0}, false},
        {"diagonal", 40, {10, 10}, 100, true, false, 5, {80, 80}, false},
        {"beyond the reach", 40, {10, 0}, 1000, false, false, 11, {200, 0}, false},
        {"the record halves the reach", 40, {10, 0}, 100, false, true, 4, {60, 0}, false},
        {"a touched point 60 away", 40, {60, 0}, -1, false, false, 4, {60, 0}, true},
    };
    std::size_t announced = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->setIsHigh(c.eightDirections);
        record->m_bHalfJumpReach = c.halfReach;
        const Point start = cellCentre(10, c.row);
        player->setPosition(start);
        map->setDoubleJumpPoint(Point(999, 999));

        map->jumpPlayerTo(start, start + c.toward, c.distance);
        ASSERT_EQ(map->getJumpPoints().size(), c.points);
        EXPECT_EQ(map->getJumpPoints().front(), start);
        EXPECT_EQ(map->getJumpPoints().back(), start + c.landing);
        EXPECT_EQ(player->getState(), SPRITE_STATE_JUMP);
        EXPECT_EQ(map->getDoubleJumpPoint() == Point(0, 0), c.forgetsTouchedPoint);
        const std::vector<std::string> jumps = server.bodies(kJumpId);
        ASSERT_EQ(jumps.size(), ++announced);
        const int landColumn = 10 + static_cast<int>(c.landing.x) / kJumpCell;
        const int landRow = c.row + static_cast<int>(c.landing.y) / kJumpCell;
        EXPECT_EQ(jumpCells(jumps.back()),
                  (std::vector<int>{10, kRows - 1 - c.row, landColumn, kRows - 1 - landRow}));

        land();
        EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
        EXPECT_EQ(player->getPosition(), start + c.landing);
    }
}

TEST_F(JumpTest, TheGuidesLeapGoesLeftAndInTheAirThePlayerTakesTheDepthOfItsRow) {
    WalkServer server;
    GameMap* map = arena();
    MyPlayer* player = jumper(map, 20, 40);
    const Point start = player->getPosition();
    // 200 stretched by 1.2 is cut to the reach of 200: ten cells left.
    map->guideJumpPlayerTo();
    ASSERT_EQ(map->getJumpPoints().size(), 11u);
    EXPECT_EQ(map->getJumpPoints().back(), start - Point(200, 0));
    land();
    EXPECT_EQ(player->getPosition(), start - Point(200, 0));

    // Upwards: while it flies the player stands in front of the rows it passes.
    const Point from = player->getPosition();
    map->jumpPlayerTo(from, from + Point(0, 10), 100);
    frames.advance(0.3, kStep);
    ASSERT_EQ(player->getState(), SPRITE_STATE_JUMP);
    ASSERT_GT(player->getPositionY(), from.y + kJumpCell);
    EXPECT_TRUE(map->jumpSprite());
    EXPECT_EQ(player->getZOrder(), kRows - static_cast<int>(player->getPositionY() / kJumpCell) + 1);
}

TEST_F(JumpTest, RefusedJumpsLeaveThePlayerStandingAndOnlyTooLittleStaminaSaysSo) {
    WalkServer server;
    GameMap* map = arena();
    MyPlayer* player = jumper(map, 10, 40);
    const Point start = player->getPosition();
    const struct {
        const char* name;
        int stamina;
        int buff;
        bool stopped;
        bool tip;
    } cases[] = {
        {"stamina below the grade's minimum", kMinStamina - 1, 0, false, true},
        {"rooted", 50, 26, false, false},
        {"a buff that forbids jumping", 50, 52003, false, false},
        {"player stop", 50, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        attributes->m_nPp = c.stamina;
        record->m_dicBuff->removeAllObjects();
        if (c.buff != 0)
            record->m_dicBuff->setObject(engine::Integer::create(1), c.buff);
        map->setPlayerStop(c.stopped);
        map->setDoubleJump(true);
        const std::size_t tips = capture.count("UIShowMsg 221 kind 5");

        map->jumpPlayerTo(start, start + Point(10, 0), 100);
        frames.step(kStep);
        EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
        EXPECT_EQ(player->getPosition(), start);
        EXPECT_EQ(capture.count("UIShowMsg 221 kind 5"), tips + (c.tip ? 1 : 0));
        // Only the stamina tip ends double-jump mode.
        EXPECT_EQ(map->getDoubleJump(), !c.tip);
    }
    EXPECT_TRUE(server.bodies(kJumpId).empty());
}

TEST_F(JumpTest, TheJumpKeyTogglesDoubleJumpAndALeapAskedInTheAirRunsAtTheLanding) {
    WalkServer server;
    GameMap* map = arena();
    MyPlayer* player = jumper(map, 10, 40);
    const Point start = player->getPosition();

    // A standing player in double-jump mode hops on the spot.
    map->setJumpKeyState(true);
    EXPECT_TRUE(map->getDoubleJump());
    EXPECT_TRUE(player->getIsDoubleJump());
    EXPECT_EQ(player->getState(), SPRITE_STATE_JUMP);
    ASSERT_EQ(server.bodies(kJumpId).size(), 1u);

    // A leap asked for in the air waits.
    map->jumpPlayerTo(start, start + Point(10, 0), 100);
    EXPECT_TRUE(map->hasPendingJump());
    EXPECT_EQ(server.bodies(kJumpId).size(), 1u);
    EXPECT_EQ(map->getJumpPoints().back(), start);

    // The key again, still in the air: double jump is off.
    map->setJumpKeyState(true);
    EXPECT_FALSE(map->getDoubleJump());
    EXPECT_FALSE(player->getIsDoubleJump());

    // The landing runs the waiting leap.
    land();
    EXPECT_FALSE(map->hasPendingJump());
    const std::vector<std::string> jumps = server.bodies(kJumpId);
    ASSERT_GE(jumps.size(), 2u);
    EXPECT_EQ(jumpCells(jumps[1]), (std::vector<int>{10, kRows - 1 - 40, 16, kRows - 1 - 40}));
}

TEST_F(JumpTest, AnotherPlayersLeapFollowsTheServerAndLandsStanding) {
    WalkServer server;
    GameMap* map = arena();
    OtherPlayer* other = fighter(map, 30, Point(5, 40));
    const Point start = other->getPosition();

    map->jumpOtherPlayerTo(30, Point(5, 40), Point(9, 40));
    const std::vector<Point>& points = map->getOtherPlayerRoute(30)->m_jumpPoints;
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.back(), start + Point(80, 0));
    EXPECT_EQ(other->getState(), SPRITE_STATE_JUMP);
    land();
    EXPECT_EQ(other->getState(), SPRITE_STATE_STAND);
    EXPECT_EQ(other->getPosition(), map->ChangeMapPoint(Point(9, 40)));
    // The same point is a jump on the spot.
    map->jumpOtherPlayerTo(30, Point(9, 40), Point(9, 40));
    EXPECT_EQ(map->getOtherPlayerRoute(30)->m_jumpPoints, std::vector<Point>(3, other->getPosition()));
    EXPECT_TRUE(server.bodies(kJumpId).empty());
}

TEST_F(JumpTest, TheArenaTutorialStepsAsItsTable) {
    GameMap* map = arena();
    Fighter* opponent = fighter<Fighter>(map, 0, Point(5, 40), 1);
    Fighter* other = fighter<Fighter>(map, 12, Point(25, 40), 2);
    state->setDuelGuide(true);
    Heard phaseEnds(GameMap::kArenaPhaseEndEvent);
    const int skill0 = state->getGuideDuelPlayerSkill(1);
    const int skill12 = state->getGuideDuelPlayerSkill(2);

    const struct {
        int guideStep, jumpStep;
        bool leaps;
        Point target; // a server grid point
        int nextGuideStep, nextJumpStep;
        bool attack;
    } cases[] = {
        {1, 1, true, {15, 40}, 1, 2, true}, {1, 2, true, {25, 50}, 1, 3, true},
        {1, 3, true, {35, 40}, 1, 4, true}, {1, 4, false, {}, 2, 4, true},
        {1, 5, true, {15, 40}, 1, 6, true}, {1, 7, true, {35, 40}, 1, 8, false},
        {1, 8, false, {}, 2, 8, false},     {3, 2, true, {5, 40}, 3, 3, true},
        {3, 5, false, {}, 4, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guideStep * 10 + c.jumpStep);
        state->setDuelGuideStep(c.guideStep);
        state->setDuelGuideJumpStep(c.jumpStep);
        opponent->setJumpEndPoint(Point(-1, -1));
        opponent->attacks.clear();
        other->attacks.clear();
        const int ends = phaseEnds.count;

        map->jumpAndAttackJJC();
        EXPECT_EQ(opponent->getJumpEndPoint(), c.leaps ? map->ChangeMapPoint(c.target) : Point(-1, -1));
        EXPECT_EQ(state->getDuelGuideStep(), c.nextGuideStep);
        EXPECT_EQ(state->getDuelGuideJumpStep(), c.nextJumpStep);
        EXPECT_EQ(phaseEnds.count, ends + (c.leaps ? 0 : 1));
        using Attacks = std::vector<Fighter::Attack>;
        const Attacks byOpponent = c.attack ? Attacks{{12, skill0, 20}} : Attacks{};
        const Attacks byOther = c.attack ? Attacks{{0, skill12, 20}} : Attacks{};
        EXPECT_EQ(opponent->attacks, byOpponent);
        EXPECT_EQ(other->attacks, byOther);
    }

    // Fighter 0's landing takes the next step while the duel guide runs.
    state->setDuelGuideStep(1);
    state->setDuelGuideJumpStep(1);
    map->setPlayerJumpEnd(0);
    EXPECT_EQ(state->getDuelGuideJumpStep(), 2);
    state->setDuelGuide(false);
    map->setPlayerJumpEnd(0);
    EXPECT_EQ(state->getDuelGuideJumpStep(), 2);
    state->setDuelGuide(true);

    // Without exactly two other players nothing happens.
    fighter(map, 13, Point(30, 40));
    state->setDuelGuideStep(1);
    state->setDuelGuideJumpStep(1);
    map->jumpAndAttackJJC();
    EXPECT_EQ(state->getDuelGuideJumpStep(), 1);
}

TEST_F(JumpTest, TheUncalledLeapComputationsMarchInCellsAndBackOffBlockedCells) {
    GameMap* map = arena({{15, 40}});
    const Point start = cellCentre(10, 40);
    const struct {
        float angle, distance;
        Point landing;
    } cases[] = {
        {180, 100, {-100, 0}},  // five cells to the left
        {180, 1000, {-200, 0}}, // the map ends after ten
        {90, 60, {0, -60}},     // down on the screen
        {0, 100, {80, 0}},      // the fifth cell is blocked: back to the fourth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const Point p = map->transformationJumpPoint(start, c.angle, c.distance);
        EXPECT_NEAR(p.x, start.x + c.landing.x, 0.01);
        EXPECT_NEAR(p.y, start.y + c.landing.y, 0.01);
    }

    MyPlayer* player = jumper(map, 10, 40);
    map->jumpPlayerTo();
    EXPECT_EQ(map->getJumpPoints(), std::vector<Point>(5, start));
    EXPECT_EQ(player->getState(), SPRITE_STATE_JUMP);
}

TEST_F(JumpTest, InDoubleJumpModeTheJoystickLeapsAndWithoutStaminaItWalks) {
    WalkServer server;
    GameMap* map = arena();
    MyPlayer* player = jumper(map, 10, 40);
    const Point start = player->getPosition();
    const Point origin(100, 100);
    map->setDoubleJump(true);

    // A deflection of 30: min(4 x 30 + 50, 200), stretched to the reach of 200.
    map->setPanPoint(origin, origin + Point(30, 0));
    ASSERT_FALSE(map->getJumpPoints().empty());
    EXPECT_EQ(map->getJumpPoints().back(), start + Point(200, 0));
    EXPECT_EQ(server.bodies(kJumpId).size(), 1u);
    // Released and out of the mode, the player stands once it lands.
    map->setPanPoint(origin, origin);
    map->setDoubleJump(false);
    land();
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);

    attributes->m_nPp = kMinStamina - 1;
    map->setDoubleJump(true);
    map->setPanPoint(origin, origin + Point(0, 30));
    EXPECT_EQ(capture.count("UIShowMsg 221 kind 5"), 1u);
    EXPECT_FALSE(map->getDoubleJump());
    EXPECT_EQ(player->getState(), SPRITE_STATE_WALK);
    EXPECT_EQ(server.bodies(kJumpId).size(), 1u);
    EXPECT_FALSE(server.walks().empty());
}
