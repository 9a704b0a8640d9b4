/*
 * Keeps a window in step with the records that point at it: the UI stack, the covering rules, the
 * HUD controller and the open-window registry. Showing and hiding end in the free
 * setIsClickAndVisible, to which both member overloads forward. Closing starts in removeUIWindow;
 * the detachment reaches setParent, and the destructor clears what still refers to the window. The
 * placement methods measure against the parent at the moment of the call, so a window should be
 * attached and sized before it is placed.
 */
#include "manager/ui/UIBaseLayer.h"

#include "common/UIWindow/UIResource.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "manager/CoverManager.h"
#include "manager/UIManager.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UIBaseLayer::~UIBaseLayer() {
    // The stack's pinned window and the last covered window are plain
    // pointers; neither may outlive the window.
    UIManager::forgetDestroyedNode(this);
    CoverManager::forgetDestroyedLayer(this);
    UIMainLogic::hostedWindowDestroyed(this);
    // The open-window registry holds plain pointers too.
    UIWindowManager::forgetDestroyedWindow(this);
}

void UIBaseLayer::removeUIWindow() {
    // Copied while the window surely exists, because the sprite sheets are unloaded by this id
    // after the detachment.
    const int id = GetWindowID();
    // Detaching may destroy this window: nothing of it is used afterwards.
    UIWindowManager::getInstance()->removeUI(id, this);
    UIResource::removeResourceByWindowID(id);
}

void UIBaseLayer::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
}

// The former parent is read before the base call replaces it. Only going from a parent to none
// counts as closing; a first attachment leaves the stack alone.
void UIBaseLayer::setParent(engine::Node* parent) {
    engine::Node* former = getParent();
    engine::Layer::setParent(parent);
    if (former && !parent)
        UIManager::forgetDetachedWindow(this, former);
}

void UIBaseLayer::onEnter() {
    engine::Layer::onEnter();
}

void UIBaseLayer::onExit() {
    engine::Layer::onExit();
}

bool UIBaseLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return false;
}

void UIBaseLayer::ccTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void UIBaseLayer::ccTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void UIBaseLayer::ccTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void UIBaseLayer::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

void UIBaseLayer::sortCCArray(engine::Array* /*array*/) {}

void UIBaseLayer::setUILogic(UIBaseLogic* /*logic*/) {
    MyAssert("Classes/manager/ui/UIBaseLayer", __LINE__, "setUILogic", "false",
             "not implement virtual function:setUILogic");
}

// The leading :: matters in both overloads: an unqualified call would find the members first, and
// the three-argument one would then call itself without end.
void UIBaseLayer::setIsClickAndVisible(bool visible, bool registerWithStack) {
    ::setIsClickAndVisible(this, visible, registerWithStack);
}

void UIBaseLayer::setIsClickAndVisible(engine::Node* node, bool visible, bool registerWithStack) {
    ::setIsClickAndVisible(node, visible, registerWithStack);
}

engine::Size UIBaseLayer::parentSize() const {
    if (getParent())
        return getParent()->getContentSize();
    return engine::Director::getInstance()->getWinSize();
}

void UIBaseLayer::centerToParentWindow() {
    setPosition(getCenterToWindow());
}

// Taking the position as the lower left corner, a 400 by 500 window in a 960 by 640 parent goes to
// x -400 when outside, just past the left edge, or to x 80, where its right edge meets the middle.
// Its y is 70 either way.
void UIBaseLayer::leftToParentWindow(bool outside) {
    const engine::Size parent = parentSize();
    const engine::Size& own = getContentSize();
    setPosition(engine::Point(outside ? -own.width : parent.width * 0.5f - own.width,
                              parent.height * 0.5f - own.height * 0.5f));
}

// The mirror of leftToParentWindow: with the same sizes x is 960 when outside, or 480, where the
// window's left edge meets the middle.
void UIBaseLayer::rightToParentWindow(bool outside) {
    const engine::Size parent = parentSize();
    const engine::Size& own = getContentSize();
    setPosition(engine::Point(outside ? parent.width : parent.width * 0.5f,
                              parent.height * 0.5f - own.height * 0.5f));
}

void UIBaseLayer::rightUpToParentWindow() {
    const engine::Size parent = parentSize();
    const engine::Size& own = getContentSize();
    setPosition(engine::Point(parent.width - own.width, parent.height - own.height));
}

// Only the node's size is used and nothing is attached, so the result fits when the window's
// parent is that node or shares its origin.
void UIBaseLayer::centerToParent(engine::Node* node) {
    if (!node)
        return;
    const engine::Size& parent = node->getContentSize();
    const engine::Size& own = getContentSize();
    setPosition(
        engine::Point(parent.width * 0.5f - own.width * 0.5f, parent.height * 0.5f - own.height * 0.5f));
}

engine::Point UIBaseLayer::getCenterToWindow() const {
    const engine::Size parent = parentSize();
    const engine::Size& own = getContentSize();
    return engine::Point(parent.width * 0.5f - own.width * 0.5f, parent.height * 0.5f - own.height * 0.5f);
}

// Goes through the virtual overload, so a subclass that overrides it also sees these changes.
void UIBaseLayer::changeVisibleState() {
    setIsClickAndVisible(!isVisible(), true);
}

void UIBaseLayer::setBTouchPriority(int priority) {
    engine::Array* children = getChildren();
    for (std::size_t i = 0; i < children->count(); ++i)
        if (auto* layer = dynamic_cast<engine::Layer*>(children->objectAtIndex(i)))
            layer->setTouchPriority(priority);
}

UIBaseLayer* UIBaseLayer::createLayer() {
    return createLayoutNode<UIBaseLayer>();
}

// Does nothing when there is no HUD, when the HUD has no controller, or when no row of the table
// matches this window's class.
void UIBaseLayer::removeMe() {
    UIMain_0316* hud = UIMain_0316::getInstance();
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    if (!logic)
        return;
    const HudReleaseRow* row = hudReleaseTable().match(this);
    if (row && row->release)
        (logic->*row->release)();
}

namespace {

// A default library is created for each read, so the given loaders do not enter the shared
// registry. Pairs are applied in order, and a later pair replaces an earlier one of the same name.
engine::Node*
readWithOwnLoaders(const std::string& path, engine::Ref* owner,
                   std::initializer_list<std::pair<const std::string*, engine::NodeLoader*>> loaders) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    for (const auto& entry : loaders) {
        // The given loader holds the name even where the engine has one of its own.
        library->unregisterNodeLoader(*entry.first);
        library->registerNodeLoader(*entry.first, entry.second);
    }
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    return reader->readNodeGraphFromFile(path, owner);
}

} // namespace

engine::Node* UIBaseLayer::createCCNodeWithCCBI(const std::string& path, const std::string& className,
                                                engine::NodeLoader* loader) {
    return readWithOwnLoaders(path, this, {{&className, loader}});
}

engine::Node* UIBaseLayer::createNestCCNodeWithCCBI(const std::string& path, const std::string& className,
                                                    engine::NodeLoader* loader,
                                                    const std::string& innerClassName,
                                                    engine::NodeLoader* innerLoader) {
    return readWithOwnLoaders(path, this, {{&innerClassName, innerLoader}, {&className, loader}});
}

void setIsClickAndVisible(engine::Node* node, bool visible, bool registerWithStack) {
    if (!node)
        return;
    // Asked before the visibility changes. A node that is not a layer is passed as null, and a
    // nonzero answer keeps a shown node off the stack below.
    const int cover = CoverManager::onCover(dynamic_cast<engine::Layer*>(node), visible);
    node->setVisible(visible);
    // The scale is overwritten, so a node with a scale of its own comes back at 1.
    node->setScale(visible ? 1.0f : 0.0f);
    UIManager* stack = UIManager::getInstance();
    if (!visible) {
        Utils::clearUIIcon();
        stack->removeUIWithin(node);
        return;
    }
    // Shown without stacking: an entry left by an earlier stacked showing is taken off.
    if (!registerWithStack) {
        stack->removeUI(node, false);
        return;
    }
    // The stack records the node under its parent, so a node shown before it is attached becomes
    // visible but is not stacked.
    if (node->getParent() && cover == 0)
        stack->addUI(node->getParent(), node);
}
