#pragma once
// Nested files: a placeholder node names another layout file; the reader
// reads that file and puts its root where the placeholder was.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {

// The placeholder; it only lives while its record is read.
class LayoutFileNode : public Node {
public:
    ~LayoutFileNode() override;
    static LayoutFileNode* create() { return createNode<LayoutFileNode>(); }

    // The root of the nested file (retained), and the custom property names
    // that root declared: only those of the placeholder are handed on to it.
    void setFileRoot(Node* root, std::vector<std::string> customNames);
    Node* getFileRoot() const { return m_fileRoot.get(); }
    const std::vector<std::string>& getFileRootCustomNames() const { return m_customNames; }

private:
    RefPtr<Node> m_fileRoot;
    std::vector<std::string> m_customNames;
};

class NestedFileLoader : public NodeLoader {
public:
    static NestedFileLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "ccbFile".
    void handleNestedFile(Node* node, Node* parent, const std::string& name, Node* fileRoot,
                          LayoutReader* reader) override;
};

} // namespace engine
