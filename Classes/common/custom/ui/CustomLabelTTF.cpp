/*
 * Builds text labels that report a touch to their owner through a stored member function. The
 * shorter create forms fill in defaults and pass on to the longest, which initialises the label.
 * Entering the scene registers it with the touch dispatcher and leaving takes it out again; in
 * between, ccTouchBegan tests each touch against the label's box and calls the handler that
 * setClickCallBack stored.
 */
#include "common/custom/ui/CustomLabelTTF.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, engine::Size(), engine::kTextAlignmentCenter,
                  engine::kVerticalTextAlignmentTop);
}

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                       const engine::Size& dimensions, engine::TextHAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, engine::kVerticalTextAlignmentTop);
}

CustomLabelTTF* CustomLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                       const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                       engine::TextVAlignment vAlignment) {
    return engine::makeLabel<CustomLabelTTF>([&](CustomLabelTTF* label) {
        return label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

CustomLabelTTF::~CustomLabelTTF() = default;

void CustomLabelTTF::onEnter() {
    engine::LabelTTFEx::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void CustomLabelTTF::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::LabelTTFEx::onExit();
}

void CustomLabelTTF::setClickCallBack(engine::Ref* target, ClickHandler handler) {
    if (target == m_pClickTarget.get())
        return;
    m_pClickTarget = target;
    m_pClickHandler = handler;
}

bool CustomLabelTTF::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Without both a target and a handler the touch is turned down, so a label with no callback
    // does not swallow it.
    if (!touch || !m_pClickTarget || !m_pClickHandler)
        return false;
    // Whole points, strictly inside: a touch on the very edge is not the label's.
    const engine::Point local = convertToNodeSpace(touch->getLocation());
    // The fraction is cut off first: a label 80.9 wide takes touches with x below 80, and 80.5 is
    // already outside.
    const float width = std::trunc(m_contentSize.width);
    const float height = std::trunc(m_contentSize.height);
    if (!(local.x > 0 && local.x < width && local.y > 0 && local.y < height))
        return false;
    // The local reference keeps the target alive through the call, even if the handler gives this
    // label another target.
    engine::RefPtr<engine::Ref> target = m_pClickTarget;
    (target.get()->*m_pClickHandler)(this);
    engine::log("CustomLabelTTF----");
    return true;
}
