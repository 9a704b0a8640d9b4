/*
 * Makes the placeholder node for a nested layout file and stores in it the root and custom names
 * obtained from the reader.
 */
#include "engine/layout/NestedFileLoader.h"

#include "engine/layout/LayoutReader.h"

namespace engine {

LayoutFileNode::~LayoutFileNode() {}

// Replaces both fields together, so the names held belong to the root held. A null root clears the
// previous one.
void LayoutFileNode::setFileRoot(Node* root, std::vector<std::string> customNames) {
    m_fileRoot.reset(root);
    m_customNames = std::move(customNames);
}

NestedFileLoader* NestedFileLoader::loader() {
    return makeNodeLoader<NestedFileLoader>();
}

Node* NestedFileLoader::createNode(Node*, LayoutReader*) {
    return LayoutFileNode::create();
}

void NestedFileLoader::handleNestedFile(Node* node, Node* parent, const std::string& name, Node* fileRoot,
                                        LayoutReader* reader) {
    if (name != "ccbFile")
        return NodeLoader::handleNestedFile(node, parent, name, fileRoot, reader);
    if (auto* placeholder = layoutNodeAs<LayoutFileNode>(node, name))
        placeholder->setFileRoot(fileRoot, reader->lastNestedCustomNames());
}

} // namespace engine
