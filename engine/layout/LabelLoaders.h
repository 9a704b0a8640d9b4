/*
 * Declares the two label loaders, which create a label and override the NodeLoader handlers for
 * the property kinds a label uses; a kind without an override here falls to NodeLoader directly.
 */
#pragma once
// Loaders of the text kinds: the TrueType label and the bitmap-font label.
#include "engine/layout/NodeLoader.h"

namespace engine {

// Each property handler takes one name, apart from handleIntegerLabeled with two, and passes other
// names to NodeLoader.
class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // Takes "fontName"; the size comes separately, through handleFloatScale as "fontSize".
    void handleFontTTF(Node* node, Node* parent, const std::string& name, const std::string& font,
                       LayoutReader* reader) override;
    void handleFloatScale(Node* node, Node* parent, const std::string& name, float value,
                          LayoutReader* reader) override;
    void handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                    LayoutReader* reader) override;
    void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                       LayoutReader* reader) override;
    void handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                    LayoutReader* reader) override;
    // Takes "horizontalAlignment" and "verticalAlignment"; a value outside 0 to 2 is reported and
    // not applied.
    void handleIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                              LayoutReader* reader) override;
    void handleText(Node* node, Node* parent, const std::string& name, const std::string& text,
                    LayoutReader* reader) override;
};

// Derives from NodeLoader rather than LabelTTFLoader, so "fontName", "fontSize", "dimensions" and
// the alignments are not handled for a bitmap-font label.
class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void handleFntFile(Node* node, Node* parent, const std::string& name, const std::string& path,
                       LayoutReader* reader) override;
    void handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                    LayoutReader* reader) override;
    void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                       LayoutReader* reader) override;
    // Takes "blendFunc", which has no counterpart in LabelTTFLoader.
    void handleBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blend,
                         LayoutReader* reader) override;
    void handleText(Node* node, Node* parent, const std::string& name, const std::string& text,
                    LayoutReader* reader) override;
};

} // namespace engine
