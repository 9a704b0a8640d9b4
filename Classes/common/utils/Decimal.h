#pragma once
// The one reader of decimal numbers in the game's texts, bounded by the int
// range. Every form reads with std::from_chars, so no hand-written digit loop
// can overflow or read past the text.
//
// Two rules, because the texts ask for two:
// - a number a text starts with (`leading`, `prefix`, `amount`): the reading
//   the server's and the tables' texts were written for, and what a typed box
//   holds: blanks, an optional sign, digits up to the first other character;
// - a text that is a number and nothing else (`whole`): for texts the client
//   checks before it trusts them, where "12abc" must not pass as 12.
#include <climits>
#include <cstddef>
#include <string_view>

namespace decimal {

// A number read at the start of a text.
struct Prefix {
    int value = 0;       // held to the int range; 0 when no digit came
    std::size_t end = 0; // characters read, blanks and sign included; 0 when no digit came
    bool fits = true;    // false when the digits ran past the int range
};

// Blanks (space, tab, line and page breaks), an optional "+" or "-", then
// digits up to the first other character.
Prefix prefix(std::string_view text);

// The number a text starts with, as `prefix` reads it: 0 when no digit
// follows the blanks and the sign; a longer run of digits reads as INT_MAX
// or INT_MIN. What follows the digits is ignored.
int leading(std::string_view text);

// A typed count or price: the number the text starts with, 0 when it is
// negative and `limit` (at least 0) when it is above it. Every amount box reads its text
// this way, so " 12", "+5" and "12abc" are 12, 5 and 12 in all of them.
int amount(std::string_view text, int limit = INT_MAX);

// The whole text as a number from 0 to INT_MAX: digits only, no sign, no
// space. False, with `out` unchanged, for anything else.
bool whole(std::string_view text, int& out);
// The same for counts past the int range (byte sizes): 0 to LLONG_MAX.
bool whole(std::string_view text, long long& out);

} // namespace decimal
