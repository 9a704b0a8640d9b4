/*
 * Runs sparks with streaks along a border or around a circle. init() fixes the path or the turning
 * step, onEnter() builds runners, streaks and angles as parallel lists, and play() places them and
 * schedules one per-frame update that moves each runner together with its streak. m_bPlaying
 * separates stop(), after which only a new play() starts the sparks, from leaving the scene, which
 * halts them until the next onEnter().
 */
#include "manager/effect/CNodeStroke.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/graphics/MotionStreak.h"
#include "manager/effect/CParticleStroke.h"

namespace {

const char kStreakImage[] = "images/stroke.png";
constexpr float kStreakSegment = 8.0f;
constexpr float kStreakWidth = 8.0f;
constexpr float kRectStreakFade = 1.2f;
constexpr unsigned int kRectSparkParticles = 10;
constexpr unsigned int kCircleSparkParticles = 6;
constexpr double kPi = 3.141592653589793;

// On the circle fewer runners leave longer streaks.
float circleStreakFade(int runners) {
    switch (runners) {
    case 1:
        return 1.2f;
    case 2:
        return 0.7f;
    case 3:
        return 0.5f;
    case 4:
        return 0.3f;
    default:
        return 0.8f;
    }
}

} // namespace

CNodeStroke* CNodeStroke::create(const engine::Size& size, StrokeType type, float value, StrokeCount count,
                                 StrokeDirection direction) {
    return engine::createNode<CNodeStroke>(size, type, value, count, direction);
}

bool CNodeStroke::init(const engine::Size& size, StrokeType type, float value, StrokeCount count,
                       StrokeDirection direction) {
    if (!engine::Node::init())
        return false;
    setContentSize(size);
    m_kStrokeType = type;
    m_fValue = value;
    m_kStrokeCount = count;
    m_kStrokeDirection = direction;
    if (type == STROKE_TYPE_RECT) {
        m_fValue = value * 100;
        m_kStrokeCount = STROKE_COUNT_2;
        buildRectPath(size);
        // The second runner starts half a lap ahead. A 100 x 60 area gives 13 + 23 + 14 + 24 = 74
        // points, so it starts at index 37, near the top of the right edge, and a lap takes 74
        // frames.
        m_vIndexes = {0, static_cast<int>(m_vPath.size() / 2)};
    } else {
        m_vIndexes.assign(m_kStrokeCount > 0 ? m_kStrokeCount : 0, 0);
    }
    setVisible(false);
    return true;
}

CNodeStroke::~CNodeStroke() = default;

void CNodeStroke::buildRectPath(const engine::Size& size) {
    const float w = size.width;
    const float h = size.height;
    m_vPath.clear();
    // Up the left edge, along the top, down the right edge, back along the bottom.
    for (int y = kPathStep; y < h - kPathStep; y += kPathStep)
        m_vPath.emplace_back(0.0f, static_cast<float>(y));
    for (int x = kPathStep; x < w - kPathStep; x += kPathStep)
        m_vPath.emplace_back(static_cast<float>(x), h);
    for (int n = static_cast<int>(h - kPathStep); n > 0; n -= kPathStep)
        m_vPath.emplace_back(w, static_cast<float>(n + 2));
    for (int n = static_cast<int>(w - kPathStep); n >= 1; n -= kPathStep)
        m_vPath.emplace_back(static_cast<float>(n + 2), 0.0f);
}

void CNodeStroke::onEnter() {
    // Base first, then runners, then play(): play() refuses a node that is not running or whose
    // runner count is off.
    engine::Node::onEnter();
    makeRunners();
    if (m_bPlaying)
        play();
}

void CNodeStroke::onExit() {
    // The playing flag stays, so that entering again restarts the sparks.
    halt();
    engine::Node::onExit();
}

void CNodeStroke::makeRunners() {
    m_vRunners.clear();
    m_vStreaks.clear();
    m_vAngles.clear();
    removeAllChildrenWithCleanup(true);

    const bool rect = m_kStrokeType == STROKE_TYPE_RECT;
    const unsigned int particles = rect ? kRectSparkParticles : kCircleSparkParticles;
    const float fade = rect ? kRectStreakFade : circleStreakFade(m_kStrokeCount);
    for (int i = 0; i < m_kStrokeCount; ++i) {
        engine::Node* runner = engine::Node::create();
        if (CParticleStroke* spark = CParticleStroke::createWithTotalParticles(particles))
            runner->addChild(spark);
        addChild(runner);
        m_vRunners.emplace_back(runner);

        engine::MotionStreak* streak = engine::MotionStreak::create(
            fade, kStreakSegment, kStreakWidth, engine::Colour3B(255, 255, 0), kStreakImage);
        if (streak) {
            streak->setPosition(runner->getPosition());
            addChild(streak);
        }
        // A null streak is stored too, so that index i means the same runner in all three lists.
        m_vStreaks.emplace_back(streak);
        m_vAngles.push_back(0.0f);
    }
}

void CNodeStroke::play() {
    const bool circle = m_kStrokeType == STROKE_TYPE_CIRCLE;
    // A circle asked to play too early is remembered here and starts on its next onEnter(); a
    // rectangle sets the flag only after the check.
    if (circle)
        m_bPlaying = true;
    if (!isRunning() || static_cast<int>(m_vRunners.size()) != m_kStrokeCount || m_kStrokeCount <= 0) {
        engine::log("Not find child or child count != m_kStrokeCount");
        return;
    }
    m_bPlaying = true;
    if (circle) {
        for (std::size_t i = 0; i < m_vRunners.size(); ++i) {
            // Spreads the runners evenly in whole degrees: 3 runners start at 0, 120 and 240. The
            // check above rules out a division by zero.
            m_vAngles[i] = static_cast<float>(static_cast<int>(i) * (360 / m_kStrokeCount));
            placeOnCircle(i);
        }
        schedule(&CNodeStroke::updateCircle);
    } else {
        // These places last only until the first updateRect(), which goes on from m_vIndexes.
        // play() does not reset those, so a replayed rectangle continues where it stopped, while a
        // circle starts afresh.
        m_vRunners[0]->setPosition(engine::Point(0, kPathStep));
        m_vRunners[1]->setPosition(engine::Point(getContentSize().width, -kPathStep));
        schedule(&CNodeStroke::updateRect);
    }
    for (std::size_t i = 0; i < m_vRunners.size(); ++i)
        if (engine::MotionStreak* streak = m_vStreaks[i].get()) {
            streak->setPosition(m_vRunners[i]->getPosition());
            streak->reset();
        }
    setVisible(true);
}

void CNodeStroke::stop() {
    m_bPlaying = false;
    halt();
}

void CNodeStroke::halt() {
    setVisible(false);
    for (const auto& runner : m_vRunners)
        runner->stopAllActions();
    unschedule(&CNodeStroke::updateRect);
    unschedule(&CNodeStroke::updateCircle);
}

void CNodeStroke::updateRect(float) {
    // An area too small for one step has no path to run.
    if (m_vPath.empty())
        return;
    for (std::size_t i = 0; i < m_vRunners.size() && i < m_vIndexes.size(); ++i) {
        int& index = m_vIndexes[i];
        // The index holds the next point, so wrapping is checked before use: with 74 points, 74
        // becomes 0.
        if (index >= static_cast<int>(m_vPath.size()))
            index = 0;
        const engine::Point& point = m_vPath[index];
        m_vRunners[i]->setPosition(point);
        if (m_vStreaks[i])
            m_vStreaks[i]->setPosition(point);
        ++index;
    }
}

void CNodeStroke::updateCircle(float) {
    for (std::size_t i = 0; i < m_vRunners.size(); ++i) {
        // The angle is not wrapped, as sine and cosine repeat every 360 degrees; a negative value
        // turns the other way.
        m_vAngles[i] += m_fValue;
        placeOnCircle(i);
    }
}

// The circle is centred on the node's own origin with half the content width as radius; the height
// plays no part. A width of 100 at 90 degrees gives (0, 50).
void CNodeStroke::placeOnCircle(std::size_t runner) {
    const double radius = getContentSize().width / 2;
    const double radians = m_vAngles[runner] * kPi / 180.0;
    const engine::Point point(static_cast<float>(radius * std::cos(radians)),
                              static_cast<float>(radius * std::sin(radians)));
    m_vRunners[runner]->setPosition(point);
    if (m_vStreaks[runner])
        m_vStreaks[runner]->setPosition(point);
}
