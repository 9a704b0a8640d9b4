#pragma once
// Loaders of the menu kinds: the menu, the plain menu item and the image item.
#include "engine/layout/LayerLoaders.h"

namespace engine {

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

class MenuItemLoader : public NodeLoader {
public:
    static MenuItemLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void handleBlock(Node* node, Node* parent, const std::string& name, const MenuBlock& block,
                     LayoutReader* reader) override;
    void handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                     LayoutReader* reader) override;
};

class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // A missing frame leaves that image as it is.
    void handleSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                           LayoutReader* reader) override;
};

} // namespace engine
