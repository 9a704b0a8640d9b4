/*
 * Makes plain nodes and turns stored properties into calls on them. applyProperty picks one
 * virtual handler by the stored type and converts the raw slots of the value on the way. Derived
 * loaders override the handlers whose names they know and pass the rest down to the versions here,
 * which set the generic node properties. A name that matches nothing ends in unhandled(), which
 * logs and returns, so it does not stop the read.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/base/Log.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/layout/LayoutGeometry.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The last path component.
std::string baseName(const std::string& path) {
    // "a/b/walk" gives "walk", and a path without a slash comes back whole. A trailing slash gives
    // an empty string, which the animation case treats as no animation.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Static, so it cannot be overridden: a derived kind that does not declare its own loader() would
// hand out a plain NodeLoader.
NodeLoader* NodeLoader::loader() {
    return makeNodeLoader<NodeLoader>();
}

// The public way in; derived kinds normally override the protected createNode instead.
Node* NodeLoader::loadNode(Node* parent, LayoutReader* reader) {
    return createNode(parent, reader);
}

Node* NodeLoader::createNode(Node* parent, LayoutReader* reader) {
    (void)parent, (void)reader;
    return Node::create();
}

// The stored type decides which slots of the value are read, so each case must use the slots that
// its type fills.
void NodeLoader::applyProperty(Node* node, Node* parent, const LayoutProperty& p, LayoutReader* reader) {
    using T = LayoutPropertyType;
    const LayoutValue& v = p.value;
    const std::string& name = p.name;
    const float scale = LayoutReader::getResolutionScale();
    // Taken anew for each property, from the parent's size at that moment. A parent's content size
    // must therefore be set before its children's relative positions and sizes are converted. A
    // node without a parent is measured against the reader's root container.
    const Size container = parent ? parent->getContentSize() : reader->getRootContainerSize();
    switch (p.type) {
    case T::Position: {
        const Point position =
            layoutAbsolutePosition(Point(v.floats[0], v.floats[1]), v.uints[0], container, scale);
        // Set here so that an override of handlePosition that does not call its base still leaves
        // the node placed. The handler then runs for this name too and may move the node again.
        if (name == "position")
            node->setPosition(position);
        handlePosition(node, parent, name, position, reader);
        break;
    }
    case T::Size:
        handleSize(node, parent, name,
                   layoutAbsoluteSize(Size(v.floats[0], v.floats[1]), v.uints[0], container, scale), reader);
        break;
    // Passed on as stored, without the container or the resolution scale; the same goes for
    // PointLock.
    case T::Point:
        handlePoint(node, parent, name, Point(v.floats[0], v.floats[1]), reader);
        break;
    case T::PointLock:
        handlePointLock(node, parent, name, Point(v.floats[0], v.floats[1]), reader);
        break;
    // One scale type in uints[0] governs both axes.
    case T::ScaleLock:
        handleScaleLock(node, parent, name, layoutScaledValue(v.floats[0], v.uints[0], scale),
                        layoutScaledValue(v.floats[1], v.uints[0], scale), reader);
        break;
    case T::Degrees:
        handleDegrees(node, parent, name, v.floats[0], reader);
        break;
    case T::Integer:
        handleInteger(node, parent, name, v.integer, reader);
        break;
    case T::IntegerLabeled:
        handleIntegerLabeled(node, parent, name, v.integer, reader);
        break;
    case T::Float:
        handleFloat(node, parent, name, v.floats[0], reader);
        break;
    case T::FloatVar:
        handleFloatVar(node, parent, name, v.floats[0], v.floats[1], reader);
        break;
    case T::FloatScale:
        handleFloatScale(node, parent, name, layoutScaledValue(v.floats[0], v.uints[0], scale), reader);
        break;
    case T::FloatXY:
        handleFloatXY(node, parent, name, v.floats[0], v.floats[1], reader);
        break;
    case T::Check:
        handleCheck(node, parent, name, v.checks[0], reader);
        break;
    case T::SpriteFrame:
        handleSpriteFrame(node, parent, name, reader->spriteFrameFor(v.strings[0], v.strings[1]), reader);
        break;
    case T::Texture:
        handleTexture(node, parent, name, reader->textureFor(v.strings[0]), reader);
        break;
    // Only strings[1] takes part in the lookup. An empty name skips the cache, and the handler
    // still runs, with null.
    case T::Animation: {
        // Animations are looked up by name; both parts count by their last component.
        const std::string animation = baseName(v.strings[1]);
        handleAnimation(
            node, parent, name,
            animation.empty() ? nullptr : AnimationCache::getInstance()->animationByName(animation), reader);
        break;
    }
    case T::Byte:
        handleByte(node, parent, name, v.bytes[0], reader);
        break;
    case T::Colour3:
        handleColour3(node, parent, name, Colour3B(v.bytes[0], v.bytes[1], v.bytes[2]), reader);
        break;
    // The first four floats are the colour and the last four its variance.
    case T::Colour4FVar:
        handleColour4FVar(node, parent, name, Colour4F(v.floats[0], v.floats[1], v.floats[2], v.floats[3]),
                          Colour4F(v.floats[4], v.floats[5], v.floats[6], v.floats[7]), reader);
        break;
    case T::Flip:
        handleFlip(node, parent, name, v.checks[0], v.checks[1], reader);
        break;
    case T::BlendFunc: {
        BlendFunc blend;
        blend.src = v.uints[0];
        blend.dst = v.uints[1];
        handleBlendFunc(node, parent, name, blend, reader);
        break;
    }
    // The path is resolved through the reader, unlike the font name of FontTTF below, which goes
    // on as stored.
    case T::FntFile:
        handleFntFile(node, parent, name, reader->resourcePath(v.strings[0]), reader);
        break;
    case T::Text:
        handleText(node, parent, name, v.strings[0], reader);
        break;
    case T::FontTTF:
        handleFontTTF(node, parent, name, v.strings[0], reader);
        break;
    case T::String:
        handleString(node, parent, name, v.strings[0], reader);
        break;
    case T::Block: {
        MenuBlock block;
        // When the selector does not resolve, the handler is not called, so the item keeps the
        // target it had.
        if (reader->resolveMenuBlock(v.strings[0], v.uints[0], &block))
            handleBlock(node, parent, name, block, reader);
        break;
    }
    case T::BlockControl: {
        ControlBlock block;
        if (reader->resolveControlBlock(v.strings[0], v.uints[0], v.uints[1], &block))
            handleBlockControl(node, parent, name, block, reader);
        break;
    }
    case T::NestedFile: {
        // The nested file is read before a handler has looked at the property name, and with the
        // parent of this node rather than the node itself.
        Node* root = reader->readNestedFile(v.strings[0], parent);
        // The failure flag is tested instead of the root, because an empty path also gives null
        // and must still reach the handler.
        if (!reader->hasFailed())
            handleNestedFile(node, parent, name, root, reader);
        break;
    }
    }
}

// The kind is only wording for the log. Some types share it, such as Point and PointLock, so the
// message alone does not tell them apart.
void NodeLoader::unhandled(Node* node, const std::string& name, const char* kind) const {
    (void)node;
    logAt(LogLevel::Warning, "layout: %s property '%s' is not known here; skipped", kind, name.c_str());
}

void NodeLoader::handlePosition(Node* node, Node*, const std::string& name, const Point&, LayoutReader*) {
    // "position" itself is already set by applyProperty.
    if (name != "position")
        unhandled(node, name, "position");
}

// The size arrives already converted to absolute units by applyProperty.
void NodeLoader::handleSize(Node* node, Node*, const std::string& name, const Size& size, LayoutReader*) {
    if (name == "contentSize")
        node->setContentSize(size);
    else
        unhandled(node, name, "size");
}

void NodeLoader::handlePoint(Node* node, Node*, const std::string& name, const Point& point, LayoutReader*) {
    if (name == "anchorPoint")
        node->setAnchorPoint(point);
    else
        unhandled(node, name, "point");
}

// The plain node has no property of this type, so each name that gets here is logged. The other
// handlers that only call unhandled() work the same way, as the end of the chain for derived
// kinds.
void NodeLoader::handlePointLock(Node* node, Node*, const std::string& name, const Point&, LayoutReader*) {
    unhandled(node, name, "point");
}

void NodeLoader::handleScaleLock(Node* node, Node*, const std::string& name, float x, float y,
                                 LayoutReader*) {
    if (name == "scale") {
        // Both factors already include the scale type, so they must not be scaled again here.
        node->setScaleX(x);
        node->setScaleY(y);
    } else {
        unhandled(node, name, "scale");
    }
}

void NodeLoader::handleDegrees(Node* node, Node*, const std::string& name, float degrees, LayoutReader*) {
    if (name == "rotation")
        node->setRotation(degrees);
    else if (name == "rotationX")
        node->setRotationX(degrees);
    else if (name == "rotationY")
        node->setRotationY(degrees);
    else
        unhandled(node, name, "degrees");
}

void NodeLoader::handleInteger(Node* node, Node*, const std::string& name, int value, LayoutReader*) {
    if (name == "tag")
        node->setTag(value);
    else
        unhandled(node, name, "integer");
}

// A name is known only together with its type: "tag" stored as a labelled integer is logged and
// skipped, though it carries the same integer slot as a plain one.
void NodeLoader::handleIntegerLabeled(Node* node, Node*, const std::string& name, int, LayoutReader*) {
    unhandled(node, name, "labelled integer");
}

void NodeLoader::handleFloat(Node* node, Node*, const std::string& name, float, LayoutReader*) {
    unhandled(node, name, "float");
}

void NodeLoader::handleFloatVar(Node* node, Node*, const std::string& name, float, float, LayoutReader*) {
    unhandled(node, name, "float pair");
}

void NodeLoader::handleFloatScale(Node* node, Node*, const std::string& name, float, LayoutReader*) {
    unhandled(node, name, "scaled float");
}

// "skew" sets both axes from one property. The same name stored as FloatVar would go to
// handleFloatVar and be skipped.
void NodeLoader::handleFloatXY(Node* node, Node*, const std::string& name, float x, float y, LayoutReader*) {
    if (name == "skew") {
        node->setSkewX(x);
        node->setSkewY(y);
    } else {
        unhandled(node, name, "float pair");
    }
}

// Reached for menu items as well, since MenuItemLoader takes only "isEnabled" itself.
void NodeLoader::handleCheck(Node* node, Node*, const std::string& name, bool value, LayoutReader*) {
    if (name == "visible")
        node->setVisible(value);
    else if (name == "ignoreAnchorPointForPosition")
        node->ignoreAnchorPointForPosition(value);
    else
        unhandled(node, name, "check");
}

// Unknown frame names of MenuItemImageLoader end here too, as MenuItemLoader does not override
// this handler.
void NodeLoader::handleSpriteFrame(Node* node, Node*, const std::string& name, SpriteFrame*, LayoutReader*) {
    unhandled(node, name, "sprite frame");
}

void NodeLoader::handleTexture(Node* node, Node*, const std::string& name, Texture2D*, LayoutReader*) {
    unhandled(node, name, "texture");
}

void NodeLoader::handleAnimation(Node* node, Node*, const std::string& name, Animation*, LayoutReader*) {
    unhandled(node, name, "animation");
}

void NodeLoader::handleByte(Node* node, Node*, const std::string& name, uint8_t, LayoutReader*) {
    unhandled(node, name, "byte");
}

void NodeLoader::handleColour3(Node* node, Node*, const std::string& name, const Colour3B&, LayoutReader*) {
    unhandled(node, name, "colour");
}

void NodeLoader::handleColour4FVar(Node* node, Node*, const std::string& name, const Colour4F&,
                                   const Colour4F&, LayoutReader*) {
    unhandled(node, name, "colour pair");
}

void NodeLoader::handleFlip(Node* node, Node*, const std::string& name, bool, bool, LayoutReader*) {
    unhandled(node, name, "flip");
}

// The blend function is a local of applyProperty, so an override that needs it later must copy it.
void NodeLoader::handleBlendFunc(Node* node, Node*, const std::string& name, const BlendFunc&,
                                 LayoutReader*) {
    unhandled(node, name, "blend function");
}

void NodeLoader::handleFntFile(Node* node, Node*, const std::string& name, const std::string&,
                               LayoutReader*) {
    unhandled(node, name, "font file");
}

void NodeLoader::handleText(Node* node, Node*, const std::string& name, const std::string&, LayoutReader*) {
    unhandled(node, name, "text");
}

void NodeLoader::handleFontTTF(Node* node, Node*, const std::string& name, const std::string&,
                               LayoutReader*) {
    unhandled(node, name, "font name");
}

void NodeLoader::handleString(Node* node, Node*, const std::string& name, const std::string&, LayoutReader*) {
    unhandled(node, name, "string");
}

// The block is a local of applyProperty as well; an override should take out the target and
// selector during the call.
void NodeLoader::handleBlock(Node* node, Node*, const std::string& name, const MenuBlock&, LayoutReader*) {
    unhandled(node, name, "block");
}

void NodeLoader::handleBlockControl(Node* node, Node*, const std::string& name, const ControlBlock&,
                                    LayoutReader*) {
    unhandled(node, name, "control block");
}

// By now the nested tree has been read, so an unknown name here discards finished work. Nothing in
// this handler keeps hold of the root.
void NodeLoader::handleNestedFile(Node* node, Node*, const std::string& name, Node*, LayoutReader*) {
    unhandled(node, name, "nested file");
}

} // namespace engine
