#include "common/utils/Decimal.h"

#include <charconv>
#include <climits>
#include <system_error>

namespace decimal {

int leading(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // from_chars takes a "-" itself but no "+"; a second sign is no number.
    const std::size_t firstDigit = negative ? 1 : 0;
    if (text.size() <= firstDigit || text[firstDigit] < '0' || text[firstDigit] > '9')
        return 0;
    int value = 0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range)
        return negative ? INT_MIN : INT_MAX;
    return value;
}

bool whole(std::string_view text, int& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    int value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end)
        return false;
    out = value;
    return true;
}

} // namespace decimal
