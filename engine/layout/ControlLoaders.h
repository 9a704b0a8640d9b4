#pragma once
// Loaders of the control kinds: the control and the nine-slice control button.
#include "engine/layout/NodeLoader.h"

namespace engine {

class Scale9Sprite;
class Sprite;

class ControlLoader : public NodeLoader {
public:
    static ControlLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "ccControl": the handler is added for the stored event bits.
    void handleBlockControl(Node* node, Node* parent, const std::string& name, const ControlBlock& block,
                            LayoutReader* reader) override;
    void handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                     LayoutReader* reader) override;
};

// The properties of the per-state buttons, whatever their background kind.
// Per-state properties end in "|1" (normal), "|2" (highlighted) or "|3"
// (disabled); no property reaches the selected state.
template <class Background> class StateButtonLoader : public ControlLoader {
protected:
    void handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                     LayoutReader* reader) override;
    void handleString(Node* node, Node* parent, const std::string& name, const std::string& text,
                      LayoutReader* reader) override;
    void handleFontTTF(Node* node, Node* parent, const std::string& name, const std::string& font,
                       LayoutReader* reader) override;
    void handleFloatScale(Node* node, Node* parent, const std::string& name, float value,
                          LayoutReader* reader) override;
    void handlePoint(Node* node, Node* parent, const std::string& name, const Point& point,
                     LayoutReader* reader) override;
    // "preferedSize", spelt as stored.
    void handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                    LayoutReader* reader) override;
    // A missing frame leaves the state's background as it is.
    void handleSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                           LayoutReader* reader) override;
    void handleColour3(Node* node, Node* parent, const std::string& name, const Colour3B& colour,
                       LayoutReader* reader) override;
};

extern template class StateButtonLoader<Scale9Sprite>;
extern template class StateButtonLoader<Sprite>;

// The nine-slice control button.
class ControlButtonLoader : public StateButtonLoader<Scale9Sprite> {
public:
    static ControlButtonLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

// The control state a "<base>|<n>" property name stands for; false when it is not one.
bool layoutControlState(const std::string& name, const char* base, ControlState* state);

} // namespace engine
