/*
 * Finds character borders by testing each byte for the UTF-8 continuation pattern, without
 * checking that sequences are well formed.
 */
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {
bool isContinuation(unsigned char byte) {
    // Continuation bytes have 10 as their top bits: 0xA9 gives 0x80, while the lead byte 0xC3
    // gives 0xC0.
    return (byte & 0xC0) == 0x80;
}
} // namespace

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text)
        if (!isContinuation(byte))
            ++count;
    return count;
}

std::string utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i])))
            continue;
        // Cutting at the next lead byte keeps the last character whole: "éa" with count 1 is cut
        // at i = 2.
        if (seen == count)
            return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::size_t utf8LastCharacterBytes(const std::string& text) {
    std::size_t bytes = 0;
    for (std::size_t i = text.size(); i > 0; --i) {
        ++bytes;
        if (!isContinuation(static_cast<unsigned char>(text[i - 1])))
            break;
    }
    return bytes;
}

} // namespace engine
