/*
 * Keeps the list of ageing points that makes up a fading ribbon; nothing here draws it.
 * setPosition only moves the node and notes that a position was given. The scheduled update does
 * the rest: it ages the points, drops the spent ones and may then add one at the current position.
 * The list therefore runs from oldest to newest, and its back is the point nearest the node.
 */
#include "engine/graphics/MotionStreak.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Action.h"

namespace engine {

namespace {

float distanceSquared(const Point& a, const Point& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

MotionStreak::MotionStreak() = default;

MotionStreak::~MotionStreak() {}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Colour3B& colour,
                                   const std::string& imagePath) {
    return create(fade, minSeg, stroke, colour, TextureCache::getInstance()->addImage(imagePath));
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Colour3B& colour,
                                   Texture2D* texture) {
    return createRefWith<MotionStreak>(
        [&](MotionStreak* streak) { return streak->initWithFade(fade, minSeg, stroke, colour, texture); });
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Colour3B& colour,
                                Texture2D* texture) {
    // update divides by the fade time, so zero or less is refused before anything is set up.
    if (fade <= 0) {
        errorLog("MotionStreak: the fade time must be above 0 (%g)", double(fade));
        return false;
    }
    if (!NodeRGBA::init())
        return false;
    // The base setter is called directly: the override would mark the streak as placed, and a
    // ribbon would start at the origin.
    Node::setPosition(Point());
    setAnchorPoint(Point());
    ignoreAnchorPointForPosition(true);
    m_positionSet = false;
    m_fade = fade;
    m_minSeg = minSeg == -1.0f ? stroke / 5.0f : minSeg;
    m_stroke = stroke;
    // A fade of 0.5 s gives 0.5 x 60 + 2 = 32 points.
    m_maxPoints = std::size_t(fade * 60.0f) + 2;
    m_points.clear();
    m_points.reserve(m_maxPoints);
    setTexture(texture);
    setColor(colour);
    scheduleUpdate();
    return true;
}

void MotionStreak::setPosition(const Point& position) {
    m_positionSet = true;
    Node::setPosition(position);
}

void MotionStreak::setTexture(Texture2D* texture) {
    m_texture.reset(texture);
}

void MotionStreak::reset() {
    m_points.clear();
}

void MotionStreak::update(float dt) {
    if (!m_positionSet)
        return;
    const float fadeStep = dt / m_fade;
    // Survivors are packed towards the front in place. The write index never passes the read
    // index, so no unread point is overwritten and the age order holds.
    std::size_t kept = 0;
    for (const StreakPoint& point : m_points) {
        const float life = point.life - fadeStep;
        if (life <= float(kTimeTolerance))
            continue;
        m_points[kept] = point;
        m_points[kept].life = life;
        ++kept;
    }
    m_points.resize(kept);

    const Point& at = getPosition();
    bool append = m_points.size() < m_maxPoints;
    const float minSquared = m_minSeg * m_minSeg;
    // Distances are compared squared, which spares the roots: a minimum of 10 asks for 100 from
    // the last point and 400 from the one before.
    if (append && !m_points.empty()) {
        if (distanceSquared(m_points.back().position, at) < minSquared)
            append = false;
        else if (m_points.size() > 1 &&
                 distanceSquared(m_points[m_points.size() - 2].position, at) < minSquared * 4)
            append = false;
    }
    if (append)
        m_points.push_back(StreakPoint{at, 1.0f});
}

} // namespace engine
