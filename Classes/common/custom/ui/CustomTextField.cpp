/*
 * Builds the text field and ties its input registrations to its time on stage. Both factories end
 * in initWithPlaceHolder, and onEnter and onExit add and remove the same two delegates around the
 * base class's own steps.
 */
#include "common/custom/ui/CustomTextField.h"

#include "common/custom/CreateWith.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

CustomTextField* CustomTextField::createTextField(const engine::Size& size) {
    return createTextField("Please Input", size, engine::kTextAlignmentLeft, "", 18);
}

CustomTextField* CustomTextField::createTextField(const std::string& placeholder, const engine::Size& size,
                                                  engine::TextHAlignment alignment,
                                                  const std::string& fontName, float fontSize) {
    return createWith<CustomTextField>([&](CustomTextField* field) {
        return field->initWithPlaceHolder(placeholder, size, alignment, fontName, fontSize);
    });
}

void CustomTextField::onEnter() {
    engine::TextFieldTTF::onEnter();
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    director->getKeypadDispatcher()->addDelegate(this);
}

void CustomTextField::onExit() {
    engine::Director* director = engine::Director::getInstance();
    // The field has several base classes; the cast picks the touch delegate among them, the one
    // registered in onEnter.
    director->getTouchDispatcher()->removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    director->getKeypadDispatcher()->removeDelegate(this);
    // The base class leaves last, the reverse of onEnter.
    engine::TextFieldTTF::onExit();
}
