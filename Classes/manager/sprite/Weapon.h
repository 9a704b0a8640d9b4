#pragma once
// The weapon layer a player holds, with the glow that shines over its
// attack. It plays the body's state and direction with the body's mirror
// rule; it has no frames for jumping and sitting and hides then.
//
// Weapon frames are named "<figure>-05_<art job>_<model>_00_<pose>_<state>_<key>_<frame>.png",
// glow frames "<figure>-11_<art job>_01_00_00_<state>_<key>_8_<frame>.png".
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "manager/sprite/BaseSprite.h"

// A sprite drawn with additive blending whose colours follow its opacity.
class WeaponSprite : public engine::Sprite {
public:
    static WeaponSprite* create();
    // Showing the named frame; null when the frame cache lacks it.
    static WeaponSprite* create(const std::string& frameName);
    void updateBlendFunc() override;
};

class Weapon : public BaseSprite {
public:
    static constexpr float kGlowScale = 2;

    static Weapon* createWeapon();
    bool init() override;

    using BaseSprite::initAction;
    // Loads the sheets of the model for the job's art and builds the weapon
    // and glow dictionaries; false without a body.
    bool initAction(int model, int job);
    using BaseSprite::setAction;
    // Nothing when the state and direction are already playing.
    bool setAction(bool loop, int state, int direction);
    // Always plays; looping without restart leaves running animations alone.
    bool setAction(bool loop, bool restart, int state, int direction);
    // Stores riding and plays the current state again, looping.
    void setOnHorse(bool riding);
    bool getOnHorse() const { return m_bOnHorse; }
    void setIsMyPlayer(bool mine) { m_bIsMyPlayer = mine; }
    bool getIsMyPlayer() const { return m_bIsMyPlayer; }
    void setMyPlayer(bool mine) { m_bIsMyPlayer = mine; }
    // No weapon frames for jumping and sitting.
    bool haveNowState(int state) const { return state != SPRITE_STATE_JUMP && state != SPRITE_STATE_SIT; }

    WeaponSprite* getGlow() const { return m_pGlow; }
    engine::IntDictionary* getGlowDic() const { return m_pGlowDic.get(); }
    int getModel() const { return m_nModel; }
    int getJob() const { return m_nJob; }

private:
    void play(bool loop, bool restart, int state, int direction);

    // A child of the layer, kept alive by the tree.
    WeaponSprite* m_pGlow = nullptr;
    engine::RefPtr<engine::IntDictionary> m_pGlowDic;
    bool m_bIsMyPlayer = true;
    bool m_bOnHorse = false;
    int m_nModel = 0;
    int m_nJob = 0;
    // Set by a new load: the next request plays even when unchanged, so the
    // new frames show.
    bool m_bFresh = true;
};
