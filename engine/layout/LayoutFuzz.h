#pragma once
// One entry point over the whole layout path for fuzz programs and their
// replayed crash inputs: the bytes are parsed; a file that parses is written
// back and parsed again, and must give the same records (its string cache may
// gain the strings it lacked); then the bytes are
// read into nodes with the default loaders (resources are looked for under a
// folder that does not exist, so nothing outside the input is read). Log lines
// are kept off the console and the auto-release pool is drained at the end.
#include <cstddef>
#include <cstdint>

namespace engine {

// False when a file that parsed did not write back to the same records; a
// crash or a sanitizer report is a failure too.
bool fuzzReadLayout(const uint8_t* data, std::size_t size);

} // namespace engine
