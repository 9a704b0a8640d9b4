#pragma once
// A node loader makes the node of one layout class and applies its stored
// properties, one virtual handler per property type. The reader converts each
// stored value first (positions and sizes against the parent, scaled values,
// sprite frames, textures, resolved selectors, nested files) and hands it to
// the handler of its type. Each kind of loader handles the names of its node
// kind and passes everything else to the kind it derives from; the plain
// node loader takes the generic node properties and logs a name nobody
// knows, which is then skipped.
//
// A loader is stateless and shared by every read of its class name, so one
// object serves any number of nodes. The game derives its loaders from these
// kinds and overrides createNode, and sometimes single handlers.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Colour.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Animation;
class LayoutReader;
class SpriteFrame;
class Texture2D;

// A menu-item handler resolved for a block property.
struct MenuBlock {
    Ref* target = nullptr;
    SelMenuHandler selector = nullptr;
};

// A control handler resolved for a control block property, with the events it is for.
struct ControlBlock {
    Ref* target = nullptr;
    SelControlHandler selector = nullptr;
    ControlEvent events = 0;
};

class NodeLoader : public Ref {
public:
    // A plain node loader, autoreleased.
    static NodeLoader* loader();

    // Makes the node for a record; null ends the read with a failure.
    virtual Node* loadNode(Node* parent, LayoutReader* reader);
    // Converts one stored property and calls the handler of its type. The
    // property named "position" is set on the node here, before its handler
    // runs, whatever the handler does.
    void applyProperty(Node* node, Node* parent, const LayoutProperty& property, LayoutReader* reader);

protected:
    virtual Node* createNode(Node* parent, LayoutReader* reader);

    virtual void handlePosition(Node* node, Node* parent, const std::string& name, const Point& position,
                                LayoutReader* reader);
    virtual void handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                            LayoutReader* reader);
    virtual void handlePoint(Node* node, Node* parent, const std::string& name, const Point& point,
                             LayoutReader* reader);
    virtual void handlePointLock(Node* node, Node* parent, const std::string& name, const Point& point,
                                 LayoutReader* reader);
    virtual void handleScaleLock(Node* node, Node* parent, const std::string& name, float scaleX,
                                 float scaleY, LayoutReader* reader);
    virtual void handleDegrees(Node* node, Node* parent, const std::string& name, float degrees,
                               LayoutReader* reader);
    virtual void handleInteger(Node* node, Node* parent, const std::string& name, int value,
                               LayoutReader* reader);
    virtual void handleIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                      LayoutReader* reader);
    virtual void handleFloat(Node* node, Node* parent, const std::string& name, float value,
                             LayoutReader* reader);
    virtual void handleFloatVar(Node* node, Node* parent, const std::string& name, float value,
                                float variance, LayoutReader* reader);
    // The value with its scale type applied.
    virtual void handleFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                  LayoutReader* reader);
    virtual void handleFloatXY(Node* node, Node* parent, const std::string& name, float x, float y,
                               LayoutReader* reader);
    virtual void handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                             LayoutReader* reader);
    // The frame may be null (an empty or missing frame).
    virtual void handleSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                   LayoutReader* reader);
    // May be null.
    virtual void handleTexture(Node* node, Node* parent, const std::string& name, Texture2D* texture,
                               LayoutReader* reader);
    // May be null.
    virtual void handleAnimation(Node* node, Node* parent, const std::string& name, Animation* animation,
                                 LayoutReader* reader);
    virtual void handleByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                            LayoutReader* reader);
    virtual void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                               LayoutReader* reader);
    virtual void handleColour4FVar(Node* node, Node* parent, const std::string& name, const Colour4F& colour,
                                   const Colour4F& variance, LayoutReader* reader);
    virtual void handleFlip(Node* node, Node* parent, const std::string& name, bool flipX, bool flipY,
                            LayoutReader* reader);
    virtual void handleBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blend,
                                 LayoutReader* reader);
    // The path with the reader's root path in front.
    virtual void handleFntFile(Node* node, Node* parent, const std::string& name, const std::string& path,
                               LayoutReader* reader);
    virtual void handleText(Node* node, Node* parent, const std::string& name, const std::string& text,
                            LayoutReader* reader);
    virtual void handleFontTTF(Node* node, Node* parent, const std::string& name, const std::string& font,
                               LayoutReader* reader);
    virtual void handleString(Node* node, Node* parent, const std::string& name, const std::string& text,
                              LayoutReader* reader);
    // Only called for a selector that resolved to a handler.
    virtual void handleBlock(Node* node, Node* parent, const std::string& name, const MenuBlock& block,
                             LayoutReader* reader);
    virtual void handleBlockControl(Node* node, Node* parent, const std::string& name,
                                    const ControlBlock& block, LayoutReader* reader);
    // The root of the nested file, already read; null for an empty path.
    virtual void handleNestedFile(Node* node, Node* parent, const std::string& name, Node* fileRoot,
                                  LayoutReader* reader);

    // Logs that this kind does not know the property; it is skipped.
    void unhandled(Node* node, const std::string& name, const char* kind) const;
};

// Allocates, autoreleases and returns a loader of the given class.
template <class T, class... Args> T* makeNodeLoader(Args&&... args) {
    return createRefWith<T>(noInit, std::forward<Args>(args)...);
}

// The node a handler receives, as the class a kind works on; null (logged) when
// a loader made a node of another class.
template <class T> T* layoutNodeAs(Node* node, const std::string& name) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed && node)
        logAt(LogLevel::Warning, "layout: property '%s' is for another kind of node", name.c_str());
    return typed;
}

} // namespace engine
