#pragma once
// The layer through which scripts read layout files with the program's own
// node loaders, and learn under which Lua type to use a node it returns.
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class LayoutReader;
}

class CustomCCBProxy : public engine::Layer {
public:
    static CustomCCBProxy* create();

    // An auto-released reader over the layout loader's library (with a plain
    // layer loader under the empty class name), without member assigner,
    // selector resolver or load listener.
    virtual engine::LayoutReader* createCCBReader();
    // Reads a layout file with a fresh reader; null when it cannot be read.
    engine::Node* readCCBFromFile(const std::string& path);
    // The Lua type name of the node's class ("No Support" when none fits);
    // null for a null node.
    virtual const char* getNodeTypeName(engine::Node* node);
};
