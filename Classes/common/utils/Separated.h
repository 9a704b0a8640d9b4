#pragma once
// The readers of the game's separated texts: pieces between separators, the
// attribute text of equipment, and a byte limit that keeps UTF-8 whole. Numbers
// inside them read through decimal::leading.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace separated {

// The pieces between occurrences of the separator that hold something: empty
// ones are dropped, so "a,,b," gives "a" and "b". An empty separator gives the
// whole text, when it is not empty.
std::vector<std::string> nonEmpty(std::string_view text, std::string_view separator);

// Every piece between the separators, empty ones included: n separators give
// n + 1 pieces, so "a,,b," gives "a", "", "b" and "" and an empty text gives
// one empty piece. For texts whose fields are known by their place.
std::vector<std::string> all(std::string_view text, char separator);

// The leading decimal numbers of the non-empty pieces, in order.
std::vector<int> numbers(std::string_view text, std::string_view separator);

// An attribute text "type,value,bonus,extra;...": groups at ";", numbers at
// ","; empty groups and empty numbers are skipped, and a number without
// leading digits reads as 0.
std::vector<std::vector<int>> attributeGroups(std::string_view text);

} // namespace separated

namespace utf8 {

// At most `limit` bytes of the text, never ending inside a multi-byte
// character: a character the limit would split is left out whole.
std::string cut(std::string_view text, std::size_t limit);

} // namespace utf8
