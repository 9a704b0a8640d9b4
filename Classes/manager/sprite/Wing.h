#pragma once
// The wing layer a player wears. It plays the body's state and direction with
// the body's mirror rule, its riding pose while the player rides, and the
// double-sit pose beside a partner.
//
// Wing frames are named "<figure>-08_<art job>_<level>_00_<pose>_<state>_<key>_<frame>.png".
#include "engine/graphics/Sprite.h"
#include "manager/sprite/BaseSprite.h"

// A sprite drawn with additive blending whose colours follow its opacity.
class WingSprite : public engine::Sprite {
public:
    static WingSprite* create();
    // Showing the named frame; null when the frame cache lacks it.
    static WingSprite* create(const std::string& frameName);
    void updateBlendFunc() override;
};

class Wing : public BaseSprite {
public:
    // The double-sit pose's key in the sit dictionary.
    static constexpr int kDoubleSitKey = 13;

    static Wing* createWing();
    bool init() override;

    using BaseSprite::initAction;
    // Loads the sheets of the level for the job's art and builds the
    // dictionary; false without a body.
    bool initAction(int level, int job);
    using BaseSprite::setAction;
    // Unless forced, nothing when the state and direction are already
    // playing, sitting excepted.
    bool setAction(bool loop, int state, int direction, bool force);
    // Always plays; looping without restart leaves running animations alone.
    bool setAction(bool loop, bool restart, int state, int direction);
    // Only a change of riding plays the current state again, looping.
    void setOnHorse(bool riding);
    bool getOnHorse() const { return m_bOnHorse; }
    // 1 beside a partner, 2 the partner.
    void setIsDoubleSit(int value) { m_nDoubleSit = value; }
    int getIsDoubleSit() const { return m_nDoubleSit; }
    void setMyPlayer(bool mine) { m_bIsMyPlayer = mine; }
    bool getIsMyPlayer() const { return m_bIsMyPlayer; }

    int getLevel() const { return m_nLevel; }
    int getJob() const { return m_nJob; }

private:
    void play(bool loop, bool restart, int state, int direction);

    bool m_bIsMyPlayer = true;
    bool m_bOnHorse = false;
    int m_nDoubleSit = 0;
    int m_nLevel = 0;
    int m_nJob = 0;
    // Set by a new load: the next request plays even when unchanged.
    bool m_bFresh = true;
};
