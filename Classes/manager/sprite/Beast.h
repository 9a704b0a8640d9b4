#pragma once
// A riding figure: the mount, or the rider drawn in its riding pose. For now
// it keeps what it was asked to load and play on an empty body in a holder;
// the mount and rider figures complete the frames, loading and jumps.
#include "manager/sprite/BaseSprite.h"

class Beast : public BaseSprite {
public:
    static Beast* createBeast(bool withShadow);
    using BaseSprite::init;
    bool init(bool withShadow);

    virtual bool getIsMyPlayer() const { return m_bIsMyPlayer; }
    virtual void setIsMyPlayer(bool mine) { m_bIsMyPlayer = mine; }
    virtual bool getIsShow() const { return m_bIsShow; }
    virtual void setIsShow(bool shown) { m_bIsShow = shown; }

    using BaseSprite::initAction;
    // Kind 0 the rider, 1 the mount.
    bool initAction(int kind, int model, int job, int extra, bool background);
    using BaseSprite::setAction;
    bool setAction(bool loop, bool restart, int state, int direction, bool skipJump);
    bool setAction(bool loop, int state, int direction, bool skipJump);

    void setModleID(int model) { m_nModleID = model; }
    int getModleId() const { return m_nModleID; }
    int getKind() const { return m_nKind; }
    int getModel() const { return m_nModel; }
    // The holder of the body; jumps move it.
    engine::Sprite* getHolder() const { return m_pHolder; }
    float getAddAction() const;

private:
    bool m_bIsMyPlayer = false;
    bool m_bIsShow = false;
    int m_nModleID = 0;
    int m_nKind = 0;
    int m_nModel = 0;
    engine::Sprite* m_pHolder = nullptr;
};
