#pragma once
// Hands the device keys to every registered key delegate, in registration order.
// Changes made during a delivery wait until it ends, as with touches.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/input/DelegateHandler.h"
#include "engine/scene/InputDelegates.h"

namespace engine {

enum class KeypadMsgType { BackClicked, MenuClicked, VolumeUpClicked, VolumeDownClicked };

class KeypadHandler : public DelegateHandler {
public:
    explicit KeypadHandler(KeypadDelegate* delegate) : DelegateHandler(delegate), m_delegate(delegate) {}
    KeypadDelegate* getDelegate() const { return m_delegate; }

private:
    KeypadDelegate* m_delegate;
};

class KeypadDispatcher : public Ref {
public:
    KeypadDispatcher();
    ~KeypadDispatcher() override;

    // A delegate already registered stays where it is.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    // Delivers to every delegate; false when there was none.
    bool dispatchKeypadMSG(KeypadMsgType type);
    bool isDispatching() const { return m_pending.isDispatching(); }

    // Registered delegates, in delivery order.
    std::vector<KeypadDelegate*> getDelegates() const;

private:
    void forceAdd(KeypadHandler* handler);
    void forceRemove(const void* key);
    void applyPendingChanges();

    std::vector<RefPtr<KeypadHandler>> m_handlers;
    PendingRegistrations m_pending;
};

} // namespace engine
