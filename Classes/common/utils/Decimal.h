#pragma once
// The one reader of decimal numbers in the game's texts, bounded by the int
// range. Both forms read with std::from_chars, so no hand-written digit loop
// can overflow or read past the text.
#include <string_view>

namespace decimal {

// The number a text starts with: an optional "+" or "-", then digits, held
// to the int range (a longer run of digits reads as INT_MAX or INT_MIN).
// 0 when no digit follows the sign. What follows the digits is ignored.
int leading(std::string_view text);

// The whole text as a number from 0 to INT_MAX: digits only, no sign, no
// space. False, with `out` unchanged, for anything else.
bool whole(std::string_view text, int& out);

} // namespace decimal
