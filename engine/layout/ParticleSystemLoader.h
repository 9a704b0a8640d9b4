#pragma once
// The loader of quad particle systems.
#include "engine/layout/NodeLoader.h"

namespace engine {

class ParticleSystemQuadLoader : public NodeLoader {
public:
    // A particle count above this (or below zero) is refused, so a damaged file
    // cannot make the system reserve memory without bound.
    static constexpr int kMaxTotalParticles = 100000;

    static ParticleSystemQuadLoader* loader();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void handleIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                              LayoutReader* reader) override;
    void handleInteger(Node* node, Node* parent, const std::string& name, int value,
                       LayoutReader* reader) override;
    void handlePoint(Node* node, Node* parent, const std::string& name, const Point& point,
                     LayoutReader* reader) override;
    void handleFloat(Node* node, Node* parent, const std::string& name, float value,
                     LayoutReader* reader) override;
    // The value goes to the property, the variance to its "Var" partner.
    void handleFloatVar(Node* node, Node* parent, const std::string& name, float value, float variance,
                        LayoutReader* reader) override;
    void handleColour4FVar(Node* node, Node* parent, const std::string& name, const Colour4F& colour,
                           const Colour4F& variance, LayoutReader* reader) override;
    void handleBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blend,
                         LayoutReader* reader) override;
    void handleTexture(Node* node, Node* parent, const std::string& name, Texture2D* texture,
                       LayoutReader* reader) override;
};

} // namespace engine
