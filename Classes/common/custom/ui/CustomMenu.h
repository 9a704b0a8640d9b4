#pragma once
// The menu of every layout file: the engine's menu as it is.
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/MenuLoaders.h"
#include "engine/ui/Menu.h"
#include "manager/ui/UILayoutLoader.h"

class CustomMenu : public engine::Menu, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(CustomMenu)
    bool init() override { return engine::Menu::init(); }
    void setVisible(bool visible) override { engine::Menu::setVisible(visible); }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
};

UI_LAYOUT_LOADER(CustomMenu, engine::MenuLoader)
