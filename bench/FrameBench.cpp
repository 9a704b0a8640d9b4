// One whole game-scene frame of 1/60 s with 500 moving figures: 400 monsters
// and 100 other players on the world map, each with its looping walk
// animation and name label, each walking a server path and handed a new one
// when it ends, on the engine's default headless renderer (scheduler,
// actions, visit and transforms; nothing drawn), held against the frame's
// 2-ms budget. Beside it 500 plain records step along the same paths by the
// same rules, advancing a frame index and computing each figure's transform:
// the check before timing compares the scene's figures with them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "data/map/NetPathStructure.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Value.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/CompositeActions.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

using namespace engine;

namespace {

constexpr int kMonsters = 400, kPlayers = 100, kFigures = kMonsters + kPlayers;
// In pixels the map is 3000 wide and 1800 high.
constexpr int kColumns = 200, kRows = 120, kCell = 15;
constexpr int kMonsterSpeed = 100, kPlayerSpeed = 150;
constexpr float kFrame = 1.0f / 60;
constexpr int kCheckFrames = 120;
constexpr int kWalkFrames = 8;
constexpr double kTargetMs = 2.0;
// A loop of eight cells each way: right, up, left, down (server rows).
constexpr int kLoopSide = 8;

// Gives 32 direction codes, eight of each. By the tables in startLoop, 3 adds a column, 1 takes a
// row off, 7 takes a column off and 5 adds a row, so the path closes: from cell (10, 10) it runs
// through (18, 10), (18, 2) and (10, 2) back to (10, 10).
std::vector<int> loopSteps() {
    std::vector<int> steps;
    for (int code : {3, 1, 7, 5})
        steps.insert(steps.end(), kLoopSide, code);
    return steps;
}

// The server cell each figure starts on, spread over the map.
Point startCell(int i) {
    // Columns fall in 10 to 179 and rows in 10 to 99, so a loop reaching eight cells right and
    // eight up stays on the grid (column 187 at most, row 2 at least). The pair repeats only after
    // 1530 figures, so the 500 start on different cells.
    return Point(float(10 + (i * 7) % (kColumns - 30)), float(10 + (i * 13) % (kRows - 30)));
}

std::string gridXml() {
    std::string tiles;
    tiles.reserve(std::size_t(kColumns) * kRows * 32);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            tiles +=
                "<tile x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" s=\"0\" m=\"0\"/>";
    const std::string cell = std::to_string(kCell);
    return "<map><head><grid gridW=\"" + cell + "\" gridH=\"" + cell + "\" grid_h=\"" +
           std::to_string(kColumns) + "\" grid_v=\"" + std::to_string(kRows) + "\"/></head><tiles>" + tiles +
           "</tiles></map>";
}

// The walk frames, registered in code, and the animation made of them.
Animation* walkAnimation() {
    // The static pointer holds a reference, so the animation outlives the pool drains between
    // frames, and the lambda registers its frames only on the first call.
    static RefPtr<Animation> animation = [] {
        std::vector<uint8_t> pixels(64 * 64 * 4, 200);
        auto* texture = new Texture2D();
        texture->initWithData(pixels.data(), PixelFormat::RGBA8888, 64, 64, Size(64, 64));
        texture->autorelease();
        Array* frames = Array::create();
        for (int i = 0; i < kWalkFrames; ++i) {
            SpriteFrame* frame =
                SpriteFrame::createWithTexture(texture, Rect(float(i % 4) * 16, float(i / 4) * 16, 16, 16));
            SpriteFrameCache::getInstance()->addSpriteFrame(frame,
                                                            "bench_walk_" + std::to_string(i) + ".png");
            frames->addObject(frame);
        }
        // The player body frames of job 1, every state, direction key and index.
        SpriteFrame* body = SpriteFrame::createWithTexture(texture, Rect(0, 32, 32, 32));
        // Registers 7 * 16 * 16 = 1792 names, all for the one body frame.
        for (int state = 0; state <= 6; ++state)
            for (int key = 0; key < 16; ++key)
                for (int index = 0; index < 16; ++index) {
                    char name[64];
                    std::snprintf(name, sizeof name, "777898-01_1_03_00_00_%d_%d_%d.png", state, key, index);
                    SpriteFrameCache::getInstance()->addSpriteFrame(body, name);
                }
        return RefPtr<Animation>(Animation::createWithSpriteFrames(frames, 0.1f));
    }();
    return animation.get();
}

// A looping walk body and, for a figure without a plate of its own, a name label.
void dress(Node* figure, int index, bool withName) {
    Sprite* body = Sprite::create();
    body->runAction(RepeatForever::create(Animate::create(walkAnimation())));
    figure->addChild(body);
    if (!withName)
        return;
    LabelTTF* name = LabelTTF::create("figure " + std::to_string(index), "Arial", 16);
    name->setPosition(Point(0, 90));
    figure->addChild(name);
}

NetPathStructure* loopPath(int id, const Point& serverCell) {
    NetPathStructure* path = NetPathStructure::create();
    path->m_nID = id;
    path->m_posStart = serverCell;
    for (int step : loopSteps())
        path->m_arrSteps->addObject(Integer::create(step));
    return path;
}

// ---- The scene ----

class FrameDriver : public Node {
public:
    static FrameDriver* create() { return createNode<FrameDriver>(); }
    // Each figure walks first and is then given a new path if its route's status is no longer 1,
    // starting from the cell it now stands on. baselineFrame keeps the same order; changing it in
    // one place only would shift the two by a frame. The routes are used without a null check, so
    // a figure must have been given a path before it is added to these lists, as buildWorld does.
    void update(float dt) override {
        GameMap* map = GameMap::getExistingInstance();
        for (GeneralMonster* monster : monsters) {
            map->walkMonster(monster, dt);
            if (map->getMonsterRoute(monster->getID())->m_nStatus != 1)
                map->moveMonsterTo(
                    loopPath(monster->getID(), map->getWalkGrid().getNetPoint(monster->getPosition())));
        }
        for (OtherPlayer* player : players) {
            map->walkOtherPlayer(player->getID(), dt);
            if (map->getOtherPlayerRoute(player->getID())->m_nStatus != 1)
                map->moveOtherPlayerTo(
                    loopPath(player->getID(), map->getWalkGrid().getNetPoint(player->getPosition())));
        }
    }
    std::vector<GeneralMonster*> monsters;
    std::vector<OtherPlayer*> players;
};

struct World {
    RefPtr<Scene> scene;
    FrameDriver* driver = nullptr;
    // Monsters first, then players, in the order of startCell's index. checkWork pairs figures[i]
    // with walkers[i], so buildBaseline must keep the same order.
    std::vector<BaseSprite*> figures;
};

// Built once: the check runs its frames on it, and the timed frames go on from there.
World& buildWorld() {
    static World world;
    if (world.scene)
        return world;
    GLView* view = GLView::sharedOpenGLView();
    view->setFrameSize(1280, 720);
    Director::getInstance()->setOpenGLView(view);
    // Set before the first label is created, so that text is measured by fixed metrics and not by
    // the machine's fonts.
    LabelFontSystem::getInstance().setProvider(std::make_shared<FixedMetricFontProvider>());
    world.scene = Scene::create();
    GameMap* map = GameMap::getInstance();
    const std::string xml = gridXml();
    // The grid has to be loaded before anything below converts a cell to a position.
    map->getWalkGrid().loadMapBytes(xml.data(), xml.size(), "bench grid");
    map->mapAdapter();
    world.scene->addChild(map);
    Director::getInstance()->runWithScene(world.scene.get());

    static RefPtr<PlayerBaseAttribute> ownNumbers(PlayerBaseAttribute::createPlayerBaseAttribute());
    MyPlayer* own = MyPlayer::createPlayer();
    own->initPlayer(nullptr, ownNumbers.get());
    map->addPlayer(own, map->ChangeMapPoint(Point(kColumns / 2, kRows / 2)));
    FightManager* registry = FightManager::getInstance();
    registry->setPlayer(own);

    world.driver = FrameDriver::create();
    world.scene->addChild(world.driver);
    // From here on the scheduler calls the driver's update in each drawn frame, which is what
    // moves the figures.
    world.driver->scheduleUpdate();
    for (int i = 0; i < kFigures; ++i) {
        // Monsters get ids 1000 to 1399 and players 1400 to 1499, so one id cannot mean two
        // figures.
        const int id = 1000 + i;
        const Point cell = startCell(i);
        if (i < kMonsters) {
            GeneralMonster* monster = GeneralMonster::create();
            monster->setID(id);
            monster->setMoveSpeed(kMonsterSpeed);
            registry->getCurrentMonsters()->setObject(monster, id);
            map->addGeneralMonster(monster, cell);
            dress(monster, i, true);
            map->moveMonsterTo(loopPath(id, cell));
            world.driver->monsters.push_back(monster);
            world.figures.push_back(monster);
        } else {
            OtherPlayerData* record = OtherPlayerData::create();
            record->m_nRoleID = id;
            record->m_nMoveSpeed = kPlayerSpeed;
            record->m_nJob = 1;
            record->m_strName = "player " + std::to_string(i);
            // Called for its side effect: the body frames for job 1, set in the record above, must
            // be in the cache before the player is initialised.
            walkAnimation();
            OtherPlayer* player = OtherPlayer::createPlayer();
            player->initPlayer(record);
            registry->addOtherPlayer(player);
            map->addOtherPlayer(player, cell, id);
            // Its name shows on the plate initPlayer filled.
            dress(player, i, false);
            map->moveOtherPlayerTo(loopPath(id, cell));
            world.driver->players.push_back(player);
            world.figures.push_back(player);
        }
    }
    return world;
}

// ---- The baseline: plain records on the same paths ----

struct Walker {
    float x = 0, y = 0;
    bool monster = false;
    float speed = 0;
    // Pixel centres of the steps; location is 1-based as in a route.
    std::vector<Point> steps;
    // Zero only until startLoop sets it to 1; readOut indexes steps with location - 1, so it must
    // not run before that.
    int location = 0;
    int currentX = 0, currentY = 0;
    bool walking = false;
    // Used by monsters only: the time since the loop began and the pixels really moved in it.
    // stepWalker takes the difference as the distance still owed.
    float walkTime = 0, walkDistance = 0;
    int frameIndex = 0;
    float frameTime = 0;
    AffineTransform transform;
};

int pixelCentre(int cell) {
    // Truncates the half pixel: cell 10 gives 157.5, hence 157.
    return int(double(kCell) * cell + 0.5 * kCell);
}

// Server rows count from the top and pixel rows from the bottom, hence kRows - cy - 1: server row
// 10 is pixel row 109, centred on 1642. The steps leave out the starting cell itself.
void startLoop(Walker& w, const Point& serverCell, const Point& current) {
    w.steps.clear();
    float cx = serverCell.x, cy = serverCell.y;
    for (int code : loopSteps()) {
        static const int dc[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
        static const int dr[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
        cx += float(dc[code]);
        cy += float(dr[code]);
        w.steps.emplace_back(float(pixelCentre(int(cx))), float(pixelCentre(int(float(kRows) - cy - 1))));
    }
    w.location = 1;
    // The first target is the walker's own position. The next readOut with a step above zero
    // therefore finds it reached and goes straight to location 2, the second cell of the loop.
    w.currentX = int(current.x);
    w.currentY = int(current.y);
    w.walking = true;
    w.walkTime = w.walkDistance = 0;
}

// The comparison is strict, so a tolerance of zero matches nothing. With dx = dy = 2 and tolerance
// 2.5 the per-axis test passes, while the distance test fails, as 8 is not below 6.25.
bool near(double dx, double dy, float tolerance, bool perAxis) {
    if (perAxis)
        return float(std::fabs(dx)) < tolerance && float(std::fabs(dy)) < tolerance;
    return float(dx * dx + dy * dy) < tolerance * tolerance;
}

// Moves on by at most one step a call, then reloads the target, and only then tests for the end,
// so the end is judged against the last cell. That last test is by distance for both kinds, though
// monsters advance by the per-axis test.
void readOut(Walker& w, float tolerance) {
    const int length = int(w.steps.size());
    if (w.location < length &&
        near(double(int(w.x)) - w.currentX, double(int(w.y)) - w.currentY, tolerance, w.monster))
        ++w.location;
    w.currentX = int(w.steps[std::size_t(w.location - 1)].x);
    w.currentY = int(w.steps[std::size_t(w.location - 1)].y);
    if (w.location == length &&
        near(double(int(w.x)) - w.currentX, double(int(w.y)) - w.currentY, tolerance, false))
        w.walking = false;
}

float towards(float v, float target, float step) {
    // The subtraction happens inside the condition and an overshoot is clamped: 12 towards 10 by
    // 2.5 would be 9.5 and becomes 10. The second test then leaves a clamped value alone.
    if (v > target && (v -= step) < target)
        v = target;
    if (v < target && (v += step) > target)
        v = target;
    return v;
}

void stepWalker(Walker& w, float dt) {
    const float oldX = w.x, oldY = w.y;
    float step = 0;
    if (w.monster) {
        w.walkTime += dt;
        // Monsters move by whole pixels and the fraction carries over. At 100 pixels a second the
        // first frame owes 1.67 and moves 1; the second owes 3.33 - 1 = 2.33 and moves 2.
        const int whole = int(w.walkTime * w.speed - w.walkDistance);
        if (whole < 0)
            return;
        step = float(whole);
    } else {
        step = dt * w.speed;
    }
    // Runs on the position before the move, with this frame's step as the tolerance, so the target
    // may change before the walker heads for it.
    readOut(w, step);
    const auto tx = float(w.currentX), ty = float(w.currentY);
    float nx, ny;
    if (w.monster) {
        // The two directions differ: a decrease is made only if it does not pass the target, while
        // an increase is made in full. With step 5, 12 towards 10 stays at 12, but 10 towards 12
        // becomes 15.
        const auto axis = [step](float v, float t) {
            if (v > t && v - step >= t)
                v -= step;
            if (v < t)
                v += step;
            return v;
        };
        nx = axis(oldX, tx);
        ny = axis(oldY, ty);
    } else {
        nx = towards(oldX, tx, step);
        ny = towards(oldY, ty, step);
        // A move on both axes is scaled so that its length stays near one step: 2.5 on each axis
        // becomes 1.75, about 2.47 along the diagonal.
        if (nx != oldX && ny != oldY) {
            nx = oldX + 0.7f * (nx - oldX);
            ny = oldY + 0.7f * (ny - oldY);
        }
    }
    // Only the last cell of the path is snapped to, one axis at a time.
    if (w.location == int(w.steps.size())) {
        if (std::fabs(nx - tx) <= step)
            nx = tx;
        if (std::fabs(ny - ty) <= step)
            ny = ty;
    }
    // A player whose walk readOut has just ended stays where it is for this frame; a monster still
    // takes its last move.
    if (w.monster || w.walking) {
        w.x = nx;
        w.y = ny;
    }
    if (w.monster)
        w.walkDistance += std::sqrt((nx - oldX) * (nx - oldX) + (ny - oldY) * (ny - oldY));
}

struct Baseline {
    std::vector<Walker> walkers;
};

Point serverCellOf(float x, float y) {
    // Undoes pixelCentre and the row flip: (157, 1642) gives column 10 and pixel row 109, which is
    // server row 10.
    return Point(float(int(x / kCell)), float(kRows - 1 - int(y / kCell)));
}

Baseline buildBaseline() {
    Baseline b;
    b.walkers.resize(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        Walker& w = b.walkers[std::size_t(i)];
        w.monster = i < kMonsters;
        w.speed = float(w.monster ? kMonsterSpeed : kPlayerSpeed);
        const Point cell = startCell(i);
        // Where the map places each kind on its cell.
        w.x = float(pixelCentre(int(cell.x)));
        w.y = float(pixelCentre(int(float(kRows) - cell.y - 1)));
        if (!w.monster) {
            w.x = float(kCell * int(cell.x) + kCell / 2);
            w.y = float((kRows - int(cell.y) - 1) * kCell + kCell / 2);
        }
        startLoop(w, cell, Point(w.x, w.y));
    }
    return b;
}

void baselineFrame(Baseline& b, float dt) {
    for (Walker& w : b.walkers) {
        stepWalker(w, dt);
        if (!w.walking)
            startLoop(w, serverCellOf(w.x, w.y), Point(w.x, w.y));
        w.frameTime += dt;
        if (w.frameTime >= 0.1f) {
            // Subtracting the interval instead of zeroing the time keeps the remainder, so the
            // animation does not drift.
            w.frameTime -= 0.1f;
            w.frameIndex = (w.frameIndex + 1) % kWalkFrames;
        }
        w.transform = AffineTransform::identity().translate(w.x, w.y).scale(1, 1);
    }
}

// ---- The check, before timing ----

std::string checkWork() {
    World& world = buildWorld();
    Baseline baseline = buildBaseline();
    std::vector<Point> starts;
    for (BaseSprite* figure : world.figures)
        starts.push_back(figure->getPosition());
    // The 120 frames make two seconds. A loop is 480 pixels long, about 4.8 s for a monster and
    // 3.2 s for a player, so no figure should be back at its start when the test for movement
    // below compares positions. A much larger kCheckFrames could break that.
    for (int i = 0; i < kCheckFrames; ++i) {
        Director::getInstance()->drawScene(kFrame);
        baselineFrame(baseline, kFrame);
        AutoreleasePool::instance().drain();
    }
    GameMap* map = GameMap::getExistingInstance();
    for (int i = 0; i < kFigures; ++i) {
        BaseSprite* figure = world.figures[std::size_t(i)];
        const Walker& w = baseline.walkers[std::size_t(i)];
        if (figure->getParent() != map)
            return "figure " + std::to_string(i) + " left the map";
        if (figure->getPosition() == starts[std::size_t(i)])
            return "figure " + std::to_string(i) + " did not move";
        const Point cell = serverCellOf(figure->getPositionX(), figure->getPositionY());
        // Compares cells, not pixels, so differences inside one 15-pixel cell go unreported.
        if (!(cell == serverCellOf(w.x, w.y))) {
            char text[160];
            std::snprintf(text, sizeof text, "figure %d: scene at (%.1f, %.1f), baseline at (%.1f, %.1f)", i,
                          figure->getPositionX(), figure->getPositionY(), w.x, w.y);
            return text;
        }
    }
    return "";
}

void BM_GameSceneFrame(benchmark::State& state) {
    // The static runs the check once, on the first call, and keeps its result: later calls neither
    // repeat the 120 frames nor forget a failure.
    static const std::string failed = checkWork();
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    Director* director = Director::getInstance();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director->drawScene(kFrame);
        // This sum covers drawScene alone. The drain below falls outside it but inside the
        // benchmark's own time per iteration, so frame_ms can be lower than the table's figure.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        AutoreleasePool::instance().drain();
    }
    const double ms = seconds * 1e3 / double(state.iterations());
    state.counters["frame_ms"] = ms;
    // A share of the budget: 0.5 ms gives 0.25, and anything above 1 is over it.
    state.counters["of_2ms_target"] = ms / kTargetMs;
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::minimum);

void BM_PlainRecordsFrame(benchmark::State& state) {
    Baseline baseline = buildBaseline();
    for (auto _ : state) {
        baselineFrame(baseline, kFrame);
        // Makes the records count as used, so the compiler cannot drop the work that fills them.
        benchmark::DoNotOptimize(baseline.walkers.data());
    }
}
BENCHMARK(BM_PlainRecordsFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::minimum);

// The plain records do a small part of the scene's work (no scheduler,
// actions, visit or labels), so their time is no floor for it: the frame is
// held against its budget instead, and the records serve the check above.
const bench::Budget kFrameBudget("one game-scene frame of 500 moving figures", "BM_GameSceneFrame",
                                 kTargetMs / 1e3);

} // namespace
