#include "common/custom/ui/SpriteButton.h"

#include "data/RecordCreate.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

SpriteButton* SpriteButton::createWithSpriteFrameName(const std::string& frameName) {
    return createRecordWith<SpriteButton>(
        [&frameName](SpriteButton* b) { return b->initWithSpriteFrameName(frameName); });
}

SpriteButton* SpriteButton::createWithTexture(engine::Texture2D* texture) {
    return createRecordWith<SpriteButton>([texture](SpriteButton* b) { return b->initWithTexture(texture); });
}

void SpriteButton::setOnClickItemCallback(engine::Ref* target, ClickHandler callback) {
    m_pTarget = target;
    m_pCallback = callback;
}

void SpriteButton::onEnter() {
    engine::Sprite::onEnter();
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    director->getKeypadDispatcher()->addDelegate(this);
}

void SpriteButton::onExit() {
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    director->getKeypadDispatcher()->removeDelegate(this);
    engine::Sprite::onExit();
}

bool SpriteButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pTarget || !m_pCallback)
        return false;
    const engine::Point point = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    if (!(point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height))
        return false;
    (m_pTarget.get()->*m_pCallback)(this);
    return true;
}
