#pragma once
#include "engine/scene/Node.h"

// Lays a node's children out on a circle and turns the circle so that a
// chosen child comes to the start angle, the children staying upright.
class CCRollView : public engine::Node {
public:
    static CCRollView* create();

    // Nothing without a node; the node is not held with a reference.
    void initRollView(engine::Node* node, float startAngle, float radius, bool absolute);
    // Absolute: in points; otherwise a share of the node's height.
    void setRed(float radius, bool absolute);
    static engine::Point getAnglePosition(float radius, float angle);
    void updatePerson();
    // Over 1 s, the item to the start angle.
    void rollViewEvent(engine::Node* item);
    void updatePressState(engine::Node*) {}

private:
    engine::Node* m_pNode = nullptr;
    float m_fRadius = 0;
    float m_fStartAngle = 0;
};
