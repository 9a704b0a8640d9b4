/*
 * Creates scroll views and applies their stored properties. Names a handler does not know go on to
 * NodeLoader, and names it does know stop here, even when the node is not a ScrollView. The view's
 * own size, its container and its scrolling behaviour each come through a separate handler and are
 * written directly to the node.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/ui/ScrollView.h"

namespace engine {

ScrollViewLoader* ScrollViewLoader::loader() {
    return makeNodeLoader<ScrollViewLoader>();
}

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) {
    return ScrollView::create();
}

void ScrollViewLoader::handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                  LayoutReader* reader) {
    if (name != "contentSize")
        return NodeLoader::handleSize(node, parent, name, size, reader);
    if (auto* view = layoutNodeAs<ScrollView>(node, name))
        view->setViewSize(size);
}

void ScrollViewLoader::handleNestedFile(Node* node, Node* parent, const std::string& name, Node* fileRoot,
                                        LayoutReader* reader) {
    if (name != "container")
        return NodeLoader::handleNestedFile(node, parent, name, fileRoot, reader);
    // A null root leaves the present container in place, and the inset is then not touched either.
    if (auto* view = layoutNodeAs<ScrollView>(node, name))
        if (fileRoot) {
            view->setContainer(fileRoot);
            // Comes after setContainer so that the inset is worked out with the new container in
            // place.
            view->updateInset();
        }
}

void ScrollViewLoader::handleIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                            LayoutReader* reader) {
    if (name != "direction")
        return NodeLoader::handleIntegerLabeled(node, parent, name, value, reader);
    auto* view = layoutNodeAs<ScrollView>(node, name);
    if (!view)
        return;
    // The cast relies on the directions being consecutive numbers from Horizontal to Both. Both
    // ends are accepted, and a direction added outside that span would be reported as unhandled.
    if (value >= static_cast<int>(ScrollViewDirection::Horizontal) &&
        value <= static_cast<int>(ScrollViewDirection::Both))
        view->setDirection(static_cast<ScrollViewDirection>(value));
    else
        unhandled(node, name, "scroll direction");
}

void ScrollViewLoader::handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                                   LayoutReader* reader) {
    if (name != "clipsToBounds" && name != "bounces")
        return NodeLoader::handleCheck(node, parent, name, value, reader);
    if (auto* view = layoutNodeAs<ScrollView>(node, name)) {
        // With the two names admitted above, else stands for "bounces".
        if (name == "clipsToBounds")
            view->setClippingToBounds(value);
        else
            view->setBounceable(value);
    }
}

void ScrollViewLoader::handleFloat(Node* node, Node* parent, const std::string& name, float value,
                                   LayoutReader* reader) {
    if (name != "scale")
        return NodeLoader::handleFloat(node, parent, name, value, reader);
    // Needs no cast to ScrollView, because setScale is reached through Node itself. The one value
    // is the whole scale, with no separate x and y.
    node->setScale(value);
}

} // namespace engine
