#include "engine/graphics/ProgressTimer.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"

namespace engine {

namespace {

float clamp(float v, float low, float high) {
    return std::min(high, std::max(low, v));
}

} // namespace

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() {}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createRefWith<ProgressTimer>([&](ProgressTimer* timer) { return timer->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        errorLog("ProgressTimer: initWithSprite without a sprite");
        return false;
    }
    if (!NodeRGBA::init())
        return false;
    m_percentage = 0;
    setAnchorPoint(Point(0.5f, 0.5f));
    m_type = kProgressTimerTypeRadial;
    m_reverseDirection = false;
    m_midpoint = Point(0.5f, 0.5f);
    m_barChangeRate = Point(1, 1);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == m_sprite.get())
        return;
    m_sprite.reset(sprite);
    setContentSize(m_sprite ? m_sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = clamp(percentage, 0, 100);
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    m_midpoint = Point(clamp(midpoint.x, 0, 1), clamp(midpoint.y, 0, 1));
}

Rect ProgressTimer::barRect() const {
    const Size& size = getContentSize();
    if (m_type != kProgressTimerTypeBar)
        return Rect(Point(), size);
    const float alpha = m_percentage / 100.0f;
    auto axis = [&](float mid, float rate, float* low, float* high) {
        rate = clamp(rate, 0, 1);
        if (m_reverseDirection && rate > 0)
            mid = 1 - mid;
        // Half the shown length on either side of the midpoint, moved back inside 0..1.
        const float half = ((1 - rate) + alpha * rate) / 2;
        *low = mid - half;
        *high = mid + half;
        if (*low < 0) {
            *high -= *low;
            *low = 0;
        }
        if (*high > 1) {
            *low -= *high - 1;
            *high = 1;
        }
    };
    float x0, x1, y0, y1;
    axis(m_midpoint.x, m_barChangeRate.x, &x0, &x1);
    axis(m_midpoint.y, m_barChangeRate.y, &y0, &y1);
    return Rect(x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height);
}

void ProgressTimer::setColor(const Colour3B& colour) {
    NodeRGBA::setColor(colour);
    if (m_sprite)
        m_sprite->setColor(colour);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    NodeRGBA::setOpacity(opacity);
    if (m_sprite)
        m_sprite->setOpacity(opacity);
}

} // namespace engine
