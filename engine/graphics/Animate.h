#pragma once
// The action that plays a frame animation on a sprite: the duration is frames
// x delay (taken when the action is made), and each frame is shown once its
// start time is reached. When it ends the sprite stays on the last frame,
// unless the animation asks for the original frame back.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/actions/ActionSupport.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval, public PreciseUpdate {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animation* getAnimation() const { return m_animation.get(); }

    // The target must be a sprite.
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updatePrecise(double t) override;
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

private:
    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_originalFrame;
    long m_shownIndex = -1;
};

} // namespace engine
