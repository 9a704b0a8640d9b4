#include "engine/ui/ControlButton.h"

#include "engine/base/Create.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

ControlButton* ControlButton::create() {
    return createNode<ControlButton>();
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite) {
    return createRefWith<ControlButton>(
        [&](ControlButton* button) { return button->initWithBackgroundSprite(backgroundSprite); });
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* backgroundSprite) {
    return createRefWith<ControlButton>([&](ControlButton* button) {
        return button->initWithLabelAndBackgroundSprite(label, backgroundSprite);
    });
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return createRefWith<ControlButton>([&](ControlButton* button) {
        return button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize);
    });
}

void ControlButton::setBackgroundTextureForState(Texture2D* texture, ControlState state) {
    if (texture)
        setBackgroundSpriteFrameForState(
            SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())), state);
}

} // namespace engine
