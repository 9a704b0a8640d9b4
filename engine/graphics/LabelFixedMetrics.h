#pragma once
// Label metrics without fonts, for tests: every narrow character advances by
// `narrow` x size, every wide (CJK) one by `wide` x size, and a line is
// `line` x size high. With the defaults a size-20 "a" is 10 wide, a Chinese
// character 20 and a line 20.
#include "engine/graphics/LabelFont.h"

namespace engine {

class FixedMetricFontProvider : public LabelFontProvider {
public:
    explicit FixedMetricFontProvider(float narrow = 0.5f, float wide = 1.0f, float line = 1.0f)
        : m_narrow(narrow), m_wide(wide), m_line(line) {}

    float lineHeight(const std::string& fontName, float fontSize) override;
    float advance(const std::string& fontName, float fontSize, char32_t codePoint) override;
    std::string faceFor(const std::string& fontName, char32_t codePoint) override;

private:
    float m_narrow, m_wide, m_line;
};

} // namespace engine
