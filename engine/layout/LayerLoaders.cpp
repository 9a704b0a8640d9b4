/*
 * Applies stored properties to plain, coloured and gradient layers. A handler matches the property
 * name, casts the node and calls the setter, and hands names it does not know to its parent class.
 * The colour and gradient loaders both derive from LayerLoader, so the touch and accelerometer
 * switches work for them without further code. The gradient loader is not built on the colour
 * loader: its start and end values have names of their own, and a plain "color" or "opacity" on a
 * gradient ends up in NodeLoader.
 */
#include "engine/layout/LayerLoaders.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::loader() {
    return makeNodeLoader<LayerLoader>();
}

Node* LayerLoader::createNode(Node*, LayoutReader*) {
    return Layer::create();
}

void LayerLoader::handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                              LayoutReader* reader) {
    // Both spellings lead to the same setter, so if a layout holds "touchEnabled" and
    // "isTouchEnabled", the later call wins.
    if (name == "touchEnabled" || name == "isTouchEnabled") {
        if (Layer* layer = layoutNodeAs<Layer>(node, name))
            layer->setTouchEnabled(value);
    } else if (name == "accelerometerEnabled" || name == "isAccelerometerEnabled") {
        if (Layer* layer = layoutNodeAs<Layer>(node, name))
            layer->setAccelerometerEnabled(value);
    } else if (name == "mouseEnabled" || name == "isMouseEnabled" || name == "keyboardEnabled" ||
               name == "isKeyboardEnabled") {
        // Desktop-only switches: nothing to do on a phone.
    } else {
        // The mouse and keyboard names stop at the empty branch above; without it they would be
        // passed on to NodeLoader.
        NodeLoader::handleCheck(node, parent, name, value, reader);
    }
}

ColourLayerLoader* ColourLayerLoader::loader() {
    return makeNodeLoader<ColourLayerLoader>();
}

Node* ColourLayerLoader::createNode(Node*, LayoutReader*) {
    return ColourLayer::create();
}

void ColourLayerLoader::handleColour3(Node* node, Node* parent, const std::string& name,
                                      const Colour3B& colour, LayoutReader* reader) {
    // LayerLoader has no colour handler of its own, so this call resolves to the NodeLoader one;
    // naming LayerLoader keeps the chain right if it gains one.
    if (name != "color")
        return LayerLoader::handleColour3(node, parent, name, colour, reader);
    if (auto* layer = layoutNodeAs<ColourLayer>(node, name))
        layer->setColor(colour);
}

void ColourLayerLoader::handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                   LayoutReader* reader) {
    if (name != "opacity")
        return LayerLoader::handleByte(node, parent, name, value, reader);
    if (auto* layer = layoutNodeAs<ColourLayer>(node, name))
        layer->setOpacity(value);
}

void ColourLayerLoader::handleBlendFunc(Node* node, Node* parent, const std::string& name,
                                        const BlendFunc& blend, LayoutReader* reader) {
    if (name != "blendFunc")
        return LayerLoader::handleBlendFunc(node, parent, name, blend, reader);
    if (auto* layer = layoutNodeAs<ColourLayer>(node, name))
        layer->setBlendFunc(blend);
}

GradientLayerLoader* GradientLayerLoader::loader() {
    return makeNodeLoader<GradientLayerLoader>();
}

Node* GradientLayerLoader::createNode(Node*, LayoutReader*) {
    return GradientLayer::create();
}

void GradientLayerLoader::handleColour3(Node* node, Node* parent, const std::string& name,
                                        const Colour3B& colour, LayoutReader* reader) {
    if (name != "startColor" && name != "endColor")
        return LayerLoader::handleColour3(node, parent, name, colour, reader);
    if (auto* layer = layoutNodeAs<GradientLayer>(node, name)) {
        // The names were narrowed to two above, so anything but "startColor" is "endColor".
        if (name == "startColor")
            layer->setStartColor(colour);
        else
            layer->setEndColor(colour);
    }
}

// One call sets one end, so a layout has to store both names to change both ends.
void GradientLayerLoader::handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                     LayoutReader* reader) {
    if (name != "startOpacity" && name != "endOpacity")
        return LayerLoader::handleByte(node, parent, name, value, reader);
    if (auto* layer = layoutNodeAs<GradientLayer>(node, name)) {
        if (name == "startOpacity")
            layer->setStartOpacity(value);
        else
            layer->setEndOpacity(value);
    }
}

void GradientLayerLoader::handleBlendFunc(Node* node, Node* parent, const std::string& name,
                                          const BlendFunc& blend, LayoutReader* reader) {
    if (name != "blendFunc")
        return LayerLoader::handleBlendFunc(node, parent, name, blend, reader);
    if (auto* layer = layoutNodeAs<GradientLayer>(node, name))
        layer->setBlendFunc(blend);
}

// The vector is handed over as stored, without normalising it or scaling it by the resolution.
void GradientLayerLoader::handlePoint(Node* node, Node* parent, const std::string& name, const Point& point,
                                      LayoutReader* reader) {
    if (name != "vector")
        return LayerLoader::handlePoint(node, parent, name, point, reader);
    if (auto* layer = layoutNodeAs<GradientLayer>(node, name))
        layer->setVector(point);
}

} // namespace engine
