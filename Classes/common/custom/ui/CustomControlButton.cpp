/*
 * Gives the button its three factories; each goes through a shared record helper, and the two that
 * take parts pass a lambda running the matching engine initialiser, whose result decides between a
 * button and null.
 */
#include "common/custom/ui/CustomControlButton.h"

#include "data/RecordCreate.h"

CustomControlButton* CustomControlButton::create() {
    return createRecord<CustomControlButton>();
}

CustomControlButton* CustomControlButton::create(engine::Scale9Sprite* backgroundSprite) {
    return createRecordWith<CustomControlButton>(
        [backgroundSprite](CustomControlButton* b) { return b->initWithBackgroundSprite(backgroundSprite); });
}

CustomControlButton* CustomControlButton::create(engine::Node* label,
                                                 engine::Scale9Sprite* backgroundSprite) {
    return createRecordWith<CustomControlButton>([label, backgroundSprite](CustomControlButton* b) {
        return b->initWithLabelAndBackgroundSprite(label, backgroundSprite);
    });
}
