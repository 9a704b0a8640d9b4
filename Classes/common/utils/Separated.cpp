/*
 * Cuts separated texts into pieces and numbers, and shortens UTF-8 text at a character boundary.
 * The readers build on nonEmpty: numbers converts its pieces, and attributeGroups cuts at ";" and
 * then runs numbers on each group. Results are copies, independent of the text passed in.
 */
#include "common/utils/Separated.h"

#include "common/utils/Decimal.h"

namespace separated {

std::vector<std::string> nonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> list;
    // Searching for an empty separator would match at the start position every time, and the loop
    // below would never advance.
    if (separator.empty()) {
        if (!text.empty())
            list.emplace_back(text);
        return list;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string_view::npos ? text.size() : at;
        if (end > start)
            list.emplace_back(text.substr(start, end - start));
        if (at == std::string_view::npos)
            return list;
        start = at + separator.size();
    }
}

std::vector<std::string> all(std::string_view text, char separator) {
    std::vector<std::string> list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            list.emplace_back(text.substr(start));
            return list;
        }
        list.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<int> numbers(std::string_view text, std::string_view separator) {
    std::vector<int> list;
    for (const std::string& piece : nonEmpty(text, separator))
        list.push_back(decimal::leading(piece));
    return list;
}

std::vector<std::vector<int>> attributeGroups(std::string_view text) {
    std::vector<std::vector<int>> groups;
    for (const std::string& group : nonEmpty(text, ";")) {
        std::vector<int> values = numbers(group, ",");
        // Dropped groups leave no gap, so "1,2;,;3" gives two groups and the index is not the
        // place in the text.
        if (!values.empty())
            groups.push_back(std::move(values));
    }
    return groups;
}

} // namespace separated

namespace utf8 {

std::string cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return std::string(text);
    // With limit 4, a text of "abc" and a two-byte character has a continuation byte at index 4;
    // end steps back to 3, the lead byte, and "abc" remains.
    std::size_t end = limit;
    // Back off the continuation bytes (10xxxxxx) of the character at the
    // limit, and its lead byte with them.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

} // namespace utf8
