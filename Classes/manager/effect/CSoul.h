#pragma once
// A soul: a small coloured glow that flies along a bezier curve, tells its
// listener when it arrives and then removes itself.
#include <type_traits>

#include "engine/base/RefPtr.h"
#include "engine/graphics/ParticleSystemQuad.h"
#include "engine/scene/actions/MoveActions.h"

// The start colour of a soul's glow.
enum SoulColor {
    SOUL_COLOR_BLUE = 0,
    SOUL_COLOR_PURPLE = 1,
    SOUL_COLOR_RED = 2,
    SOUL_COLOR_SKY = 3,
};

class CSoul : public engine::ParticleSystemQuad {
public:
    // A member function of the listener, called without argument.
    using SelCallFunc = void (engine::Ref::*)();
    template <class T> static SelCallFunc callFuncSelector(void (T::*fn)()) {
        static_assert(std::is_base_of<engine::Ref, T>::value, "soul listeners are Refs");
        return static_cast<SelCallFunc>(fn);
    }

    static constexpr unsigned int kParticles = 15;

    // Centred on the screen; a colour outside the table leaves the start colour unset.
    static CSoul* create(int colour);
    using engine::ParticleSystemQuad::init;
    bool init(int colour);

    // From the configuration's first control point along the curve to its end
    // point in `duration` seconds. A listener given here replaces the one kept
    // (the listener is held until the soul is gone).
    void run(float duration, const engine::BezierConfig& config, engine::Ref* listener, SelCallFunc callback);
    // The arrival: the listener is called, then the soul leaves its parent.
    void actionCallBack();

private:
    engine::RefPtr<engine::Ref> m_pListener;
    SelCallFunc m_pCallback = nullptr;
};
