#pragma once
// Objects that take typed text (text fields, edit boxes) or want to hear when
// the on-screen keyboard comes and goes. Every delegate hears the keyboard
// notifications; only the attached one receives text.
#include "engine/base/Geometry.h"

namespace engine {

struct IMEKeyboardNotificationInfo {
    Rect begin;         // where the keyboard is when the animation starts, design points
    Rect end;           // where it will be when the animation ends
    float duration = 0; // seconds
};

class IMEDelegate {
public:
    // Registers with the input method for as long as the object lives.
    IMEDelegate();
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    // Takes the input method and opens the keyboard; false when this delegate
    // or the one attached now refuses.
    virtual bool attachWithIME();
    // Gives the input method up and closes the keyboard; false when not attached or refused.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}

    // Typed text, UTF-8; the return key arrives as "\n".
    virtual void insertText(const char* text, int length) { (void)text, (void)length; }
    virtual void deleteBackward() {}

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) { (void)info; }
};

} // namespace engine
