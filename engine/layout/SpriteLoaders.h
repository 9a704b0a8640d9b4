#pragma once
// Loaders of the picture kinds: the sprite and the nine-slice sprite.
#include "engine/layout/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // A missing frame leaves the sprite as it is.
    void handleSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                           LayoutReader* reader) override;
    void handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                    LayoutReader* reader) override;
    void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                       LayoutReader* reader) override;
    void handleFlip(Node* node, Node* parent, const std::string& name, bool flipX, bool flipY,
                    LayoutReader* reader) override;
    void handleBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blend,
                         LayoutReader* reader) override;
};

class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void handleSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                           LayoutReader* reader) override;
    // "preferedSize", spelt as stored.
    void handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                    LayoutReader* reader) override;
    void handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                    LayoutReader* reader) override;
    void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                       LayoutReader* reader) override;
    // The four insets, one at a time, each cutting the picture again.
    void handleFloat(Node* node, Node* parent, const std::string& name, float value,
                     LayoutReader* reader) override;
};

} // namespace engine
