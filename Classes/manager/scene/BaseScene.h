#pragma once
// The base of the game, login and logo scenes. It is a layer; each subclass's
// static scene function wraps it in a new engine scene.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Node;
class NodeLoader;
class Scene;
} // namespace engine

// Set to 0 by BaseScene::sendData.
extern int temData;

class BaseScene : public engine::Layer {
public:
    // The layer's initialisation, the window size, touch and keys on.
    bool init() override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    virtual void toScene(engine::Scene* scene);
    // Logs each name and adds its frames to the shared frame cache.
    virtual void loadRes(const char* const* names, int count);
    virtual void releaseRes(const char* const* names, int count);

    // Reads a layout over a fresh loader library holding only `loader` under
    // the class name, outside the layout registry and its low-definition path
    // rule, with this scene as owner. The root, or null.
    engine::Node* createCocosBuilder(const std::string& path, const std::string& className,
                                     engine::NodeLoader* loader);
    // The text is not used.
    void sendData(const std::string& text);
    void setToast(const std::string& text) { (void)text; }

    bool isResLoaded() const { return resLoaded; }

protected:
    bool resLoaded = false;
    engine::Size winSize;
};
