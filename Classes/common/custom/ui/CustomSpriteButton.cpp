/*
 * Both factories hand createRecordWith a lambda that runs one initialiser on the new button, and
 * the result of that initialiser decides between the button and null.
 */
#include "common/custom/ui/CustomSpriteButton.h"

#include "data/RecordCreate.h"

UI_LAYOUT_CREATE(CustomSpriteButton)

CustomSpriteButton* CustomSpriteButton::create(engine::Sprite* sprite) {
    return createRecordWith<CustomSpriteButton>(
        [sprite](CustomSpriteButton* b) { return b->initWithBackgroundSprite(sprite); });
}

CustomSpriteButton* CustomSpriteButton::create(engine::Node* label, engine::Sprite* sprite) {
    return createRecordWith<CustomSpriteButton>([label, sprite](CustomSpriteButton* b) {
        return b->initWithLabelAndBackgroundSprite(label, sprite);
    });
}
