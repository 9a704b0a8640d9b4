/*
 * Ties a layer's touch and key handling to its time in the running scene, and sets up plain and
 * gradient colour layers. Enabled input is only a flag while the layer is not running; onEnter()
 * turns the flags into registrations and onExit() takes them back, leaving the flags for the next
 * enter. Setters that change how touches are registered switch touch off and on again. The colour
 * layers chain their init overloads down to ColourLayer's initWithColor() with a size, which runs
 * Layer::init() and then applies colour and size.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

// Being in the constructor, these hold even for a subclass whose init never calls Layer::init().
Layer::Layer() {
    m_anchorPoint = Point(0.5f, 0.5f);
    m_ignoreAnchorPointForPosition = true;
}

bool Layer::init() {
    Director* director = Director::getInstance();
    if (!director)
        return false;
    // A one-time copy: nothing in this class follows a later change of the design resolution.
    setContentSize(director->getWinSize());
    return true;
}

void Layer::onEnter() {
    // Registered before the children enter, so a child registering at the same
    // priority in its own enter comes later.
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    if (m_keypadEnabled)
        registerWithKeypadDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled)
        unregisterWithTouchDispatcher();
    if (m_keypadEnabled)
        unregisterWithKeypadDispatcher();
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_touchMode == TouchMode::OneByOne)
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    else
        dispatcher->addStandardDelegate(this, m_touchPriority);
}

// Needs neither mode nor priority, which lets setTouchMode() store the new mode before the old
// registration is removed.
void Layer::unregisterWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::registerWithKeypadDispatcher() {
    Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void Layer::unregisterWithKeypadDispatcher() {
    Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled)
        return;
    m_touchEnabled = enabled;
    // Off the running scene the flag alone is enough, as onEnter() registers by it.
    if (!m_running)
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterWithTouchDispatcher();
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode)
        return;
    m_touchMode = mode;
    if (m_touchEnabled) {
        // Both calls are needed, because setTouchEnabled(true) alone returns early when the flag
        // is already set. They are virtual, so an override sees the pair. While the layer is not
        // running they just flip the flag and end where it began.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority)
        return;
    m_touchPriority = priority;
    if (m_touchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_swallowsTouches == swallows)
        return;
    m_swallowsTouches = swallows;
    // Standard registration does not pass the swallow flag, so in AllAtOnce mode the new value is
    // just stored until the mode becomes OneByOne.
    if (m_touchEnabled && m_touchMode == TouchMode::OneByOne) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled)
        return;
    m_keypadEnabled = enabled;
    if (!m_running)
        return;
    if (enabled)
        registerWithKeypadDispatcher();
    else
        unregisterWithKeypadDispatcher();
}

bool Layer::ccTouchBegan(Touch* touch, Event* event) {
    (void)touch, (void)event;
    return false;
}
void Layer::ccTouchMoved(Touch* touch, Event* event) {
    (void)touch, (void)event;
}
void Layer::ccTouchEnded(Touch* touch, Event* event) {
    (void)touch, (void)event;
}
void Layer::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch, (void)event;
}
void Layer::ccTouchesBegan(TouchSet* touches, Event* event) {
    (void)touches, (void)event;
}
void Layer::ccTouchesMoved(TouchSet* touches, Event* event) {
    (void)touches, (void)event;
}
void Layer::ccTouchesEnded(TouchSet* touches, Event* event) {
    (void)touches, (void)event;
}
void Layer::ccTouchesCancelled(TouchSet* touches, Event* event) {
    (void)touches, (void)event;
}
void Layer::keyBackClicked() {}
void Layer::keyMenuClicked() {}

// --- colour layers ---

ColourLayer* ColourLayer::create() {
    return createNode<ColourLayer>();
}

ColourLayer* ColourLayer::create(const Colour4B& colour) {
    return createRefWith<ColourLayer>([&](ColourLayer* layer) { return layer->initWithColor(colour); });
}

ColourLayer* ColourLayer::create(const Colour4B& colour, float width, float height) {
    return createRefWith<ColourLayer>(
        [&](ColourLayer* layer) { return layer->initWithColor(colour, width, height); });
}

bool ColourLayer::init() {
    return initWithColor(Colour4B(0, 0, 0, 0));
}

bool ColourLayer::initWithColor(const Colour4B& colour) {
    Size win = Director::getInstance()->getWinSize();
    // Goes to the virtual overload with a size, so a subclass that overrides that one is reached
    // from here too.
    return initWithColor(colour, win.width, win.height);
}

bool ColourLayer::initWithColor(const Colour4B& colour, float width, float height) {
    if (!Layer::init())
        return false;
    m_blendFunc = BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    m_realColour = Colour3B(colour.r, colour.g, colour.b);
    m_realOpacity = colour.a;
    // The real values were written straight to the fields, without a setter call, so the displayed
    // ones are brought up to date here from the parent's.
    updateDisplayedColor(parentDisplayedColour());
    updateDisplayedOpacity(parentDisplayedOpacity());
    setContentSize(Size(width, height));
    return true;
}

void ColourLayer::changeWidth(float width) {
    setContentSize(Size(width, m_contentSize.height));
}

void ColourLayer::changeHeight(float height) {
    setContentSize(Size(m_contentSize.width, height));
}

void ColourLayer::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

GradientLayer* GradientLayer::create() {
    return createNode<GradientLayer>();
}

GradientLayer* GradientLayer::create(const Colour4B& start, const Colour4B& end) {
    return create(start, end, Point(0, -1));
}

GradientLayer* GradientLayer::create(const Colour4B& start, const Colour4B& end, const Point& vector) {
    return createRefWith<GradientLayer>(
        [&](GradientLayer* layer) { return layer->initWithColor(start, end, vector); });
}

bool GradientLayer::init() {
    return initWithColor(Colour4B(0, 0, 0, 255), Colour4B(0, 0, 0, 255));
}

bool GradientLayer::initWithColor(const Colour4B& start, const Colour4B& end) {
    return initWithColor(start, end, Point(0, -1));
}

bool GradientLayer::initWithColor(const Colour4B& start, const Colour4B& end, const Point& vector) {
    m_endColour = Colour3B(end.r, end.g, end.b);
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_vector = vector;
    m_compressedInterpolation = true;
    // The base gets alpha 255, which keeps the layer's own opacity apart from the opacities of the
    // two gradient ends. A start of (255, 0, 0, 128) gives a real colour of (255, 0, 0), a real
    // opacity of 255 and m_startOpacity 128.
    return ColourLayer::initWithColor(Colour4B(start.r, start.g, start.b, 255));
}

// The start colour has no field of its own: it is the layer's colour, which getStartColor() reads
// from m_realColour. The end colour is held apart in m_endColour.
void GradientLayer::setStartColor(const Colour3B& colour) {
    setColor(colour);
}

} // namespace engine
