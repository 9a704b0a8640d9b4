/*
 * Narrows the director's renderer by a checked cast, giving null on a mismatch.
 */
#include "engine/graphics/GraphicsRenderer.h"

#include "engine/scene/Director.h"

namespace engine {

GraphicsRenderer* currentGraphicsRenderer() {
    return dynamic_cast<GraphicsRenderer*>(Director::getInstance()->getRenderer());
}

} // namespace engine
