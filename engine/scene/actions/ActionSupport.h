#pragma once
// Helpers shared by the concrete actions.
#include <utility>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace engine {

// Allocates, runs init and autoreleases; destroys and returns null when init fails.
template <class T, class... Args> T* createAction(Args&&... args) {
    return createRef<T>(std::forward<Args>(args)...);
}

// Implemented by actions that place children on a time line (sequence, spawn,
// repeat). They take their progress in double precision, so that boundaries
// deep inside long or nested time lines still fall on the frame the time rules
// give; a float progress would drift by more than the tolerance.
class PreciseUpdate {
public:
    virtual void updatePrecise(double t) = 0;

protected:
    ~PreciseUpdate() = default;
};

// An action held by another one (a composite or an ease): retained, with its
// precise form looked up once.
struct ChildAction {
    RefPtr<FiniteTimeAction> action;
    PreciseUpdate* precise = nullptr;

    ChildAction() = default;
    explicit ChildAction(FiniteTimeAction* child)
        : action(child), precise(dynamic_cast<PreciseUpdate*>(child)) {}

    // Drives the child to progress t, in double precision when it takes it.
    void update(double t) const {
        if (precise)
            precise->updatePrecise(t);
        else
            action->update(static_cast<float>(t));
    }
};

} // namespace engine
