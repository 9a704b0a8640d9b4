/*
 * Builds sprite buttons from different ingredients and adds two rules to the touch handling of the
 * base button. A press is passed on only while the in-view flag is set, and a release inside the
 * button plays the click sound once the base class has finished with it.
 */
#include "common/custom/ui/CCSpriteButton.h"

#include "common/custom/CustomAudio.h"
#include "data/RecordCreate.h"
#include "engine/base/RefPtr.h"

CCSpriteButton* CCSpriteButton::create() {
    return createRecord<CCSpriteButton>();
}

CCSpriteButton* CCSpriteButton::create(engine::Sprite* sprite) {
    return createRecordWith<CCSpriteButton>(
        [sprite](CCSpriteButton* b) { return b->initWithBackgroundSprite(sprite); });
}

CCSpriteButton* CCSpriteButton::create(engine::Node* label, engine::Sprite* sprite) {
    return createRecordWith<CCSpriteButton>(
        [label, sprite](CCSpriteButton* b) { return b->initWithLabelAndBackgroundSprite(label, sprite); });
}

CCSpriteButton* CCSpriteButton::create(const std::string& title, const std::string& fontName,
                                       float fontSize) {
    return createRecordWith<CCSpriteButton>(
        [&](CCSpriteButton* b) { return b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize); });
}

void CCSpriteButton::setScaleX(float scaleX) {
    engine::Node::setScaleX(scaleX);
}

bool CCSpriteButton::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Refusing here keeps the base class from seeing the press at all; the flag starts true, so
    // buttons outside scroll views work without setting it.
    if (!m_bIsInsideShow)
        return false;
    return StateButton::ccTouchBegan(touch, event);
}

void CCSpriteButton::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The handlers run by the base call may drop the last other reference to the button; this one
    // keeps it valid until the method returns.
    engine::RefPtr<CCSpriteButton> keep(this);
    // Measured before the handlers run, since they may move the button or take it off its parent
    // and so change the answer.
    const bool inside = isTouchInside(touch);
    StateButton::ccTouchEnded(touch, event);
    if (inside)
        CustomAudio::shareCustomAudio()->playGameMusic(GAME_MUSIC_CLICK);
}

void CCSpriteButton::onClearBackgroundSprite(engine::ControlState state) {
    if (engine::Sprite* sprite = getBackgroundSpriteForState(state))
        sprite->removeFromParent();
}
