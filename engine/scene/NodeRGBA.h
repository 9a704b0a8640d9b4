#pragma once
// Colour and opacity for nodes and layers.
//
// Each coloured node has its own colour and opacity and displayed values. A
// node with the cascade flag passes its displayed values down to its coloured
// children: displayed = own x parent's displayed / 255. Cascading is off by default.
#include <cstdint>

#include "engine/base/Colour.h"
#include "engine/scene/Node.h"

namespace engine {

// What every coloured node answers; lets a parent reach coloured children of any base class.
class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;
    virtual void setColor(const Colour3B& colour) = 0;
    virtual const Colour3B& getColor() const = 0;
    virtual const Colour3B& getDisplayedColor() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual uint8_t getOpacity() const = 0;
    virtual uint8_t getDisplayedOpacity() const = 0;
    virtual void setOpacityModifyRGB(bool modify) = 0;
    virtual bool isOpacityModifyRGB() const = 0;
    virtual bool isCascadeColorEnabled() const = 0;
    virtual void setCascadeColorEnabled(bool enabled) = 0;
    virtual bool isCascadeOpacityEnabled() const = 0;
    virtual void setCascadeOpacityEnabled(bool enabled) = 0;
    // Recomputes the displayed value from the parent's and passes it on when cascading.
    virtual void updateDisplayedColor(const Colour3B& parentColour) = 0;
    virtual void updateDisplayedOpacity(uint8_t parentOpacity) = 0;
};

// Shared implementation over any node class (the plain coloured node and the coloured layer).
template <class Base> class RGBANode : public Base, public RGBAProtocol {
public:
    void setColor(const Colour3B& colour) override;
    const Colour3B& getColor() const override { return m_realColour; }
    const Colour3B& getDisplayedColor() const override { return m_displayedColour; }
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() const override { return m_realOpacity; }
    uint8_t getDisplayedOpacity() const override { return m_displayedOpacity; }
    void setOpacityModifyRGB(bool modify) override { m_opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return m_opacityModifyRGB; }
    bool isCascadeColorEnabled() const override { return m_cascadeColour; }
    // Turning a flag on or off passes the new values down at once.
    void setCascadeColorEnabled(bool enabled) override;
    bool isCascadeOpacityEnabled() const override { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) override;
    void updateDisplayedColor(const Colour3B& parentColour) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    // A new parent may cascade different values.
    void setParent(Node* parent) override;

protected:
    // The displayed values the parent passes down (white and 255 when it does not cascade).
    Colour3B parentDisplayedColour() const;
    uint8_t parentDisplayedOpacity() const;

    Colour3B m_realColour = Colour3B::WHITE;
    Colour3B m_displayedColour = Colour3B::WHITE;
    uint8_t m_realOpacity = 255;
    uint8_t m_displayedOpacity = 255;
    bool m_opacityModifyRGB = false;
    bool m_cascadeColour = false;
    bool m_cascadeOpacity = false;
};

class NodeRGBA : public RGBANode<Node> {
public:
    static NodeRGBA* create() { return createNode<NodeRGBA>(); }
};

extern template class RGBANode<Node>;

} // namespace engine
