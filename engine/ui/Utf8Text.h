#pragma once
// Character-wise editing of UTF-8 text for the text-entry widgets. A
// character is a lead byte with the continuation bytes after it, so
// malformed text is cut between bytes it already has and never rewritten.
#include <cstddef>
#include <string>

namespace engine {

// Characters in the text.
std::size_t utf8Length(const std::string& text);
// The first `count` characters.
std::string utf8Prefix(const std::string& text, std::size_t count);
// How many bytes the last character takes (0 for empty text).
std::size_t utf8LastCharacterBytes(const std::string& text);

} // namespace engine
