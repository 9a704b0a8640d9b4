/*
 * Feeds stored text properties into TrueType and bitmap-font labels. A loader creates the label,
 * and its handlers then match a property's name and call the label's setter; an unknown name goes
 * on to NodeLoader. The two loaders share no label base class, so the handling of "string",
 * "color" and "opacity" appears in both, and a change to one has to be repeated in the other. The
 * handlers keep no state of their own between calls.
 */
#include "engine/layout/LabelLoaders.h"

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"

namespace engine {

LabelTTFLoader* LabelTTFLoader::loader() {
    return makeNodeLoader<LabelTTFLoader>();
}

Node* LabelTTFLoader::createNode(Node*, LayoutReader*) {
    return LabelTTF::create();
}

// The font name is passed on as stored; nothing here checks that such a font exists.
void LabelTTFLoader::handleFontTTF(Node* node, Node* parent, const std::string& name, const std::string& font,
                                   LayoutReader* reader) {
    if (name != "fontName")
        return NodeLoader::handleFontTTF(node, parent, name, font, reader);
    // A null from the cast drops the value: the name was recognised, so NodeLoader is not asked.
    if (auto* label = layoutNodeAs<LabelTTF>(node, name))
        label->setFontName(font);
}

// The size reaches the label exactly as received, with no scaling or range check here.
void LabelTTFLoader::handleFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                      LayoutReader* reader) {
    if (name != "fontSize")
        return NodeLoader::handleFloatScale(node, parent, name, value, reader);
    if (auto* label = layoutNodeAs<LabelTTF>(node, name))
        label->setFontSize(value);
}

void LabelTTFLoader::handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                LayoutReader* reader) {
    if (name != "opacity")
        return NodeLoader::handleByte(node, parent, name, value, reader);
    if (auto* label = layoutNodeAs<LabelTTF>(node, name))
        label->setOpacity(value);
}

void LabelTTFLoader::handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                                   LayoutReader* reader) {
    if (name != "color")
        return NodeLoader::handleColour3(node, parent, name, colour, reader);
    if (auto* label = layoutNodeAs<LabelTTF>(node, name))
        label->setColor(colour);
}

void LabelTTFLoader::handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                LayoutReader* reader) {
    if (name != "dimensions")
        return NodeLoader::handleSize(node, parent, name, size, reader);
    if (auto* label = layoutNodeAs<LabelTTF>(node, name))
        label->setDimensions(size);
}

// Both alignments arrive as plain integers and are cast to the label's enums, so the enum values
// have to keep matching the stored 0, 1 and 2. A stored 2 passes the range test and becomes the
// enumerator with that value; a 3 goes to unhandled and leaves the label as it was.
void LabelTTFLoader::handleIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                          LayoutReader* reader) {
    if (name != "horizontalAlignment" && name != "verticalAlignment")
        return NodeLoader::handleIntegerLabeled(node, parent, name, value, reader);
    // The node is checked before the value, so a node of the wrong kind does not also get an
    // alignment report.
    auto* label = layoutNodeAs<LabelTTF>(node, name);
    if (!label)
        return;
    // 0, 1, 2 in both directions; anything else is not an alignment.
    if (value < 0 || value > 2) {
        unhandled(node, name, "alignment");
        return;
    }
    // Two names get this far, so the else branch is the vertical one.
    if (name == "horizontalAlignment")
        label->setHorizontalAlignment(static_cast<TextHAlignment>(value));
    else
        label->setVerticalAlignment(static_cast<TextVAlignment>(value));
}

// The label's text comes in through handleText; a property that arrives through handleString is
// left to NodeLoader, even if it is named "string".
void LabelTTFLoader::handleText(Node* node, Node* parent, const std::string& name, const std::string& text,
                                LayoutReader* reader) {
    if (name != "string")
        return NodeLoader::handleText(node, parent, name, text, reader);
    if (auto* label = layoutNodeAs<LabelTTF>(node, name))
        label->setString(text);
}

LabelBMFontLoader* LabelBMFontLoader::loader() {
    return makeNodeLoader<LabelBMFontLoader>();
}

Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) {
    return LabelBMFont::create();
}

// The path is handed to the label unchanged, and loading the font is left to the label.
void LabelBMFontLoader::handleFntFile(Node* node, Node* parent, const std::string& name,
                                      const std::string& path, LayoutReader* reader) {
    if (name != "fntFile")
        return NodeLoader::handleFntFile(node, parent, name, path, reader);
    if (auto* label = layoutNodeAs<LabelBMFont>(node, name))
        label->setFntFile(path);
}

void LabelBMFontLoader::handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                   LayoutReader* reader) {
    if (name != "opacity")
        return NodeLoader::handleByte(node, parent, name, value, reader);
    if (auto* label = layoutNodeAs<LabelBMFont>(node, name))
        label->setOpacity(value);
}

void LabelBMFontLoader::handleColour3(Node* node, Node* parent, const std::string& name,
                                      const Colour3B& colour, LayoutReader* reader) {
    if (name != "color")
        return NodeLoader::handleColour3(node, parent, name, colour, reader);
    if (auto* label = layoutNodeAs<LabelBMFont>(node, name))
        label->setColor(colour);
}

// Blending is handled for the bitmap-font label but not for the TrueType one, whose "blendFunc"
// goes to NodeLoader.
void LabelBMFontLoader::handleBlendFunc(Node* node, Node* parent, const std::string& name,
                                        const BlendFunc& blend, LayoutReader* reader) {
    if (name != "blendFunc")
        return NodeLoader::handleBlendFunc(node, parent, name, blend, reader);
    if (auto* label = layoutNodeAs<LabelBMFont>(node, name))
        label->setBlendFunc(blend);
}

void LabelBMFontLoader::handleText(Node* node, Node* parent, const std::string& name, const std::string& text,
                                   LayoutReader* reader) {
    if (name != "string")
        return NodeLoader::handleText(node, parent, name, text, reader);
    if (auto* label = layoutNodeAs<LabelBMFont>(node, name))
        label->setString(text);
}

} // namespace engine
