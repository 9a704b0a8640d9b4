/*
 * Gives a node its own colour and opacity plus displayed values, which are its own multiplied by
 * what the parent passes down. A setter stores the real value and calls the matching update
 * method, which recomputes the displayed one and, with cascading on, calls the same update on the
 * coloured children. Changing the parent runs both updates again.
 */
#include "engine/scene/NodeRGBA.h"

#include "engine/scene/Layer.h"

namespace engine {

namespace {
// The product is computed as int, so it cannot overflow, and the division rounds down: 128 with
// 128 gives 64, while 255 leaves the other value unchanged.
uint8_t mul255(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}
Colour3B mul255(const Colour3B& a, const Colour3B& b) {
    return Colour3B(mul255(a.r, b.r), mul255(a.g, b.g), mul255(a.b, b.b));
}
// The coloured children of a node, whatever their base class.
template <class F> void forColouredChildren(Node* node, F fn) {
    // Reaches direct children only; one that is not an RGBAProtocol is skipped, and the cascade
    // does not pass through it.
    for (Ref* r : node->getChildren()->data())
        if (auto* c = dynamic_cast<RGBAProtocol*>(static_cast<Node*>(r)))
            fn(c);
}
} // namespace

template <class Base> Colour3B RGBANode<Base>::parentDisplayedColour() const {
    auto* parent = dynamic_cast<RGBAProtocol*>(this->getParent());
    // White is the neutral factor, used when there is no parent, the parent has no colour, or its
    // cascade is off.
    return parent && parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : Colour3B::WHITE;
}

template <class Base> uint8_t RGBANode<Base>::parentDisplayedOpacity() const {
    auto* parent = dynamic_cast<RGBAProtocol*>(this->getParent());
    return parent && parent->isCascadeOpacityEnabled() ? parent->getDisplayedOpacity() : 255;
}

template <class Base> void RGBANode<Base>::setColor(const Colour3B& colour) {
    m_realColour = colour;
    updateDisplayedColor(parentDisplayedColour());
}

template <class Base> void RGBANode<Base>::setOpacity(uint8_t opacity) {
    // The real value stays apart from the displayed one, so 128 under a parent passing 128 shows
    // 64 and returns to 128 once detached.
    m_realOpacity = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

template <class Base> void RGBANode<Base>::updateDisplayedColor(const Colour3B& parentColour) {
    m_displayedColour = mul255(m_realColour, parentColour);
    if (m_cascadeColour)
        forColouredChildren(this, [&](RGBAProtocol* c) { c->updateDisplayedColor(m_displayedColour); });
}

template <class Base> void RGBANode<Base>::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_displayedOpacity = mul255(m_realOpacity, parentOpacity);
    if (m_cascadeOpacity)
        forColouredChildren(this, [&](RGBAProtocol* c) { c->updateDisplayedOpacity(m_displayedOpacity); });
}

template <class Base> void RGBANode<Base>::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColour == enabled)
        return;
    m_cascadeColour = enabled;
    // Children drop back to their own values when the flag goes off.
    Colour3B passed = enabled ? m_displayedColour : Colour3B::WHITE;
    forColouredChildren(this, [&](RGBAProtocol* c) { c->updateDisplayedColor(passed); });
}

template <class Base> void RGBANode<Base>::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacity == enabled)
        return;
    m_cascadeOpacity = enabled;
    uint8_t passed = enabled ? m_displayedOpacity : 255;
    forColouredChildren(this, [&](RGBAProtocol* c) { c->updateDisplayedOpacity(passed); });
}

template <class Base> void RGBANode<Base>::setParent(Node* parent) {
    // The base call comes first because the lookups below read getParent.
    Base::setParent(parent);
    updateDisplayedColor(parentDisplayedColour());
    updateDisplayedOpacity(parentDisplayedOpacity());
}

// The member bodies are defined here, so another base class needs its own instantiation line.
template class RGBANode<Node>;
template class RGBANode<Layer>;

} // namespace engine
