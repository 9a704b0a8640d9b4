#pragma once
// The base of the world map node: a layer that knows the window size and can
// take touches before everything else.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class BaseLayer : public engine::Layer {
public:
    // Takes the window size; the layer's own initialisation is not run.
    bool init() override;
    virtual BaseLayer* goLayer() { return this; }
    virtual void goLayer(engine::Ref* object, int id) { (void)object, (void)id; }
    // The director replaces the running scene with it.
    virtual void toScene(engine::Scene* scene);
    // Adds (or removes) the frames of each sheet in the shared frame cache.
    virtual void loadRes(const char* const* names, int count);
    virtual void releaseRes(const char* const* names, int count);
    // Touch on, as a targeted delegate of priority 0 that swallows.
    void setLayerIsTouched();

protected:
    engine::Size winSize;
};
