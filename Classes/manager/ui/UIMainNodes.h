#pragma once
// Look-ups the HUD controller's tables use on the HUD layout's members.
class CCSpriteButton;
class UIMain_0316;
namespace engine {
class Node;
}

// The bound member of that layout name; null for an unknown name, a member
// the layout lacks, or no layer.
engine::Node* uiMainNode(const UIMain_0316* layer, const char* name);
// The button's normal and highlighted pictures from the frame cache; a
// frame not loaded leaves that state as it was.
void setButtonFrames(CCSpriteButton* button, const char* normal, const char* highlighted);
