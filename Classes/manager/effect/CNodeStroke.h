#pragma once
// Sparks running around an area: two runners on the border of a rectangle,
// half a lap apart (or runners on a circle), each trailing a streak. The
// runners and streaks are made each time the node enters the running scene;
// leaving it stops the sparks but remembers that they played, so entering
// again restarts them.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/MotionStreak.h"
#include "engine/scene/Node.h"

enum StrokeType {
    STROKE_TYPE_RECT = 0,
    STROKE_TYPE_CIRCLE = 1,
};

enum StrokeCount {
    STROKE_COUNT_1 = 1,
    STROKE_COUNT_2 = 2,
    STROKE_COUNT_3 = 3,
    STROKE_COUNT_4 = 4,
};

enum StrokeDirection {
    STROKE_DIRECTION_CLOCKWISE = 0,
    STROKE_DIRECTION_ANTICLOCKWISE = 1,
};

class CNodeStroke : public engine::Node {
public:
    // Distance between two points of the rectangle's path: a runner's step per frame.
    static constexpr int kPathStep = 4;

    // The rectangle multiplies `value` by 100 and always has two runners; the
    // circle turns its runners by `value` degrees a frame. The direction is kept only.
    static CNodeStroke* create(const engine::Size& size, StrokeType type, float value, StrokeCount count,
                               StrokeDirection direction);
    using engine::Node::init;
    bool init(const engine::Size& size, StrokeType type, float value, StrokeCount count,
              StrokeDirection direction);
    ~CNodeStroke() override;

    void onEnter() override;
    void onExit() override;

    // Only in the running scene with all runners made; otherwise a log line.
    void play();
    void stop();

    bool isPlaying() const { return m_bPlaying; }
    const std::vector<engine::Point>& getPath() const { return m_vPath; }
    const std::vector<engine::RefPtr<engine::Node>>& getRunners() const { return m_vRunners; }
    // A runner's streak is null when it could not be made.
    const std::vector<engine::RefPtr<engine::MotionStreak>>& getStreaks() const { return m_vStreaks; }
    const std::vector<int>& getRunnerIndexes() const { return m_vIndexes; }
    float getValue() const { return m_fValue; }
    int getStrokeCount() const { return m_kStrokeCount; }
    StrokeDirection getStrokeDirection() const { return m_kStrokeDirection; }

private:
    void buildRectPath(const engine::Size& size);
    void makeRunners();
    // One frame: every runner to its next path point.
    void updateRect(float dt);
    // One frame: every runner turns on the circle.
    void updateCircle(float dt);
    void placeOnCircle(std::size_t runner);
    void halt();

    std::vector<engine::Point> m_vPath;
    StrokeType m_kStrokeType = STROKE_TYPE_RECT;
    int m_kStrokeCount = STROKE_COUNT_2;
    StrokeDirection m_kStrokeDirection = STROKE_DIRECTION_CLOCKWISE;
    float m_fValue = 0;
    std::vector<float> m_vAngles;
    std::vector<engine::RefPtr<engine::MotionStreak>> m_vStreaks; // children of this node
    std::vector<engine::RefPtr<engine::Node>> m_vRunners;         // children of this node
    std::vector<int> m_vIndexes;
    bool m_bPlaying = false;
};
