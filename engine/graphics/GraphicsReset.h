#pragma once

namespace engine {

// Puts everything of the graphics area back to its start state, for tests:
// the texture cache (pending asynchronous loads dropped, worker stopped), the
// sprite-frame, animation and shader caches, the default pixel format and the
// GL error state.
void resetGraphics();

// Empties the caches when the director ends; registered once, by the first cache made.
void registerGraphicsPurgeHook();

} // namespace engine
