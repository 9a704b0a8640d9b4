#pragma once
// A figure drawn by bone animations instead of frame sheets: one pooled
// animation per direction key (0 to 4), of which one is shown and running at a
// time; directions 5 to 7 show keys 3 to 1 mirrored. Its size is always the
// 512 x 512 canvas of entity art.
#include <vector>

#include "engine/scene/Node.h"

class BoneAction : public engine::Node {
public:
    static constexpr float kCanvas = 512;

    // Auto-released; the animation ids in direction-key order.
    static BoneAction* create(const std::vector<int>& animationIds);
    ~BoneAction() override;

    // Takes each id's animation from the pool (stopped, hidden, marked in
    // use); an id the pool does not have is reported and skipped.
    virtual bool init(const std::vector<int>& animationIds);
    virtual void setDefaulteContentSize();
    // Any size asked becomes the canvas.
    void setContentSize(const engine::Size& size) override;

    // Shows and runs the animation of the direction for a state other than
    // death; a repeated pair, a hidden figure or one without animations does
    // nothing.
    void runBoneAction(int state, int direction);

    const std::vector<int>& getAnimationIds() const { return m_vecAnimationIds; }
    int getLastState() const { return m_nLastState; }
    int getLastDirection() const { return m_nLastDirection; }

private:
    std::vector<int> m_vecAnimationIds;
    int m_nLastState = -1;
    int m_nLastDirection = -1;
};
