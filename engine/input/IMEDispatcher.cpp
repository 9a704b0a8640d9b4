/*
 * Routes typed text to the one attached delegate and keyboard notifications to all registered
 * ones, through a single shared dispatcher. Delegates register in their constructor and leave in
 * their destructor. Opening the keyboard attaches a delegate first and then shows the keyboard;
 * closing detaches first and then hides it, and a refusal stops either one. The dispatcher holds
 * plain pointers and does not own the delegates.
 */
#include "engine/input/IMEDispatcher.h"

#include <algorithm>

namespace engine {

IMEDelegate::IMEDelegate() {
    IMEDispatcher::sharedDispatcher()->addDelegate(this);
}

IMEDelegate::~IMEDelegate() {
    IMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::sharedDispatcher()->openKeyboard(this);
}

// Once the detach has succeeded nobody is attached, unless a callback attached someone, so
// closeKeyboard() normally goes straight to hiding the keyboard.
bool IMEDelegate::detachWithIME() {
    IMEDispatcher* dispatcher = IMEDispatcher::sharedDispatcher();
    if (!dispatcher->detachDelegateWithIME(this))
        return false;
    dispatcher->closeKeyboard();
    return true;
}

bool IMEDelegate::isAttachedWithIME() const {
    return IMEDispatcher::sharedDispatcher()->getAttachedDelegate() == this;
}

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
    // Never destroyed: delegates that outlive static destruction still find it.
    static IMEDispatcher* dispatcher = new IMEDispatcher();
    return dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (delegate && !isRegistered(delegate))
        m_delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it == m_delegates.end())
        return;
    // Taken off the list before the keyboard is announced as closing, so announce() cannot reach
    // an object that is being destroyed.
    m_delegates.erase(it);
    if (m_attached == delegate) {
        // Gone, not detached: nothing is called on it any more; the others hear the keyboard close.
        m_attached = nullptr;
        setKeyboardShown(false);
    }
}

bool IMEDispatcher::isRegistered(const IMEDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

// Both sides are asked before anything changes, so a refusal leaves the present attachment as it
// was. A delegate that is already attached gets true without a second didAttachWithIME().
bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || !isRegistered(delegate))
        return false;
    if (m_attached == delegate)
        return true;
    if (m_attached && !m_attached->canDetachWithIME())
        return false;
    if (!delegate->canAttachWithIME())
        return false;
    IMEDelegate* previous = m_attached;
    // Switched before the callbacks, so isAttachedWithIME() already gives the new answer inside
    // them.
    m_attached = delegate;
    if (previous)
        previous->didDetachWithIME();
    delegate->didAttachWithIME();
    return true;
}

// Leaves the keyboard as it is; hiding it is up to the caller.
bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || m_attached != delegate || !delegate->canDetachWithIME())
        return false;
    m_attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

// Text that arrives while nobody is attached is dropped, and so is empty text.
void IMEDispatcher::dispatchInsertText(const char* text, int length) {
    if (m_attached && text && length > 0)
        m_attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (m_attached)
        m_attached->deleteBackward();
}

void IMEDispatcher::announce(void (IMEDelegate::*notification)(IMEKeyboardNotificationInfo&),
                             IMEKeyboardNotificationInfo& info) {
    // A delegate may go away while the others are told; only those still registered are called.
    const std::vector<IMEDelegate*> delegates = m_delegates;
    // Walks the copy, since a callback may change m_delegates and invalidate its iterators. A
    // delegate registered during the round is not in the copy and misses this notification.
    for (IMEDelegate* delegate : delegates)
        if (isRegistered(delegate))
            (delegate->*notification)(info);
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    announce(&IMEDelegate::keyboardWillShow, info);
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    announce(&IMEDelegate::keyboardDidShow, info);
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    announce(&IMEDelegate::keyboardWillHide, info);
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    announce(&IMEDelegate::keyboardDidHide, info);
}

// Announces changes only: when the keyboard is already up and another delegate takes over, nobody
// is notified. With a keyboard 200 high at y = 0, showing runs from y = -200 to 0 and hiding from
// 0 to -200. The "will" and "did" calls follow each other directly, with a duration of 0.
void IMEDispatcher::setKeyboardShown(bool shown) {
    if (m_keyboardShown == shown)
        return;
    m_keyboardShown = shown;
    // The keyboard rises from below the window and sinks back there.
    Rect below(m_keyboardRect.origin.x, m_keyboardRect.origin.y - m_keyboardRect.size.height,
               m_keyboardRect.size.width, m_keyboardRect.size.height);
    IMEKeyboardNotificationInfo info;
    info.begin = shown ? below : m_keyboardRect;
    info.end = shown ? m_keyboardRect : below;
    if (shown) {
        dispatchKeyboardWillShow(info);
        dispatchKeyboardDidShow(info);
    } else {
        dispatchKeyboardWillHide(info);
        dispatchKeyboardDidHide(info);
    }
}

bool IMEDispatcher::openKeyboard(IMEDelegate* delegate) {
    if (!attachDelegateWithIME(delegate))
        return false;
    setKeyboardShown(true);
    return true;
}

// An attached delegate that refuses to detach keeps the keyboard open. With nobody attached the
// keyboard is simply hidden.
void IMEDispatcher::closeKeyboard() {
    if (m_attached && !detachDelegateWithIME(m_attached))
        return;
    setKeyboardShown(false);
}

// The length is passed along, so the text is not measured by its terminating zero.
void IMEDispatcher::typeText(const std::string& text) {
    dispatchInsertText(text.data(), static_cast<int>(text.size()));
}

void IMEDispatcher::typeDeleteBackward() {
    dispatchDeleteBackward();
}

// The return key has to go out before the keyboard closes, because closing detaches the delegate
// that should receive it.
void IMEDispatcher::commit() {
    dispatchInsertText("\n", 1);
    closeKeyboard();
}

// Closes like commit(), but the delegate gets no "\n".
void IMEDispatcher::cancel() {
    closeKeyboard();
}

// Sets the state back without calling any delegate: no detach, no keyboard notification.
// Registrations stay, as they last as long as the delegates themselves.
void IMEDispatcher::reset() {
    m_attached = nullptr;
    m_keyboardShown = false;
    m_keyboardRect = Rect();
}

} // namespace engine
