#pragma once
// The base of every window logic. Destroying a logic removes every callback
// and packet listener it registered, so logics never unregister those by
// hand; game-event listeners are theirs to remove.
#include "engine/base/Create.h"
#include "engine/base/Ref.h"

class UIBaseLogic : public engine::Ref {
public:
    UIBaseLogic() = default;
    ~UIBaseLogic() override;
};

// A new logic of class T that has run its init, as the caller's reference
// (the HUD's logic registry owns what its creators answer); null when init refuses.
template <class T> T* retainedLogic() {
    T* logic = engine::createRef<T>();
    if (logic)
        logic->retain();
    return logic;
}
