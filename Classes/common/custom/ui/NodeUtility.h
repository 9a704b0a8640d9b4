#pragma once
// Text and node effects drawn once rather than every frame.
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

namespace engine {
class LabelTTF;
class LabelTTFEx;
class Node;
class RenderTexture;
} // namespace engine

namespace NodeUtility {

// The label's outline of `size` points in `colour`, drawn into a new render
// texture of the text texture's size plus `size` on every side, and placed
// in the label's parent's space so that the outline sits around the text
// once the caller adds it there. The label's position, colour, blend
// function and visibility are left as they were. Null for a size that
// leaves no texture.
engine::RenderTexture* createStroke(engine::LabelTTFEx* label, float size, const engine::Colour3B& colour);

// Tints the node to the colour at once, holds it 0.083 s, back to white for
// 0.083 s, three times in a row.
void flashing(engine::Node* node, const engine::Colour3B& colour);

// The shared step of the outlines: stamps the label 24 times around a circle
// of `size` points into a new render texture with `size` points of margin;
// `anchorOffset` receives how far the label's anchor lies from the
// texture's centre. The label's state is restored before it returns.
engine::RenderTexture* drawOutline(engine::LabelTTF* label, float size, const engine::Colour3B& colour,
                                   engine::Point* anchorOffset);

} // namespace NodeUtility
