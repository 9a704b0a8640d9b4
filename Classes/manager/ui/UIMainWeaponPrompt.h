#pragma once
// The members of the small guide panel that the HUD's weapon prompt fills
// (the panel's class implements it); each may be null.
namespace engine {
class Node;
class Sprite;
class LabelTTF;
} // namespace engine
class CCSpriteButton;

class UIMainWeaponPrompt {
public:
    virtual ~UIMainWeaponPrompt() = default;
    // Titles 1 to 3.
    virtual engine::Node* getGuideTitle(int index) const = 0;
    virtual engine::Sprite* getGuideIcon() const = 0;
    virtual engine::LabelTTF* getGuideName() const = 0;
    virtual CCSpriteButton* getGuideBtn() const = 0;
};
