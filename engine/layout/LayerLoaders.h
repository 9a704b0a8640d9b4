#pragma once
// Loaders of the layer kinds: the plain layer, the colour layer and the gradient layer.
#include "engine/layout/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // The touch and accelerometer switches, under both of their stored
    // spellings; the desktop mouse and keyboard switches are accepted and have
    // no effect here.
    void handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                     LayoutReader* reader) override;
};

class ColourLayerLoader : public LayerLoader {
public:
    static ColourLayerLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                       LayoutReader* reader) override;
    void handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                    LayoutReader* reader) override;
    void handleBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blend,
                         LayoutReader* reader) override;
};

class GradientLayerLoader : public LayerLoader {
public:
    static GradientLayerLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                       LayoutReader* reader) override;
    void handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                    LayoutReader* reader) override;
    void handleBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blend,
                         LayoutReader* reader) override;
    void handlePoint(Node* node, Node* parent, const std::string& name, const Point& point,
                     LayoutReader* reader) override;
};

} // namespace engine
