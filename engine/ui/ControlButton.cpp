#include "engine/ui/ControlButton.h"

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

ControlButton* ControlButton::create() {
    return createNode<ControlButton>();
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite) {
    auto* button = new ControlButton();
    if (button->initWithBackgroundSprite(backgroundSprite))
        return static_cast<ControlButton*>(button->autorelease());
    button->release();
    return nullptr;
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* backgroundSprite) {
    auto* button = new ControlButton();
    if (button->initWithLabelAndBackgroundSprite(label, backgroundSprite))
        return static_cast<ControlButton*>(button->autorelease());
    button->release();
    return nullptr;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    auto* button = new ControlButton();
    if (button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize))
        return static_cast<ControlButton*>(button->autorelease());
    button->release();
    return nullptr;
}

void ControlButton::setBackgroundTextureForState(Texture2D* texture, ControlState state) {
    if (texture)
        setBackgroundSpriteFrameForState(
            SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())), state);
}

} // namespace engine
