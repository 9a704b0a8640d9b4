#pragma once
// The lines readers write about a file they could not have. A pack known to be
// damaged has been named once, in its own line, for all the files it holds, so
// a reader's line about one of them drops to a debug line.
#include <string>

#include "engine/base/Log.h"

namespace engine {

// Whether the file would come from a pack known to be damaged.
bool isInDamagedPack(const std::string& name);
// The reader's line at the level given (an error goes to the error log), or a
// debug line when the file is of a pack known to be damaged.
void sayFileFault(const std::string& name, LogLevel level, const std::string& text);

} // namespace engine
