#pragma once
// Decoders shared by the readers of files that embed binary data in text:
// base64, and zlib or gzip streams inflated within a bound.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Appends the bytes of base64 text (the standard alphabet, padded with "="
// to whole groups of four) to `out`. Whitespace is skipped anywhere; false,
// with `out` unchanged, for any other character outside the alphabet, wrong
// padding, or text after the padding.
bool decodeBase64(const std::string& text, std::vector<unsigned char>& out);

// Appends the inflated bytes of one whole zlib or gzip stream (told apart by
// its header) to `out`. False when the stream is corrupt or cut short, or when
// it would inflate to more than `limit` bytes.
bool inflateBounded(const std::vector<unsigned char>& in, std::size_t limit, std::vector<unsigned char>& out);

} // namespace engine
