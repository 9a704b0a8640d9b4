#pragma once
// A riding figure: the mount, or the rider (the player's body in its riding
// pose, so that it can be ordered against the mount), or a third figure kind
// that nothing loads. It loads its frames by kind, model and job, in the
// background when asked, retries every 3 s while frames it needs are missing,
// plays only the states its kind draws, and performs the rider's part of
// jumps and somersaults.
#include "engine/base/RefPtr.h"
#include "manager/sprite/BaseSprite.h"

namespace engine {
class Animation;
class Sprite;
} // namespace engine
class CallBackObject;

// The kinds of figure.
enum BeastType { BEAST_RIDER = 0, BEAST_MOUNT = 1, BEAST_THIRD = 2 };

class Beast : public BaseSprite {
public:
    static constexpr float kRetrySeconds = 3.0f;
    // The key of the jump poses (the second frame of each direction's jump).
    static constexpr int kJumpPoseKey = 7;

    static Beast* createBeast(bool withShadow);
    Beast();
    ~Beast() override;
    using BaseSprite::init;
    bool init(bool withShadow);
    // Figures alive in the program.
    static int getBeastCount();

    virtual bool getIsMyPlayer() const { return m_bIsMyPlayer; }
    virtual void setIsMyPlayer(bool mine) { m_bIsMyPlayer = mine; }
    virtual bool getIsShow() const { return m_bIsShow; }
    virtual void setIsShow(bool shown) { m_bIsShow = shown; }

    using BaseSprite::initAction;
    // Builds the figure from the frames present; in the background the asset
    // manager is asked for the sheets and loadResCallBack follows.
    bool initAction(int kind, int model, int job, int extra, bool background);
    // The background load finished: load again from the result (a
    // CallBackObject: kind, model, job, extra), play the current state, and
    // retry after 3 s while frames are missing.
    void loadResCallBack(engine::Ref* result);
    void callBackBeast(float seconds);
    bool getRetry() const { return m_bRetry; }

    using BaseSprite::setAction;
    // The riding player's form: hidden when not shown or the kind does not
    // draw the state; the rider's single run is its jump.
    bool setAction(bool loop, bool restart, int state, int direction, bool skipJump);
    // Stops the body and plays the state forever or once.
    bool setAction(bool loop, int state, int direction, bool skipJump);
    // Whether the kind draws the state; the mount turns a jump into a walk.
    bool haveNowState(int state);

    void setJumpAndRotate();
    void jumpToFilX();
    void endJumpEffct();
    void jumpallBackForPos();
    void actionJumpCallBack() {}

    void setModleID(int model) { m_nModleID = model; }
    int getModleId() const { return m_nModleID; }
    int getKind() const { return m_nKind; }
    int getModel() const { return m_nModel; }
    // The holder of the body; jumps move it.
    engine::Sprite* getHolder() const { return m_pHolder; }
    engine::Sprite* getJumpEffect() const { return m_pJumpEffect; }
    float getAddAction() const;
    bool getFlip() const { return m_bFlip; }

private:
    // The state and facing taken, visibility by them; false when nothing more
    // is to be played (hidden, a skipped jump, no body or hidden figures).
    bool takeAction(int state, int direction, bool skipJump);
    // The direction key of the state and direction, mirroring the body.
    int faceBody(int state, int direction);
    engine::Animation* currentAnimation(int key) const;
    bool showHidden();

    bool m_bIsMyPlayer = false;
    bool m_bIsShow = false;
    int m_nKind = BEAST_RIDER;
    int m_nModel = 0;
    // A child of the figure, kept alive by the tree.
    engine::Sprite* m_pHolder = nullptr;
    engine::Sprite* m_pJumpEffect = nullptr;
    engine::RefPtr<engine::Animation> m_pJumpEffectAnimation;
    int m_nModleID = 0;
    engine::RefPtr<engine::Ref> m_pPendingLoad;
    bool m_bRetry = false;
    bool m_bFlip = false;
};
