#pragma once
// A transparent layer holding one particle system read from a particle
// description file. Without a system (a file that cannot be read) the
// operations on it do nothing.
#include "engine/base/RefPtr.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Layer.h"

class BasePartice : public engine::ColourLayer {
public:
    // Emission of a system once it is switched on by setBlendAdditive.
    static constexpr float kEmissionRate = 100.0f;

    void update(float dt) override;
    // The layer's own entry, then fully transparent again.
    void onEnter() override;

    // The system starts from the beginning.
    void restartCallback(engine::Ref* sender);
    // Additive blending on or off, the system centred on its anchor, emitting
    // 100 particles a second and shown in the layer.
    void setBlendAdditive(bool additive);
    void setEmitterPosition();

    engine::ParticleSystem* getParticleSystem() const { return m_pEmitter.get(); }

protected:
    engine::RefPtr<engine::ParticleSystem> m_pEmitter;
};
