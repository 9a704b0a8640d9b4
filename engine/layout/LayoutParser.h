#pragma once
// Turns the bytes of a layout file (version 5) into its records, checking
// everything on the way: the magic and the version, every read against the
// bytes left, every count against the bytes left, every string index against
// the cache, property and keyframe types, easing kinds and the nesting depth.
// Nothing is applied to engine nodes here.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/layout/LayoutDocument.h"

namespace engine {

struct LayoutParseResult {
    bool ok = false;
    // Why the file was refused, with the byte offset; empty when ok.
    std::string error;
    // Bytes after the root node; a valid file has none, but they do not make it unreadable.
    std::size_t trailingBytes = 0;
};

// Nodes nested deeper than this are refused (real layouts stay far below it).
constexpr std::size_t kLayoutMaxNodeDepth = 128;
// Strings are copied out of the cache wherever they are used; a small file
// that reuses one long string very often must not grow without bound.
constexpr std::size_t kLayoutMaxExpandedTextBytes = 32u << 20;

// `document` is overwritten; on failure its content is unspecified.
LayoutParseResult parseLayout(const uint8_t* data, std::size_t size, LayoutDocument* document);

} // namespace engine
