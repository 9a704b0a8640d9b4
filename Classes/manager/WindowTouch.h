#pragma once
// Windows keep a touch to themselves. A list button, scroll view or input box
// claims a touch without swallowing it, so that the list around it still sees
// the drag; the touch dispatcher would then offer it to everything asked
// after, the controls of the windows beneath included. This filter, which the
// UI stack gives the dispatcher, lets such a touch on only to the handlers of
// the same stacked window; a claim outside every stacked window (the HUD's own
// controls) goes on as before.
#include "engine/scene/InputDelegates.h"

namespace windowtouch {

// The touch dispatcher's shared-claim filter.
bool sharesClaim(engine::TargetedTouchDelegate* claimer, engine::TargetedTouchDelegate* next);

} // namespace windowtouch
