#pragma once
// The loader of scroll views.
#include "engine/layout/NodeLoader.h"

namespace engine {

class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // A scroll view's content size is its container's; the stored "contentSize" is the view's size.
    void handleSize(Node* node, Node* parent, const std::string& name, const Size& size,
                    LayoutReader* reader) override;
    // "container": the root of the nested file becomes the container.
    void handleNestedFile(Node* node, Node* parent, const std::string& name, Node* fileRoot,
                          LayoutReader* reader) override;
    void handleIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                              LayoutReader* reader) override;
    void handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                     LayoutReader* reader) override;
    // The scroll view stores "scale" as a plain float.
    void handleFloat(Node* node, Node* parent, const std::string& name, float value,
                     LayoutReader* reader) override;
};

} // namespace engine
