/*
 * Creates plain and nine-slice sprites and applies their stored picture, tint, opacity and
 * geometry. Both loaders follow one pattern: a handler compares the property name, hands unknown
 * names to NodeLoader, and otherwise casts the node and calls a setter. A node of the wrong kind
 * drops the property without a second try in the base class. The nine-slice insets are the
 * exception to simple forwarding, since each one is merged with the cut the sprite already holds,
 * so the sprite itself carries the state between those calls.
 */
#include "engine/layout/SpriteLoaders.h"

#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"

namespace engine {

SpriteLoader* SpriteLoader::loader() {
    return makeNodeLoader<SpriteLoader>();
}

Node* SpriteLoader::createNode(Node*, LayoutReader*) {
    return Sprite::create();
}

void SpriteLoader::handleSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                     LayoutReader* reader) {
    // The plain sprite's frame is stored as "displayFrame" and the nine-slice sprite's as
    // "spriteFrame"; each loader passes the other's name on to the base.
    if (name != "displayFrame")
        return NodeLoader::handleSpriteFrame(node, parent, name, frame, reader);
    if (auto* sprite = layoutNodeAs<Sprite>(node, name))
        if (frame)
            sprite->setDisplayFrame(frame);
}

void SpriteLoader::handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                              LayoutReader* reader) {
    if (name != "opacity")
        return NodeLoader::handleByte(node, parent, name, value, reader);
    if (auto* sprite = layoutNodeAs<Sprite>(node, name))
        sprite->setOpacity(value);
}

void SpriteLoader::handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                                 LayoutReader* reader) {
    if (name != "color")
        return NodeLoader::handleColour3(node, parent, name, colour, reader);
    if (auto* sprite = layoutNodeAs<Sprite>(node, name))
        sprite->setColor(colour);
}

void SpriteLoader::handleFlip(Node* node, Node* parent, const std::string& name, bool flipX, bool flipY,
                              LayoutReader* reader) {
    if (name != "flip")
        return NodeLoader::handleFlip(node, parent, name, flipX, flipY, reader);
    if (auto* sprite = layoutNodeAs<Sprite>(node, name)) {
        // Both axes are written each time, so a stored false clears a flip set earlier.
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
    }
}

void SpriteLoader::handleBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blend,
                                   LayoutReader* reader) {
    if (name != "blendFunc")
        return NodeLoader::handleBlendFunc(node, parent, name, blend, reader);
    if (auto* sprite = layoutNodeAs<Sprite>(node, name))
        sprite->setBlendFunc(blend);
}

Scale9SpriteLoader* Scale9SpriteLoader::loader() {
    return makeNodeLoader<Scale9SpriteLoader>();
}

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*) {
    return Scale9Sprite::create();
}

void Scale9SpriteLoader::handleSpriteFrame(Node* node, Node* parent, const std::string& name,
                                           SpriteFrame* frame, LayoutReader* reader) {
    if (name != "spriteFrame")
        return NodeLoader::handleSpriteFrame(node, parent, name, frame, reader);
    // The frame goes in through an init call on a sprite that createNode already made. A null
    // frame skips it and leaves the sprite unchanged.
    if (auto* sprite = layoutNodeAs<Scale9Sprite>(node, name))
        if (frame)
            sprite->initWithSpriteFrame(frame);
}

void Scale9SpriteLoader::handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                    LayoutReader* reader) {
    if (name != "preferedSize")
        return NodeLoader::handleSize(node, parent, name, size, reader);
    if (auto* sprite = layoutNodeAs<Scale9Sprite>(node, name))
        sprite->setPreferredSize(size);
}

void Scale9SpriteLoader::handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                    LayoutReader* reader) {
    if (name != "opacity")
        return NodeLoader::handleByte(node, parent, name, value, reader);
    if (auto* sprite = layoutNodeAs<Scale9Sprite>(node, name))
        sprite->setOpacity(value);
}

void Scale9SpriteLoader::handleColour3(Node* node, Node* parent, const std::string& name,
                                       const Colour3B& colour, LayoutReader* reader) {
    if (name != "color")
        return NodeLoader::handleColour3(node, parent, name, colour, reader);
    if (auto* sprite = layoutNodeAs<Scale9Sprite>(node, name))
        sprite->setColor(colour);
}

// Turns one margin into a new cut rectangle: the current cut is unpacked into four margins, the
// named one is replaced, and the four are packed again. No margin is kept in the loader, so the
// insets may arrive in any order once the picture is set.
void Scale9SpriteLoader::handleFloat(Node* node, Node* parent, const std::string& name, float value,
                                     LayoutReader* reader) {
    // The enumerators double as indices into insets below, so Left to Bottom must stay 0 to 3 and
    // None must stay outside that range.
    enum { Left, Top, Right, Bottom, None } side = None;
    if (name == "insetLeft")
        side = Left;
    else if (name == "insetTop")
        side = Top;
    else if (name == "insetRight")
        side = Right;
    else if (name == "insetBottom")
        side = Bottom;
    if (side == None)
        return NodeLoader::handleFloat(node, parent, name, value, reader);
    auto* sprite = layoutNodeAs<Scale9Sprite>(node, name);
    if (!sprite)
        return;
    // The sprite keeps its cut as one rectangle (origin at the picture's
    // top-left); the file gives the four margins one by one. All four at zero
    // is the zero rectangle, which cuts the picture in thirds.
    const Size whole = sprite->getOriginalSize();
    // Margins are measured against the picture's original size, not the preferred size, so the
    // picture should be in place before its insets are applied.
    const Rect cut = sprite->getCapInsets();
    float insets[4] = {0, 0, 0, 0};
    // The zero rectangle stands for no margins and must not be unpacked: on a 30 by 20 picture it
    // would read as right 30 and bottom 20. In that case the four zeros above are kept.
    if (cut != Rect()) {
        insets[Left] = cut.origin.x;
        insets[Top] = cut.origin.y;
        insets[Right] = whole.width - cut.origin.x - cut.size.width;
        insets[Bottom] = whole.height - cut.origin.y - cut.size.height;
    }
    // On a 30 by 20 picture without a cut, insetLeft 5 gives the rectangle (5, 0, 25, 20). A
    // following insetRight 5 unpacks that to left 5 and right 30 - 5 - 25 = 0, sets right to 5 and
    // stores (5, 0, 20, 20).
    insets[side] = value;
    // With all margins at zero the general formula would give the whole picture as the centre, (0,
    // 0, 30, 20) in the example, rather than the zero rectangle, so this case is chosen first.
    if (insets[Left] == 0 && insets[Top] == 0 && insets[Right] == 0 && insets[Bottom] == 0)
        sprite->setCapInsets(Rect());
    else
        sprite->setCapInsets(Rect(insets[Left], insets[Top], whole.width - insets[Left] - insets[Right],
                                  whole.height - insets[Top] - insets[Bottom]));
}

} // namespace engine
