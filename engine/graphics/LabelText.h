#pragma once
// Text handling shared by the labels: UTF-8 decoding and the line breaking of
// text labels.
#include <string>
#include <vector>

namespace engine {

class LabelFontProvider;

// Code points of UTF-8 text. A malformed, overlong or truncated sequence gives
// U+FFFD for its first byte and decoding goes on with the next byte.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

// Chinese, Japanese and Korean characters and full-width forms: a line may
// break before or after any of them.
bool isWideCharacter(char32_t codePoint);

struct TextLine {
    std::u32string text;
    float width = 0; // sum of the advances
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;      // the widest line
    float lineHeight = 0; // of the font at the size
    float height = 0;     // lines x line height, plus the gaps between lines
};

// Lays the text out in lines. "\n" always breaks (a final "\n" ends with an
// empty line). With a width above 0 lines wrap at spaces, the spaces at a
// break are dropped, a word wider than the width breaks between characters
// (at least one character per line) and wide characters break anywhere.
// `lineGap` is added between lines.
TextLayout layoutText(const std::u32string& text, const std::string& fontName, float fontSize, float maxWidth,
                      float lineGap, LabelFontProvider& provider);

} // namespace engine
