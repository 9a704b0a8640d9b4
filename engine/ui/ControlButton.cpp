#include "engine/ui/ControlButton.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/actions/PropertyActions.h"

namespace engine {

namespace {

Point centreOf(const Size& size) {
    return Point(size.width / 2, size.height / 2);
}

} // namespace

ControlButton::ControlButton() = default;

ControlButton::~ControlButton() {
    releaseIf(m_currentTitle);
    releaseIf(m_titleLabel);
    releaseIf(m_backgroundSprite);
    releaseIf(m_titleDispatchTable);
    releaseIf(m_titleColorDispatchTable);
    releaseIf(m_titleLabelDispatchTable);
    releaseIf(m_backgroundSpriteDispatchTable);
}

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

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12), Scale9Sprite::create());
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                        float fontSize) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create(title, fontName, fontSize),
                                            Scale9Sprite::create());
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* backgroundSprite) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), backgroundSprite);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* backgroundSprite) {
    if (!Control::init())
        return false;
    engineAssert(label, "Label must not be nil.");
    engineAssert(backgroundSprite, "Background sprite must not be nil.");
    auto* text = dynamic_cast<LabelProtocol*>(label);
    auto* colour = dynamic_cast<RGBAProtocol*>(label);
    engineAssert(!label || (text && colour), "");

    m_parentInited = true;
    setTitleDispatchTable(IntDictionary::create());
    setTitleColorDispatchTable(IntDictionary::create());
    setTitleLabelDispatchTable(IntDictionary::create());
    setBackgroundSpriteDispatchTable(IntDictionary::create());
    setTouchEnabled(true);
    m_isPushed = false;
    m_zoomOnTouchDown = true;
    assignRetained(m_currentTitle, static_cast<String*>(nullptr));
    m_doesAdjustBackgroundImage = true;
    m_preferredSize = Size();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));

    setTitleLabel(label);
    setBackgroundSprite(backgroundSprite);
    setColor(Colour3B::WHITE);
    setOpacity(255);
    setOpacityModifyRGB(true);

    setTitleForState(String::create(text ? text->getString() : std::string()), kControlStateNormal);
    setTitleColorForState(colour ? colour->getColor() : Colour3B::WHITE, kControlStateNormal);
    setTitleLabelForState(label, kControlStateNormal);
    setBackgroundSpriteForState(backgroundSprite, kControlStateNormal);

    setLabelAnchorPoint(Point(0.5f, 0.5f));
    needsLayout();
    return true;
}

// --- state ---

void ControlButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    Control::setSelected(selected);
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    // A disabled button stays disabled when the highlight goes.
    if (highlighted)
        m_state = kControlStateHighlighted;
    else
        m_state = m_enabled ? kControlStateNormal : kControlStateDisabled;
    Control::setHighlighted(highlighted);
    stopActionByTag(kControlButtonZoomActionTag);
    needsLayout();
    if (m_zoomOnTouchDown)
        runZoom();
}

void ControlButton::runZoom() {
    const float scale = (isHighlighted() && isEnabled() && !isSelected()) ? 1.1f : 1.0f;
    Action* zoom = ScaleTo::create(0.05f, scale);
    zoom->setTag(kControlButtonZoomActionTag);
    runAction(zoom);
}

void ControlButton::needsLayout() {
    if (!m_parentInited)
        return;
    if (m_titleLabel)
        m_titleLabel->setVisible(false);
    if (m_backgroundSprite)
        m_backgroundSprite->setVisible(false);
    if (m_titleLabel)
        m_titleLabel->setAnchorPoint(m_labelAnchorPoint);

    assignRetained(m_currentTitle, getTitleForState(m_state));
    m_currentTitleColor = getTitleColorForState(m_state);
    setTitleLabel(getTitleLabelForState(m_state));

    if (m_titleLabel) {
        if (auto* text = dynamic_cast<LabelProtocol*>(m_titleLabel); text && m_currentTitle)
            text->setString(m_currentTitle->getString());
        if (auto* colour = dynamic_cast<RGBAProtocol*>(m_titleLabel))
            colour->setColor(m_currentTitleColor);
        m_titleLabel->setPosition(centreOf(getContentSize()));
    }

    setBackgroundSprite(getBackgroundSpriteForState(m_state));
    if (m_backgroundSprite)
        m_backgroundSprite->setPosition(centreOf(getContentSize()));

    const Size titleSize = m_titleLabel ? m_titleLabel->boundingBox().size : Size();
    if (m_backgroundSprite) {
        if (m_doesAdjustBackgroundImage) {
            m_backgroundSprite->setPreferredSize(
                Size(titleSize.width + m_marginH * 2.0f, titleSize.height + m_marginV * 2.0f));
        } else {
            Size preferred = m_backgroundSprite->getPreferredSize();
            if (preferred.width <= 0)
                preferred.width = titleSize.width;
            if (preferred.height <= 0)
                preferred.height = titleSize.height;
            m_backgroundSprite->setPreferredSize(preferred);
        }
    }

    Rect box;
    bool any = false;
    for (Node* node : {static_cast<Node*>(m_titleLabel), static_cast<Node*>(m_backgroundSprite)}) {
        if (!node)
            continue;
        box = any ? box.unionWithRect(node->boundingBox()) : node->boundingBox();
        any = true;
    }
    setContentSize(box.size);

    const Point centre = centreOf(getContentSize());
    if (m_titleLabel) {
        m_titleLabel->setPosition(centre);
        m_titleLabel->setVisible(true);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setPosition(centre);
        m_backgroundSprite->setVisible(true);
    }
}

// --- touches ---

bool ControlButton::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!canTakeTouch(touch))
        return false;
    m_isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted())
            setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside
                                                     : kControlEventTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch, (void)event;
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

// --- colour and opacity ---

void ControlButton::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    if (!m_backgroundSpriteDispatchTable)
        return;
    for (const auto& entry : m_backgroundSpriteDispatchTable->entries())
        static_cast<Scale9Sprite*>(entry.second)->setOpacity(opacity);
}

void ControlButton::setColor(const Colour3B& colour) {
    Control::setColor(colour);
    if (!m_backgroundSpriteDispatchTable)
        return;
    for (const auto& entry : m_backgroundSpriteDispatchTable->entries())
        static_cast<Scale9Sprite*>(entry.second)->setColor(colour);
}

// --- what is shown now ---

void ControlButton::setTitleLabel(Node* label) {
    assignRetained(m_titleLabel, label);
}

void ControlButton::setBackgroundSprite(Scale9Sprite* sprite) {
    assignRetained(m_backgroundSprite, sprite);
}

// --- sizing ---

void ControlButton::setPreferredSize(const Size& size) {
    if (size.width == 0 && size.height == 0) {
        m_doesAdjustBackgroundImage = true;
    } else {
        m_doesAdjustBackgroundImage = false;
        if (m_backgroundSpriteDispatchTable)
            for (const auto& entry : m_backgroundSpriteDispatchTable->entries())
                static_cast<Scale9Sprite*>(entry.second)->setPreferredSize(size);
    }
    m_preferredSize = size;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    m_doesAdjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Point& anchor) {
    m_labelAnchorPoint = anchor;
    if (m_titleLabel)
        m_titleLabel->setAnchorPoint(anchor);
}

void ControlButton::setMargins(int marginH, int marginV) {
    m_marginH = marginH;
    m_marginV = marginV;
    needsLayout();
}

// --- tables ---

void ControlButton::setTitleDispatchTable(IntDictionary* table) {
    assignRetained(m_titleDispatchTable, table);
}

void ControlButton::setTitleColorDispatchTable(IntDictionary* table) {
    assignRetained(m_titleColorDispatchTable, table);
}

void ControlButton::setTitleLabelDispatchTable(IntDictionary* table) {
    assignRetained(m_titleLabelDispatchTable, table);
}

void ControlButton::setBackgroundSpriteDispatchTable(IntDictionary* table) {
    assignRetained(m_backgroundSpriteDispatchTable, table);
}

bool ControlButton::showsEntryOf(IntDictionary* table, ControlState state) const {
    // The current state shows its own entry, or the normal one when it has none.
    if (state == m_state)
        return true;
    return state == kControlStateNormal && (!table || !table->objectForKey(static_cast<int>(m_state)));
}

namespace {
Ref* entryWithFallback(const IntDictionary* table, ControlState state) {
    if (!table)
        return nullptr;
    if (Ref* entry = table->objectForKey(static_cast<int>(state)))
        return entry;
    return table->objectForKey(static_cast<int>(kControlStateNormal));
}
} // namespace

// --- titles ---

String* ControlButton::getTitleForState(ControlState state) const {
    return static_cast<String*>(entryWithFallback(m_titleDispatchTable, state));
}

void ControlButton::setTitleForState(String* title, ControlState state) {
    if (!m_titleDispatchTable)
        return;
    m_titleDispatchTable->removeObjectForKey(static_cast<int>(state));
    if (title)
        m_titleDispatchTable->setObject(title, static_cast<int>(state));
    if (showsEntryOf(m_titleDispatchTable, state))
        needsLayout();
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    setTitleForState(String::create(title), state);
}

Colour3B ControlButton::getTitleColorForState(ControlState state) const {
    if (auto* colour = static_cast<Colour3Object*>(entryWithFallback(m_titleColorDispatchTable, state)))
        return colour->getValue();
    return Colour3B::WHITE;
}

void ControlButton::setTitleColorForState(const Colour3B& colour, ControlState state) {
    if (!m_titleColorDispatchTable)
        return;
    m_titleColorDispatchTable->setObject(Colour3Object::create(colour), static_cast<int>(state));
    if (showsEntryOf(m_titleColorDispatchTable, state))
        needsLayout();
}

Node* ControlButton::getTitleLabelForState(ControlState state) const {
    return static_cast<Node*>(entryWithFallback(m_titleLabelDispatchTable, state));
}

void ControlButton::setTitleLabelForState(Node* label, ControlState state) {
    if (!m_titleLabelDispatchTable)
        return;
    const int key = static_cast<int>(state);
    RefPtr<Node> keep(label); // it may be the label about to be dropped
    if (auto* old = static_cast<Node*>(m_titleLabelDispatchTable->objectForKey(key))) {
        removeChild(old, true);
        m_titleLabelDispatchTable->removeObjectForKey(key);
    }
    if (label) {
        m_titleLabelDispatchTable->setObject(label, key);
        label->setVisible(false);
        label->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(label, 1);
    }
    if (showsEntryOf(m_titleLabelDispatchTable, state))
        needsLayout();
}

void ControlButton::setTitleTTFForState(const std::string& fontName, ControlState state) {
    String* title = getTitleForState(state);
    setTitleLabelForState(LabelTTF::create(title ? title->getString() : std::string(), fontName, 12), state);
}

std::string ControlButton::getTitleTTFForState(ControlState state) const {
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state)))
        return label->getFontName();
    return std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, ControlState state) {
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state)))
        label->setFontSize(size);
}

float ControlButton::getTitleTTFSizeForState(ControlState state) const {
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state)))
        return label->getFontSize();
    return 0;
}

void ControlButton::setTitleBMFontForState(const std::string& fntFile, ControlState state) {
    String* title = getTitleForState(state);
    setTitleLabelForState(LabelBMFont::create(title ? title->getString() : std::string(), fntFile), state);
}

std::string ControlButton::getTitleBMFontForState(ControlState state) const {
    if (auto* label = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state)))
        return label->getFntFile();
    return std::string();
}

// --- backgrounds ---

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    return static_cast<Scale9Sprite*>(entryWithFallback(m_backgroundSpriteDispatchTable, state));
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state) {
    if (!sprite || !m_backgroundSpriteDispatchTable)
        return;
    const int key = static_cast<int>(state);
    RefPtr<Scale9Sprite> keep(sprite); // it may be the sprite about to be dropped
    if (auto* old = static_cast<Scale9Sprite*>(m_backgroundSpriteDispatchTable->objectForKey(key))) {
        removeChild(old, true);
        m_backgroundSpriteDispatchTable->removeObjectForKey(key);
    }
    m_backgroundSpriteDispatchTable->setObject(sprite, key);
    sprite->setVisible(false);
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(sprite);
    if (m_preferredSize.width != 0 || m_preferredSize.height != 0)
        sprite->setPreferredSize(m_preferredSize);
    if (showsEntryOf(m_backgroundSpriteDispatchTable, state))
        needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    if (frame)
        setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
}

void ControlButton::setBackgroundTextureForState(Texture2D* texture, ControlState state) {
    if (texture)
        setBackgroundSpriteFrameForState(
            SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())), state);
}

} // namespace engine
