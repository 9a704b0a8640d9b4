/*
 * Keeps one shared set of texts, built and loaded on the first request and loaded again on the
 * next request after a purge.
 */
#include "common/utils/LanguageConfig.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace {

LanguageConfig* s_sharedLanguageConfig = nullptr;

} // namespace

LanguageConfig* LanguageConfig::sharedConfig() {
    if (!s_sharedLanguageConfig) {
        s_sharedLanguageConfig = new LanguageConfig();
        s_sharedLanguageConfig->initWithConfigPath("language.plist");
    }
    return s_sharedLanguageConfig;
}

void LanguageConfig::purgeSharedConfig() {
    engine::releaseIf(s_sharedLanguageConfig);
    s_sharedLanguageConfig = nullptr;
}

bool LanguageConfig::initWithConfigPath(const char* fileName) {
    resetTo(fileName);
    // The writable copy wins outright; the two sources are not merged.
    if (loadFromWritableFile(false))
        return true;
    // Building a std::string from a null pointer is undefined, hence the substitute.
    const std::string name = fileName ? fileName : "";
    adopt(
        engine::PropertyList::dictionaryFromFile(engine::FileUtils::getInstance().fullPathForFilename(name)));
    return true;
}
