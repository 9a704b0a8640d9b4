#pragma once

namespace engine {

// Puts everything of the io area back to its start state, for tests: the file
// utilities' roots, search paths and pack provider, and the stored settings read.
void resetIo();

} // namespace engine
