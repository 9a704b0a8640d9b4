/*
 * Reads decimal numbers out of text in two ways. The lenient path goes through prefix, which steps
 * over blanks and a sign before converting; leading keeps just its value, and amount clamps that
 * value. The strict path is one template behind both overloads of whole.
 */
#include "common/utils/Decimal.h"

#include <charconv>
#include <system_error>

namespace decimal {

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Prefix prefix(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    const std::size_t sign = at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || negative))
        ++at;
    // from_chars takes a "-" itself but no "+"; a second sign is no number.
    if (at == text.size() || !isDigit(text[at]))
        return Prefix();
    // A minus sign stays in the range so that INT_MIN converts without overflow, while a plus is
    // skipped. For " +5" the conversion starts at index 2 and end becomes 3.
    const char* first = text.data() + (negative ? sign : at);
    const char* last = text.data() + text.size();
    Prefix read;
    const std::from_chars_result got = std::from_chars(first, last, read.value);
    // from_chars leaves the value untouched on overflow, so the limit is set by hand.
    if (got.ec == std::errc::result_out_of_range) {
        read.value = negative ? INT_MIN : INT_MAX;
        read.fits = false;
    }
    // Out of range, from_chars still stops after the last digit.
    read.end = static_cast<std::size_t>(got.ptr - text.data());
    return read;
}

int leading(std::string_view text) {
    return prefix(text).value;
}

int amount(std::string_view text, int limit) {
    if (limit < 0)
        limit = 0;
    const int value = leading(text);
    if (value < 0)
        return 0;
    return value > limit ? limit : value;
}

namespace {

template <typename Number> bool wholeNumber(std::string_view text, Number& out) {
    // from_chars would accept "-5", so the first character must be a digit.
    if (text.empty() || !isDigit(text.front()))
        return false;
    Number value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end)
        return false;
    out = value;
    return true;
}

} // namespace

bool whole(std::string_view text, int& out) {
    return wholeNumber(text, out);
}

bool whole(std::string_view text, long long& out) {
    return wholeNumber(text, out);
}

} // namespace decimal
