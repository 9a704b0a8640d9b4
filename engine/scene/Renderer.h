#pragma once
// The back end that receives each frame's visit in draw order. The default
// one draws and records nothing; a recording or pixel back end derives from it.
#include "engine/base/Geometry.h"

namespace engine {

class Node;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    // Each visible node, in draw order, with its draw transform (camera shifts included).
    virtual void drawNode(Node* node, const AffineTransform& transform) { (void)node, (void)transform; }
    virtual void endFrame() {}
    // A frame that was visited without being drawn.
    virtual void frameNotDrawn() {}
};

} // namespace engine
