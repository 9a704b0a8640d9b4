#pragma once
// Layers: nodes that take touches and keys, and the coloured layers.
//
// A layer registers its touch and key handling in its own onEnter, before its
// children enter, and removes it in onExit. The registration hooks are virtual
// so that a layer can register differently (another priority, the standard
// kind). The defaults register with the director's touch dispatcher and its
// current key dispatcher.
#include <cstdint>

#include "engine/base/Colour.h"
#include "engine/input/AccelerometerDelegate.h"
#include "engine/scene/InputDelegates.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

enum class TouchMode {
    AllAtOnce, // standard handlers: sets of touches
    OneByOne,  // targeted handlers: one touch at a time, with claiming and swallowing
};

class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public AccelerometerDelegate,
              public KeypadDelegate {
public:
    Layer();
    static Layer* create() { return createNode<Layer>(); }
    // Window size, anchor (0.5, 0.5), anchor ignored for position.
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // Registers at the touch priority: targeted with the swallow flag, or standard.
    virtual void registerWithTouchDispatcher();
    // Removes this layer from the touch dispatcher.
    virtual void unregisterWithTouchDispatcher();
    // With the director's current key dispatcher.
    virtual void registerWithKeypadDispatcher();
    virtual void unregisterWithKeypadDispatcher();

    // Registers or removes at once while running.
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    // Re-registers (off, then on) while touch is on and the layer runs.
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_touchPriority; }
    // For the one-at-a-time mode; default true.
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return m_keypadEnabled; }
    // Accelerometer input does not exist here; the switch is kept as state.
    virtual void setAccelerometerEnabled(bool enabled) { m_accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    // The default single-touch handlers claim nothing; the multi-touch handlers do nothing.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void ccTouchesBegan(TouchSet* touches, Event* event) override;
    void ccTouchesMoved(TouchSet* touches, Event* event) override;
    void ccTouchesEnded(TouchSet* touches, Event* event) override;
    void ccTouchesCancelled(TouchSet* touches, Event* event) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

protected:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
};

// A layer with colour and opacity: the base of controls and menus.
class LayerRGBA : public RGBANode<Layer> {
public:
    static LayerRGBA* create() { return createNode<LayerRGBA>(); }
};

extern template class RGBANode<Layer>;

// A layer filled with one colour.
class ColourLayer : public LayerRGBA {
public:
    // Transparent black over the window.
    static ColourLayer* create();
    static ColourLayer* create(const Colour4B& colour);
    static ColourLayer* create(const Colour4B& colour, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Colour4B& colour);
    virtual bool initWithColor(const Colour4B& colour, float width, float height);

    virtual void changeWidth(float width);
    virtual void changeHeight(float height);
    virtual void changeWidthAndHeight(float width, float height);

    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }

protected:
    BlendFunc m_blendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
};

// A layer with a linear gradient from a start to an end colour along a vector.
class GradientLayer : public ColourLayer {
public:
    static GradientLayer* create();
    static GradientLayer* create(const Colour4B& start, const Colour4B& end);
    static GradientLayer* create(const Colour4B& start, const Colour4B& end, const Point& vector);
    // Opaque black to opaque black, downwards.
    bool init() override;
    using ColourLayer::initWithColor;
    virtual bool initWithColor(const Colour4B& start, const Colour4B& end);
    virtual bool initWithColor(const Colour4B& start, const Colour4B& end, const Point& vector);

    void setStartColor(const Colour3B& colour);
    const Colour3B& getStartColor() const { return m_realColour; }
    void setEndColor(const Colour3B& colour) { m_endColour = colour; }
    const Colour3B& getEndColor() const { return m_endColour; }
    void setStartOpacity(uint8_t opacity) { m_startOpacity = opacity; }
    uint8_t getStartOpacity() const { return m_startOpacity; }
    void setEndOpacity(uint8_t opacity) { m_endOpacity = opacity; }
    uint8_t getEndOpacity() const { return m_endOpacity; }
    void setVector(const Point& vector) { m_vector = vector; }
    const Point& getVector() const { return m_vector; }
    void setCompressedInterpolation(bool compressed) { m_compressedInterpolation = compressed; }
    bool isCompressedInterpolation() const { return m_compressedInterpolation; }

protected:
    Colour3B m_endColour;
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    Point m_vector{0, -1};
    bool m_compressedInterpolation = true;
};

} // namespace engine
