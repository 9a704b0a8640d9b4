/*
 * Builds a chat piece around one child node and turns touches on it into handler calls. Each
 * initChatUnit initialises the layer, then hands its label or sprite to showContent, which sizes
 * the piece and enables touch. A touch reaches the handler only after setClickCallBack has stored
 * a target and a handler.
 */
#include "data/chat/BaseChatUnit.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

BaseChatUnit::~BaseChatUnit() {}

bool BaseChatUnit::initChatUnit(const std::string& text, const std::string& fontName, float fontSize,
                                const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                engine::TextVAlignment vAlignment) {
    if (!engine::Layer::init())
        return false;
    return showContent(
        engine::LabelTTF::create(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool BaseChatUnit::showContent(engine::Node* content) {
    if (!content)
        return false;
    content->setAnchorPoint(engine::Point(0, 0));
    setContentSize(content->getContentSize());
    addChild(content);
    setAnchorPoint(engine::Point(0, 0));
    // A plain pointer is enough, as the child list keeps the content alive.
    m_pContent = content;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void BaseChatUnit::setColor(const engine::Colour3B& colour) {
    // The cast yields null for a sprite, or before any content is shown, and the call then does
    // nothing.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_pContent))
        label->setColor(colour);
}

void BaseChatUnit::setHorizontalAlignment(engine::TextHAlignment alignment) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(m_pContent))
        label->setHorizontalAlignment(alignment);
}

void BaseChatUnit::onEnter() {
    engine::Layer::onEnter();
}

void BaseChatUnit::onExit() {
    engine::Layer::onExit();
}

bool BaseChatUnit::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Without a target or handler the touch is not claimed, so it goes on to other delegates.
    if (!touch || !m_pClickTarget || !m_pClickHandler)
        return false;
    const engine::Point point = convertTouchToNodeSpace(touch);
    // The size is cut to whole units: with a width of 80.7, a touch at x 80.5 misses.
    const int width = static_cast<int>(getContentSize().width);
    const int height = static_cast<int>(getContentSize().height);
    if (!(point.x > 0 && point.x < width && point.y > 0 && point.y < height))
        return false;
    (m_pClickTarget.get()->*m_pClickHandler)(this);
    return true;
}

void BaseChatUnit::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                               true);
}

void BaseChatUnit::setClickCallBack(engine::Ref* target, SelChatUnitHandler handler) {
    // To change only the handler, set a null target first.
    if (target == m_pClickTarget.get())
        return;
    m_pClickTarget.reset(target);
    m_pClickHandler = handler;
}

bool FaceChatUnit::initChatUnit(engine::SpriteFrame* frame) {
    if (!engine::Layer::init() || !frame)
        return false;
    return showContent(engine::Sprite::createWithSpriteFrame(frame));
}
