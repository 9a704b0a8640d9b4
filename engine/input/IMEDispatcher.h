#pragma once
// The input method: which delegate takes typed text, and the on-screen keyboard.
//
// There is no system keyboard here. The keyboard is simulated: opening it
// attaches a delegate and tells every delegate that the keyboard will show and
// did show at a settable rectangle; closing it detaches the delegate, then tells
// them it will hide and did hide. Text arrives through typeText, deleteBackward,
// commit and cancel, which the host, the launcher's key presses and tests call.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/IMEDelegate.h"

namespace engine {

class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();

    // Delegates register themselves on construction and leave on destruction.
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);

    // Switches the text to `delegate` when the attached one lets go and
    // `delegate` accepts; attaching the attached one again answers true.
    bool attachDelegateWithIME(IMEDelegate* delegate);
    // False when `delegate` is not the attached one or refuses.
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return m_attached; }

    // To the attached delegate; nothing without one.
    void dispatchInsertText(const char* text, int length);
    void dispatchDeleteBackward();

    // To every delegate, in registration order.
    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

    // --- the simulated keyboard ---
    // Where the open keyboard sits, in design points (y up).
    void setKeyboardRect(const Rect& rect) { m_keyboardRect = rect; }
    const Rect& getKeyboardRect() const { return m_keyboardRect; }
    bool isKeyboardShown() const { return m_keyboardShown; }
    // Attaches `delegate`, then shows the keyboard; false when the attach fails.
    bool openKeyboard(IMEDelegate* delegate);
    // Detaches the attached delegate (when there is one), then hides the keyboard.
    void closeKeyboard();

    // --- typing, as the host and tests deliver it ---
    void typeText(const std::string& text);
    void typeDeleteBackward();
    // The return key: "\n" to the attached delegate, then the keyboard closes.
    void commit();
    // The keyboard closes without a return: the attached delegate is detached.
    void cancel();

    // No attached delegate, keyboard hidden, empty rectangle. Delegates stay
    // registered: they leave when they are destroyed.
    void reset();

private:
    IMEDispatcher() = default;
    bool isRegistered(const IMEDelegate* delegate) const;
    void announce(void (IMEDelegate::*notification)(IMEKeyboardNotificationInfo&),
                  IMEKeyboardNotificationInfo& info);
    void setKeyboardShown(bool shown);

    std::vector<IMEDelegate*> m_delegates;
    IMEDelegate* m_attached = nullptr;
    Rect m_keyboardRect;
    bool m_keyboardShown = false;
};

} // namespace engine
