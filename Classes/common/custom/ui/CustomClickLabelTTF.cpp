/*
 * Ties the label's touch handling to its time in the scene: entering adds it to the touch
 * dispatcher, leaving takes it out again, and `m_bRegistered` records which of the two holds. An
 * accepted touch runs through the shared `Ex` handlers from start to end; one that ends unmoved on
 * the label also calls the stored handler on the stored target. Target, handler and text must all
 * be set, or the tap does nothing more.
 */
#include "common/custom/ui/CustomClickLabelTTF.h"

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

CustomClickLabelTTF* CustomClickLabelTTF::create(const std::string& text, const std::string& fontName,
                                                 float fontSize, const engine::Size& dimensions,
                                                 engine::TextHAlignment hAlignment,
                                                 engine::TextVAlignment vAlignment) {
    return engine::makeLabel<CustomClickLabelTTF>([&](CustomClickLabelTTF* label) {
        return label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

CustomClickLabelTTF::~CustomClickLabelTTF() = default;

void CustomClickLabelTTF::onEnter() {
    // The flag keeps the label from being added twice if it enters again without having left.
    if (!m_bRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority,
                                                                                   true);
        m_bRegistered = true;
    }
    engine::LabelTTFEx::onEnter();
}

void CustomClickLabelTTF::onExit() {
    if (m_bRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        m_bRegistered = false;
    }
    engine::LabelTTFEx::onExit();
}

void CustomClickLabelTTF::setTouchPriority(int priority) {
    if (priority == m_nTouchPriority || !m_bRegistered)
        return;
    m_nTouchPriority = priority;
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    // The dispatcher was given the priority when the label was added, so the label is taken out
    // and added again for the new one to count.
    dispatcher->removeDelegate(this);
    dispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
}

void CustomClickLabelTTF::setClickCallBack(engine::Ref* target, ClickHandler handler) {
    if (target == m_pClickTarget.get())
        return;
    m_pClickTarget = target;
    m_pClickHandler = handler;
}

bool CustomClickLabelTTF::isTouchInside(engine::Touch* touch) const {
    engine::Point point = touch->getLocation();
    // `boundingBox()` is in the parent's space, so the touch is converted to that space first; a
    // label without a parent is tested with the location as it comes.
    if (getParent())
        point = getParent()->convertToNodeSpace(point);
    return boundingBox().containsPoint(point);
}

bool CustomClickLabelTTF::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touch || !isVisible() || !hasVisibleParents() || !isTouchInside(touch))
        return false;
    return ccTouchBeganEx(this, touch, event);
}

void CustomClickLabelTTF::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    ccTouchMovedEx(this, touch, event);
}

void CustomClickLabelTTF::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Ref* target = m_pClickTarget.get();
    if (!m_bMoved && isTouchInside(touch) && target && m_pClickHandler && m_pClickContent) {
        // The callback may drop this label (a new text for its rich-text
        // owner): it stays alive until the touch is done with it.
        engine::RefPtr<engine::Ref> self(this);
        engine::RefPtr<engine::String> content = m_pClickContent;
        (target->*m_pClickHandler)(content.get());
        engine::log("CustomLabelTTF----");
    }
    // Runs for a touch that clicked and for one that did not, and after the callback, which is why
    // the label has to outlive that call.
    ccTouchEndedEx(this, touch, event);
}
