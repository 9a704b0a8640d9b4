#pragma once
// A progress timer: shows part of a sprite, by a percentage, as a bar or
// radially. The sprite is not a child; the timer takes its content size, and
// colour and opacity set on the timer reach the sprite.
//
// Bar: the shown part grows from the midpoint along the axes the change rate
// selects ((1, 0) horizontal, (0, 1) vertical); an axis with rate 0 is always
// shown whole. Reversed, the bar grows from the mirrored midpoint, so it fills
// from the other side. Radial: a sweep of percentage x 3.6 degrees around the
// midpoint, clockwise from twelve o'clock, counter-clockwise when reversed.
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class Sprite;

enum ProgressTimerType {
    kProgressTimerTypeRadial = 0,
    kProgressTimerTypeBar = 1,
};

class ProgressTimer : public NodeRGBA {
public:
    ProgressTimer();
    ~ProgressTimer() override;

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    // Radial, 0 %, midpoint (0.5, 0.5), change rate (1, 1), anchor (0.5, 0.5).
    virtual bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite.get(); }
    // Retained; the content size becomes the sprite's.
    virtual void setSprite(Sprite* sprite);

    ProgressTimerType getType() const { return m_type; }
    void setType(ProgressTimerType type) { m_type = type; }
    // Clamped to 0..100.
    float getPercentage() const { return m_percentage; }
    virtual void setPercentage(float percentage);
    // Each coordinate clamped to 0..1.
    const Point& getMidpoint() const { return m_midpoint; }
    void setMidpoint(const Point& midpoint);
    const Point& getBarChangeRate() const { return m_barChangeRate; }
    void setBarChangeRate(const Point& rate) { m_barChangeRate = rate; }
    bool isReverseDirection() const { return m_reverseDirection; }
    void setReverseDirection(bool reverse) { m_reverseDirection = reverse; }
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }

    // The part of the sprite a bar shows, in the timer's space; for radial
    // timers the whole sprite (the sweep says what is shown of it).
    Rect barRect() const;
    // The angle a radial timer shows, in degrees (0..360).
    float radialSweep() const { return m_percentage * 3.6f; }

    void setColor(const Colour3B& colour) override;
    void setOpacity(uint8_t opacity) override;

private:
    RefPtr<Sprite> m_sprite;
    ProgressTimerType m_type = kProgressTimerTypeRadial;
    float m_percentage = 0;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1, 1};
    bool m_reverseDirection = false;
};

} // namespace engine
