/*
 * Makes nine-slice sprites from a frame name and stubs out the step that builds their pieces.
 */
#include "common/custom/Gray9Sprite.h"

#include "common/custom/CreateWith.h"

Gray9Sprite* Gray9Sprite::createGray9SpriteWithSpriteFrame(const std::string& frameName) {
    return createWith<Gray9Sprite>(
        [&](Gray9Sprite* s) { return s->initWithSpriteFrameName(frameName, engine::Rect()); });
}

bool Gray9Sprite::updateWithBatchNode(engine::SpriteBatchNode* batch, const engine::Rect& rect, bool rotated,
                                      const engine::Rect& capInsets) {
    (void)batch, (void)rect, (void)rotated, (void)capInsets;
    // True keeps a caller that tests the result from treating this as a failure.
    return true;
}
