/*
 * Converts between UTF-8 and code points and breaks text into measured lines. layoutText splits
 * its input at newlines and hands each paragraph to one LineBreaker, which appends finished lines
 * to the layout's list. The widest line and the line count then give the layout its size. Widths
 * come from the provider's advances, so the provider used for drawing should be the one used here.
 */
#include "engine/graphics/LabelText.h"

#include "engine/graphics/LabelFont.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Widths are sums of float advances; a line that fits exactly must not wrap on rounding.
constexpr float kFitTolerance = 1e-3f;

// Greedy wrapping: words go on the current line while they fit. It holds references to the font
// name, the provider and the output list, so it must not outlive them.
class LineBreaker {
public:
    LineBreaker(const std::string& fontName, float fontSize, float maxWidth, LabelFontProvider& provider,
                std::vector<TextLine>& out)
        : m_fontName(fontName), m_fontSize(fontSize), m_maxWidth(maxWidth), m_provider(provider), m_out(out) {
    }

    // Resets the line state and appends at least one line, even for empty text; that is how blank
    // lines keep their height.
    void paragraph(const std::u32string& text) {
        m_line = TextLine();
        m_visible = false;
        m_firstLine = true;
        // Without a maximum width the paragraph stays one line, with its leading and trailing
        // spaces counted.
        if (m_maxWidth <= 0) {
            for (char32_t c : text)
                add(c);
            m_out.push_back(m_line);
            return;
        }
        std::u32string spaces;
        float spacesWidth = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            // Spaces are held back until the next word shows whether they stay on this line or
            // vanish at a wrap.
            if (text[i] == U' ') {
                spaces += text[i];
                spacesWidth += advance(text[i]);
                ++i;
                continue;
            }
            // A wide character is a word by itself, so a line can break on either side of it;
            // narrow ones run on to the next space or wide character.
            std::size_t start = i;
            if (isWideCharacter(text[i]))
                ++i;
            else
                while (i < text.size() && text[i] != U' ' && !isWideCharacter(text[i]))
                    ++i;
            std::u32string word = text.substr(start, i - start);
            float wordWidth = 0;
            for (char32_t c : word)
                wordWidth += advance(c);

            // Spaces that ended a wrapped line do not start the next one.
            if (!m_firstLine && !m_visible && m_line.text.empty()) {
                spaces.clear();
                spacesWidth = 0;
            }
            // With a maximum of 30 and advances of 6, "ab cde" needs 12 + 6 + 18 = 36, so "cde"
            // moves to a new line of width 18 and the space is dropped.
            if (fits(m_line.width + spacesWidth + wordWidth)) {
                for (char32_t c : spaces)
                    add(c);
                for (char32_t c : word)
                    add(c);
                m_visible = true;
            } else {
                // On a wrap the held spaces go to neither line. If the line has no word yet, they
                // are leading spaces and are kept.
                if (m_visible)
                    breakLine();
                else
                    for (char32_t c : spaces)
                        add(c);
                if (fits(m_line.width + wordWidth)) {
                    for (char32_t c : word)
                        add(c);
                } else {
                    // A word wider than a whole line is split between characters: with a maximum
                    // of 20 and advances of 6, "abcdef" becomes "abc" and "def". The m_visible
                    // test lets each line take one character even if that alone is too wide, so no
                    // line is left without one.
                    for (char32_t c : word) {
                        if (m_visible && !fits(m_line.width + advance(c)))
                            breakLine();
                        add(c);
                        m_visible = true;
                    }
                }
                m_visible = true;
            }
            spaces.clear();
            spacesWidth = 0;
        }
        // Trailing spaces are kept only if all of them fit; they never start a new line.
        if (!spaces.empty() && (m_firstLine || m_visible) && fits(m_line.width + spacesWidth))
            for (char32_t c : spaces)
                add(c);
        m_out.push_back(m_line);
    }

private:
    float advance(char32_t c) { return m_provider.advance(m_fontName, m_fontSize, c); }
    bool fits(float width) const { return width <= m_maxWidth + kFitTolerance; }
    void add(char32_t c) {
        m_line.text += c;
        m_line.width += advance(c);
    }
    void breakLine() {
        m_out.push_back(m_line);
        m_line = TextLine();
        m_visible = false;
        m_firstLine = false;
    }

    const std::string& m_fontName;
    float m_fontSize;
    float m_maxWidth;
    LabelFontProvider& m_provider;
    std::vector<TextLine>& m_out;
    TextLine m_line;
    bool m_visible = false;  // the line holds more than spaces
    bool m_firstLine = true; // of the paragraph: its leading spaces count
};

} // namespace

// Turns malformed input into U+FFFD instead of failing. No byte yields more than one character, so
// the reserved size suffices.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        if (b < 0x80) {
            out += char32_t(b);
            ++i;
            continue;
        }
        int extra = 0;
        // min is the smallest code point that needs this sequence length. It rejects overlong
        // forms: C0 80 would give 0, which is below 0x80.
        char32_t cp = 0, min = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text, so a sequence cut off at the end is
        // not read past it.
        bool ok = i + std::size_t(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char c = s[i + std::size_t(k)];
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += kReplacement;
            // Skips one byte only, so a good character after a broken start survives: C3 41 gives
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out += cp;
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Surrogates and values beyond Unicode have no UTF-8 form and are written as U+FFFD, the
        // bytes EF BF BD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = kReplacement;
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Decides both where lines may break and how wide a character is estimated to be. Half-width
// katakana, from U+FF61 on, count as narrow.
bool isWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)       // Hangul jamo
           || (c >= 0x2E80 && c <= 0x303F)    // radicals, CJK symbols and punctuation
           || (c >= 0x3040 && c <= 0x33FF)    // kana, bopomofo, compatibility
           || (c >= 0x3400 && c <= 0x4DBF)    // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)    // unified ideographs
           || (c >= 0xA000 && c <= 0xA4CF)    // Yi
           || (c >= 0xAC00 && c <= 0xD7AF)    // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // compatibility forms
           || (c >= 0xFF00 && c <= 0xFF60)    // full-width forms
           || (c >= 0xFFE0 && c <= 0xFFE6)    // full-width signs
           || (c >= 0x20000 && c <= 0x3FFFD); // supplementary ideographs
}

TextLayout layoutText(const std::u32string& text, const std::string& fontName, float fontSize, float maxWidth,
                      float lineGap, LabelFontProvider& provider) {
    TextLayout layout;
    layout.lineHeight = provider.lineHeight(fontName, fontSize);
    // Empty text has a line height but no lines, unlike a lone newline, which gives two empty
    // ones.
    if (text.empty())
        return layout;
    LineBreaker breaker(fontName, fontSize, maxWidth, provider, layout.lines);
    std::u32string paragraph;
    for (char32_t c : text) {
        if (c == U'\n') {
            breaker.paragraph(paragraph);
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph += c;
        }
    }
    // The text after the last newline is a paragraph too, even when empty: "a\n" has two lines.
    breaker.paragraph(paragraph);
    for (const auto& line : layout.lines)
        if (line.width > layout.width)
            layout.width = line.width;
    const auto count = float(layout.lines.size());
    // Gaps lie only between lines: three lines of 14 with a gap of 2 are 42 + 4 = 46 high. The
    // count is at least 1 here, since empty text has already returned.
    layout.height = count * layout.lineHeight + (count - 1) * lineGap;
    return layout;
}

} // namespace engine
