/*
 * Makes the nodes of the menu kinds and applies the properties special to them. Each handler takes
 * the names it knows and passes others to its base loader unchanged, where NodeLoader logs what is
 * still unknown. The node is cast before use, so a property on another class of node is skipped.
 */
#include "engine/layout/MenuLoaders.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace engine {

MenuLoader* MenuLoader::loader() {
    return makeNodeLoader<MenuLoader>();
}

Node* MenuLoader::createNode(Node*, LayoutReader*) {
    return Menu::create();
}

MenuItemLoader* MenuItemLoader::loader() {
    return makeNodeLoader<MenuItemLoader>();
}

Node* MenuItemLoader::createNode(Node*, LayoutReader*) {
    return MenuItem::create();
}

void MenuItemLoader::handleBlock(Node* node, Node* parent, const std::string& name, const MenuBlock& block,
                                 LayoutReader* reader) {
    if (name != "block")
        return NodeLoader::handleBlock(node, parent, name, block, reader);
    // Null when a derived loader's createNode made some other node; layoutNodeAs has logged that
    // by then.
    if (auto* item = layoutNodeAs<MenuItem>(node, name))
        item->setTarget(block.target, block.selector);
}

void MenuItemLoader::handleCheck(Node* node, Node* parent, const std::string& name, bool value,
                                 LayoutReader* reader) {
    // Names such as "visible" still work on a menu item because they go on to NodeLoader.
    if (name != "isEnabled")
        return NodeLoader::handleCheck(node, parent, name, value, reader);
    if (auto* item = layoutNodeAs<MenuItem>(node, name))
        item->setEnabled(value);
}

MenuItemImageLoader* MenuItemImageLoader::loader() {
    return makeNodeLoader<MenuItemImageLoader>();
}

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) {
    return MenuItemImage::create();
}

void MenuItemImageLoader::handleSpriteFrame(Node* node, Node* parent, const std::string& name,
                                            SpriteFrame* frame, LayoutReader* reader) {
    // Since other names leave here, the last else below can only mean "disabledSpriteFrame"; a
    // further name needs its own branch there.
    if (name != "normalSpriteFrame" && name != "selectedSpriteFrame" && name != "disabledSpriteFrame")
        return MenuItemLoader::handleSpriteFrame(node, parent, name, frame, reader);
    auto* item = layoutNodeAs<MenuItemImage>(node, name);
    if (!item || !frame)
        return;
    if (name == "normalSpriteFrame")
        item->setNormalSpriteFrame(frame);
    else if (name == "selectedSpriteFrame")
        item->setSelectedSpriteFrame(frame);
    else
        item->setDisabledSpriteFrame(frame);
}

} // namespace engine
