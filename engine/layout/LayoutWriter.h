#pragma once
// Writes layout records as a version 5 layout file, for fixtures and tools.
//
// The string cache is the document's own when it has one (strings it lacks
// are appended), so a parsed file writes back with its indices; otherwise it
// is built from the strings in use, most used first (ties in order of first
// use), with the empty string always present. Every node counts one use of
// the empty string, as the editor's publisher does.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

std::vector<uint8_t> writeLayout(const LayoutDocument& document);
// Creates the folders on the way; false when the file cannot be written.
bool writeLayoutFile(const LayoutDocument& document, const std::string& path);
// The string cache writeLayout would use.
std::vector<std::string> layoutStringCache(const LayoutDocument& document);

} // namespace engine
