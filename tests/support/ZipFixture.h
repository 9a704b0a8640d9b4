#pragma once
// Zip archives for tests, written with minizip's writer: entries in the order
// given, names exactly as given (folders end in "/"), contents deflated.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes the archive to `path`; false when it cannot be written.
bool writeZip(const std::string& path, const ZipEntries& entries);
// The archive's bytes (written through a scratch file beside `scratchPath`).
std::string zipBytes(const std::string& scratchPath, const ZipEntries& entries);

} // namespace testsupport
