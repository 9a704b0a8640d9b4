/*
 * Sets a centred anchor that positioning ignores; init() takes the director's window size as
 * content size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    m_anchorPoint = Point(0.5f, 0.5f);
    m_ignoreAnchorPointForPosition = true;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
