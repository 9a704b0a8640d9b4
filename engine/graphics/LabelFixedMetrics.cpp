/*
 * Each measure is the font size times a factor fixed at construction; the font name is ignored,
 * and isWideCharacter alone picks both advance and face name.
 */
#include "engine/graphics/LabelFixedMetrics.h"

#include "engine/graphics/LabelText.h"

namespace engine {

float FixedMetricFontProvider::lineHeight(const std::string&, float fontSize) {
    return fontSize * m_line;
}

float FixedMetricFontProvider::advance(const std::string&, float fontSize, char32_t codePoint) {
    return fontSize * (isWideCharacter(codePoint) ? m_wide : m_narrow);
}

std::string FixedMetricFontProvider::faceFor(const std::string&, char32_t codePoint) {
    return isWideCharacter(codePoint) ? "fixed-wide" : "fixed";
}

} // namespace engine
