#include <cstddef>
#include <string>
#include <vector>

#include "common/utils/Separated.h"
#include "common/utils/Utils.h"

void Utils::split(const std::string& text, const std::string& separator, std::vector<std::string>& list) {
    for (std::string& piece : separated::nonEmpty(text, separator))
        list.push_back(std::move(piece));
}

std::string Utils::substr(const std::string& text, const std::string& separator) {
    std::size_t at = text.find(separator);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string Utils::replaceStr(const std::string& text, const std::string& part) {
    std::string out = text;
    if (part.empty())
        return out;
    // The search resumes where the removal happened, so text that the removal
    // brings together before that place is not looked at again.
    for (std::size_t at = out.find(part); at != std::string::npos; at = out.find(part, at))
        out.erase(at, part.size());
    return out;
}

void Utils::textReplace(std::string& text, const std::string& part, const std::string& replacement) {
    if (part.empty())
        return;
    // Resuming at the start of the inserted text lets an occurrence that the
    // replacement completes be found; when the replacement holds the part
    // itself that would never end, so the search then resumes after it.
    const bool resumeAfter = replacement.find(part) != std::string::npos;
    for (std::size_t at = text.find(part); at != std::string::npos;) {
        text.replace(at, part.size(), replacement);
        at = text.find(part, resumeAfter ? at + replacement.size() : at);
    }
}

bool Utils::isDigit(const std::string& text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int Utils::getPutinLeng(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        i += (byte >= 0xE0 && byte <= 0xEF) ? 3 : 1;
    }
    return count;
}

int Utils::strColorToInt(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'z')
        return digit - 87;
    if (digit >= 'A' && digit <= 'Z')
        return digit - 55;
    return 255;
}

engine::Colour3B Utils::setColorToString(const std::string& text) {
    // A code shorter than six digits reads its missing digits as 0.
    auto digit = [&text](std::size_t i) { return i < text.size() ? strColorToInt(text[i]) : 0; };
    auto channel = [&digit](std::size_t i) {
        return static_cast<uint8_t>((16 * digit(i) + digit(i + 1)) % 256);
    };
    return engine::Colour3B(channel(0), channel(2), channel(4));
}
