#pragma once
// The base of every window logic. Destroying a logic removes every callback
// and packet listener it registered, so logics never unregister those by
// hand; game-event listeners are theirs to remove.
#include "engine/base/Ref.h"

class UIBaseLogic : public engine::Ref {
public:
    UIBaseLogic() = default;
    ~UIBaseLogic() override;
};
