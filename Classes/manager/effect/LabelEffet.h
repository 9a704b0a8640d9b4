#pragma once
// A floating text over an entity: it fades in while it moves by its distance
// in its direction, comes back half way, vanishes and removes itself. The
// text is drawn with a plain text label.
#include <string>

#include "engine/base/Colour.h"
#include "engine/scene/Node.h"

namespace engine {
class LabelTTF;
}

class LabelEffet : public engine::Node {
public:
    // Auto-released; null when the label cannot be made. The size is not used.
    static LabelEffet* createLabelEffect(const std::string& text, const engine::Colour3B& colour, int size,
                                         float distance);
    bool init(const std::string& text, const engine::Colour3B& colour, float distance);

    // 0 up, 1 right, 2 down, 3 left; other values are ignored.
    void setDirection(int direction);
    int getDirection() const { return m_nDirection; }
    float getDistance() const { return m_fDistance; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }

    void startAction();
    // Removes the label from its parent.
    void endAction();

private:
    float m_fDistance = 0;
    int m_nDirection = 0;
    engine::LabelTTF* m_pLabel = nullptr;
};
