#pragma once
// The base of every window: a layer with a window id, shown and hidden only
// through setIsClickAndVisible (or changeVisibleState), so that the covering
// rules and the UI stack stay right. A window claims no touch through its own
// layer; its buttons and lists take touches themselves.
#include <string>

#include "common/utils/ClassTable.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UIWindow.h"

namespace engine {
class Array;
class NodeLoader;
} // namespace engine

class UIBaseLogic;
class UIMainLogic;

class UIBaseLayer : public engine::Layer, public UIWindow {
public:
    UIBaseLayer() = default;
    ~UIBaseLayer() override;

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
    // Taken out of its parent, by whatever path, the window is closed: the UI
    // stack lets go of it.
    void setParent(engine::Node* parent) override;

    virtual void sortCCArray(engine::Array* array);
    // Registry windows bind their logic here; the base reports the missing override.
    virtual void setUILogic(UIBaseLogic* logic);
    virtual void setIsClickAndVisible(bool visible, bool registerWithStack);
    // Shows or hides one of the window's sub-layers the same way.
    virtual void setIsClickAndVisible(engine::Node* node, bool visible, bool registerWithStack);
    // Placement against the parent's size (the window's size without a parent).
    virtual void centerToParentWindow();
    virtual void leftToParentWindow(bool outside);
    virtual void rightToParentWindow(bool outside);
    virtual void rightUpToParentWindow();

    // Centred against the given node's size; nothing for null.
    void centerToParent(engine::Node* node);
    // The position centerToParentWindow would set.
    engine::Point getCenterToWindow() const;
    // Shows and stacks a hidden window, hides a shown one.
    void changeVisibleState();
    // Every direct child that is a layer gets this touch priority.
    void setBTouchPriority(int priority);

    // A bare window, auto-released; null when its initialisation fails.
    static UIBaseLayer* createLayer();

    // Closes a registry window: forgets it as the open window of its id,
    // detaches it from its parent (which normally destroys it) and unloads the
    // sprite sheets bound to the id.
    void removeUIWindow();

    // Tells the HUD controller to drop its pointer to this window (windows of
    // the classes of hudReleaseTable only).
    void removeMe();

    // Reads a layout outside the shared layout registry: a default loader
    // library with `loader` under `className`, this window as the owner. The
    // path is used as given. The root, auto-released, or null.
    engine::Node* createCCNodeWithCCBI(const std::string& path, const std::string& className,
                                       engine::NodeLoader* loader);
    // The same with a second loader, registered first.
    engine::Node* createNestCCNodeWithCCBI(const std::string& path, const std::string& className,
                                           engine::NodeLoader* loader, const std::string& innerClassName,
                                           engine::NodeLoader* innerLoader);

    // Which HUD release call removeMe makes for a window class.
    struct HudReleaseRow {
        const char* name;
        ClassTest test;
        void (UIMainLogic::*release)();
    };
    static ClassTable<HudReleaseRow>& hudReleaseTable();

private:
    engine::Size parentSize() const;
};

// The one path by which windows and sub-layers are shown and hidden: asks the
// covering rules, sets visibility and scale (1 shown, 0 hidden), and stacks a
// shown node (registerWithStack) or takes it off the UI stack. A hidden node
// stays a child of its parent and its item icons are dropped.
void setIsClickAndVisible(engine::Node* node, bool visible, bool registerWithStack);
