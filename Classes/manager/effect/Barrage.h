#pragma once
// One effect node of a volley: flies along a bezier curve given in absolute
// points, turned along its path and trailing a light streak.
#include "engine/base/RefPtr.h"
#include "engine/scene/actions/MoveActions.h"

namespace engine {
class MotionStreak;
}

class Barrage : public engine::BezierBy {
public:
    // The streak behind the node.
    static constexpr float kStreakFade = 0.5f;
    static constexpr float kStreakSegment = 32.0f;
    static constexpr float kStreakWidth = 32.0f;

    // The configuration's points are absolute (end, first and second control point).
    static Barrage* create(float duration, const engine::BezierConfig& config);
    bool init(float duration, const engine::BezierConfig& config);
    // Takes the streak out of its parent.
    ~Barrage() override;

    Barrage* clone() const override;
    void startWithTarget(engine::Node* target) override;
    // The bezier step; the first step that finds the node hidden shows it and
    // lays the streak in its parent.
    void update(float t) override;

    engine::MotionStreak* getStreak() const { return m_pStreak.get(); }

private:
    engine::BezierConfig m_kAbsolute;
    engine::RefPtr<engine::MotionStreak> m_pStreak;
};
