/*
 * Hands out the metrics provider in use and keeps a FreeType provider beside it for as long as the
 * system exists. Font-file calls go to the FreeType one even while another provider is set, so
 * their effect shows once it is back.
 */
#include "engine/graphics/LabelFont.h"

#include "engine/graphics/BitmapFontConfiguration.h"
#include "engine/graphics/LabelFreeType.h"

namespace engine {

LabelFontSystem& LabelFontSystem::getInstance() {
    // Allocated once and not deleted, so code running during static destruction can still use it.
    static LabelFontSystem* instance = new LabelFontSystem();
    return *instance;
}

LabelFontSystem::LabelFontSystem() : m_freeType(std::make_shared<FreeTypeFontProvider>()) {
    m_provider = m_freeType;
}

void LabelFontSystem::setProvider(std::shared_ptr<LabelFontProvider> provider) {
    if (provider)
        m_provider = std::move(provider);
    else
        m_provider = m_freeType;
}

LabelFontProvider& LabelFontSystem::provider() {
    return *m_provider;
}

bool LabelFontSystem::initWithFontFile(const std::string& path) {
    return m_freeType->setBundledFont(path);
}

std::string LabelFontSystem::bundledFontFile() {
    return m_freeType->bundledFontFile();
}

std::string LabelFontSystem::cjkFontFile() {
    return m_freeType->cjkFontFile();
}

void LabelFontSystem::reset() {
    // The loaded faces stay: reading the CJK font again for every test would cost more than it shows.
    m_freeType->useSystemFonts();
    m_provider = m_freeType;
    m_rendersWithFreeType = false;
    BitmapFontConfiguration::purgeCache();
}

} // namespace engine
