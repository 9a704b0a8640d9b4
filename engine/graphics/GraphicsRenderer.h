#pragma once
// What the graphics nodes tell a renderer beyond the scene's per-node draw:
// stencil clipping, drawing into render textures and primitive shapes. The
// defaults do nothing; the recording back end keeps it all for tests and the
// GL back end draws it.
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Renderer.h"

namespace engine {

class Node;
class RenderTexture;
struct Image;

// A shape of a drawing node or a primitive call, in the drawing node's space.
struct DrawShape {
    enum class Kind { Polygon, Segment, Dot, SolidRect };
    Kind kind = Kind::Polygon;
    // Polygon: its corners; segment: from and to; dot: the centre; solid
    // rectangle: origin and opposite corner.
    std::vector<Point> points;
    Colour4F fill;
    // Polygon: border width; segment and dot: radius.
    float width = 0;
    Colour4F border;
};

class GraphicsRenderer : public Renderer {
public:
    // A clipping node draws its stencil between begin and content, then its
    // children until end. Clipping nodes nest.
    virtual void beginStencil(Node* clipper, float alphaThreshold, bool inverted) {
        (void)clipper, (void)alphaThreshold, (void)inverted;
    }
    virtual void beginStencilContent(Node* clipper) { (void)clipper; }
    virtual void endStencil(Node* clipper) { (void)clipper; }

    // Draws between begin and end go into the render texture, not the screen.
    virtual void beginRenderTarget(RenderTexture* target, bool clear, const Colour4F& clearColour) {
        (void)target, (void)clear, (void)clearColour;
    }
    virtual void endRenderTarget(RenderTexture* target) { (void)target; }
    // What has been drawn into the render texture, RGBA rows top to bottom;
    // false when this back end keeps no pixels.
    virtual bool readRenderTarget(RenderTexture* target, Image* out) {
        (void)target, (void)out;
        return false;
    }

    // A shape drawn by the node being drawn (from its draw step).
    virtual void drawShape(Node* node, const DrawShape& shape) { (void)node, (void)shape; }
};

// The director's renderer when it takes these calls, else null.
GraphicsRenderer* currentGraphicsRenderer();

} // namespace engine
