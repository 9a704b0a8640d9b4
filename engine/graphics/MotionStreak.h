#pragma once
// A motion streak: a ribbon that follows the positions given to it and fades
// out behind them.
//
// Every tick each point of the ribbon ages by the tick's time; a point older
// than the fade time goes. A new point is added when the streak's position
// has moved at least the minimum segment from the last point (and twice that
// from the one before, so a ribbon doubling back does not fold on itself).
// Points are in the parent's space: the ribbon stays where it was drawn while
// the position moves on. At most fade time x 60 + 2 points are kept.
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class Texture2D;

class MotionStreak : public NodeRGBA {
public:
    MotionStreak();
    ~MotionStreak() override;

    // The texture comes through the texture cache; a missing picture leaves the streak without one.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Colour3B& colour,
                                const std::string& imagePath);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Colour3B& colour,
                                Texture2D* texture);
    // A minimum segment of -1 means a fifth of the stroke width.
    virtual bool initWithFade(float fade, float minSeg, float stroke, const Colour3B& colour,
                              Texture2D* texture);

    void setPosition(const Point& position) override;
    void update(float dt) override;
    // Forgets every point; the next tick starts a new ribbon at the position.
    void reset();

    float getFadeTime() const { return m_fade; }
    float getMinSeg() const { return m_minSeg; }
    float getStroke() const { return m_stroke; }
    void setStroke(float stroke) { m_stroke = stroke; }
    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }

    struct StreakPoint {
        Point position;
        float life = 1; // 1 when added, 0 when it goes
    };
    const std::vector<StreakPoint>& getPoints() const { return m_points; }
    std::size_t getMaxPoints() const { return m_maxPoints; }

private:
    float m_fade = 0;
    float m_minSeg = 0;
    float m_stroke = 0;
    RefPtr<Texture2D> m_texture;
    BlendFunc m_blendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    bool m_positionSet = false;
    std::vector<StreakPoint> m_points;
    std::size_t m_maxPoints = 0;
};

} // namespace engine
