/*
 * Shows a glowing particle ball that flies along a Bezier curve, tells a listener when it arrives
 * and then removes itself. init() sets the look and a provisional place; run() moves the soul to
 * the curve's start and queues the flight with actionCallBack() behind it.
 */
#include "manager/effect/CSoul.h"

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"

namespace {

const char kGlowImage[] = "fire.png";
constexpr float kLife = 0.2f;

} // namespace

CSoul* CSoul::create(int colour) {
    return engine::makeParticleSystem<CSoul>([colour](CSoul* soul) { return soul->init(colour); });
}

bool CSoul::init(int colour) {
    if (!engine::ParticleSystemQuad::initWithTotalParticles(kParticles))
        return false;
    setTexture(engine::TextureCache::getInstance()->addImage(kGlowImage));
    setBlendAdditive(true);
    setDuration(engine::kParticleDurationInfinity);
    setEmitterMode(engine::kParticleModeGravity);
    setGravity(engine::Point(0, 0));
    setRadialAccel(0);
    setRadialAccelVar(0);
    setSpeed(15);
    setSpeedVar(3);
    setAngle(90);
    setAngleVar(360);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setPosVar(engine::Point(0, 0));
    setLife(kLife);
    setLifeVar(0.1f);
    setStartSize(35);
    setStartSizeVar(5);
    setEndSize(engine::kParticleStartSizeEqualToEndSize);
    setEmissionRate(kParticles / kLife);

    static const engine::Colour4F kStartColours[] = {
        engine::Colour4F(0.16f, 0.18f, 0.9f, 1),
        engine::Colour4F(0.63f, 0.05f, 0.94f, 1),
        engine::Colour4F(239 / 255.0f, 33 / 255.0f, 0, 1),
        engine::Colour4F(0, 168 / 255.0f, 1.0f, 1),
    };
    // The colour is the table index, so the entries must keep the order of the constants. A value
    // outside the range keeps the start colour the base class left.
    if (colour >= SOUL_COLOR_BLUE && colour <= SOUL_COLOR_SKY) {
        setStartColor(kStartColours[colour]);
        setStartColorVar(engine::Colour4F(0, 0, 0, 0));
    }
    setEndColor(engine::Colour4F(0, 0, 0, 1));
    return true;
}

void CSoul::run(float duration, const engine::BezierConfig& config, engine::Ref* listener,
                SelCallFunc callback) {
    // A null listener leaves an earlier listener and callback in force.
    if (listener) {
        m_pListener = listener;
        m_pCallback = callback;
    }
    // controlPoint_1 serves both as the starting place and as the first control point.
    setPosition(config.controlPoint_1);
    runAction(engine::Sequence::create(engine::BezierTo::create(duration, config),
                                       engine::CallFunc::create(this, &CSoul::actionCallBack)));
}

void CSoul::actionCallBack() {
    // The listener is called first, while the soul is still in place; it may take the soul off
    // itself, hence the parent check after it. Removal comes last because it can free this object.
    if (m_pListener && m_pCallback)
        (m_pListener.get()->*m_pCallback)();
    if (getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}
