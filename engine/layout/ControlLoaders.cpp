/*
 * Turns named layout properties into setter calls on controls and buttons. A handler compares the
 * property name with the ones it knows, passes other names to its parent class, and for a known
 * name casts the node and calls the setter. Per-state button properties first go through
 * layoutControlState, which splits the name into a base and a state. The chain runs from
 * StateButtonLoader to ControlLoader to NodeLoader, so the most derived class sees a name first.
 */
#include "engine/layout/ControlLoaders.h"

#include <cstring>

#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace engine {

// *state is left untouched on a false return, so callers may use it after a true return alone. For
// "title|2" with base "title", n is 5, the length is 7, the bar sits at index 5 and the '2' at
// index 6 gives the highlighted state.
bool layoutControlState(const std::string& name, const char* base, ControlState* state) {
    const std::size_t n = std::strlen(base);
    // The length test comes first because it makes indexes n and n + 1 valid below. It also keeps
    // bases with a shared start apart: "titleTTF|1" has 10 characters, not the 7 that base "title"
    // needs.
    if (name.size() != n + 2 || name.compare(0, n, base) != 0 || name[n] != '|')
        return false;
    switch (name[n + 1]) {
    case '1':
        *state = kControlStateNormal;
        return true;
    case '2':
        *state = kControlStateHighlighted;
        return true;
    case '3':
        *state = kControlStateDisabled;
        return true;
    // Another digit, as in "title|4", is no match, so the caller hands the property to its parent
    // class.
    default:
        return false;
    }
}

ControlLoader* ControlLoader::loader() {
    return makeNodeLoader<ControlLoader>();
}

Node* ControlLoader::createNode(Node*, LayoutReader*) {
    return Control::create();
}

void ControlLoader::handleBlockControl(Node* node, Node* parent, const std::string& name,
                                       const ControlBlock& block, LayoutReader* reader) {
    if (name != "ccControl")
        return NodeLoader::handleBlockControl(node, parent, name, block, reader);
    // When the cast gives null the block is dropped; the parent class is not tried, since the name
    // was recognised.
    if (auto* control = layoutNodeAs<Control>(node, name))
        control->addTargetWithActionForControlEvents(block.target, block.selector, block.events);
}

void ControlLoader::handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                                LayoutReader* reader) {
    if (name != "enabled" && name != "selected")
        return NodeLoader::handleCheck(node, parent, name, value, reader);
    if (auto* control = layoutNodeAs<Control>(node, name)) {
        // The test above lets two names through, so the else branch stands for "selected"; a third
        // name would need a branch of its own.
        if (name == "enabled")
            control->setEnabled(value);
        else
            control->setSelected(value);
    }
}

ControlButtonLoader* ControlButtonLoader::loader() {
    return makeNodeLoader<ControlButtonLoader>();
}

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) {
    return ControlButton::create();
}

template <class B>
void StateButtonLoader<B>::handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       LayoutReader* reader) {
    if (name != "zoomOnTouchDown")
        return ControlLoader::handleCheck(node, parent, name, value, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        button->setZoomOnTouchDown(value);
}

// The text is wrapped in a String object for the button. The other per-state handlers share this
// shape: parse the name, fall back to the parent class when it does not parse, then set the value
// for the parsed state.
template <class B>
void StateButtonLoader<B>::handleString(Node* node, Node* parent, const std::string& name,
                                        const std::string& text, LayoutReader* reader) {
    ControlState state = 0;
    if (!layoutControlState(name, "title", &state))
        return ControlLoader::handleString(node, parent, name, text, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        button->setTitleForState(String::create(text), state);
}

template <class B>
void StateButtonLoader<B>::handleFontTTF(Node* node, Node* parent, const std::string& name,
                                         const std::string& font, LayoutReader* reader) {
    ControlState state = 0;
    if (!layoutControlState(name, "titleTTF", &state))
        return ControlLoader::handleFontTTF(node, parent, name, font, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        button->setTitleTTFForState(font, state);
}

// The size is passed on unchanged, without scaling or a range check here.
template <class B>
void StateButtonLoader<B>::handleFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                            LayoutReader* reader) {
    ControlState state = 0;
    if (!layoutControlState(name, "titleTTFSize", &state))
        return ControlLoader::handleFloatScale(node, parent, name, value, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        button->setTitleTTFSizeForState(value, state);
}

template <class B>
void StateButtonLoader<B>::handlePoint(Node* node, Node* parent, const std::string& name, const Point& point,
                                       LayoutReader* reader) {
    if (name != "labelAnchorPoint")
        return ControlLoader::handlePoint(node, parent, name, point, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        button->setLabelAnchorPoint(point);
}

template <class B>
void StateButtonLoader<B>::handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                      LayoutReader* reader) {
    if (name != "preferedSize")
        return ControlLoader::handleSize(node, parent, name, size, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        button->setPreferredSize(size);
}

template <class B>
void StateButtonLoader<B>::handleSpriteFrame(Node* node, Node* parent, const std::string& name,
                                             SpriteFrame* frame, LayoutReader* reader) {
    ControlState state = 0;
    if (!layoutControlState(name, "backgroundSpriteFrame", &state))
        return ControlLoader::handleSpriteFrame(node, parent, name, frame, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        if (frame)
            button->setBackgroundSpriteFrameForState(frame, state);
}

template <class B>
void StateButtonLoader<B>::handleColour3(Node* node, Node* parent, const std::string& name,
                                         const Colour3B& colour, LayoutReader* reader) {
    ControlState state = 0;
    if (!layoutControlState(name, "titleColor", &state))
        return ControlLoader::handleColour3(node, parent, name, colour, reader);
    if (auto* button = layoutNodeAs<StateButton<B>>(node, name))
        button->setTitleColorForState(colour, state);
}

// The template bodies are defined in this source file, so a further background kind needs its own
// instantiation here, or its handlers will not link.
template class StateButtonLoader<Scale9Sprite>;
template class StateButtonLoader<Sprite>;

} // namespace engine
