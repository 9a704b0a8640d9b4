#pragma once
// A floating text over an entity: it fades in while it moves by its distance
// in its direction, comes back half way, vanishes and removes itself. The
// text is drawn in the bitmap font of floating texts.
#include <string>

#include "engine/base/Colour.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/scene/Node.h"

class LabelEffet : public engine::Node {
public:
    static constexpr const char* kFont = "font/labelEffect.fnt";

    // Auto-released; null when the font cannot be read. The size is not used.
    static LabelEffet* createLabelEffect(const std::string& text, const engine::Colour3B& colour, int size,
                                         float distance);
    bool init(const std::string& text, const engine::Colour3B& colour, float distance);

    // 0 up, 1 right, 2 down, 3 left; other values are ignored.
    void setDirection(int direction);
    int getDirection() const { return m_nDirection; }
    float getDistance() const { return m_fDistance; }
    engine::LabelBMFont* getLabel() const { return m_pLabel; }

    void startAction();
    // Removes the label from its parent.
    void endAction();

private:
    float m_fDistance = 0;
    int m_nDirection = 0;
    engine::LabelBMFont* m_pLabel = nullptr;
};
