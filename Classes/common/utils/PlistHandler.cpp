/*
 * Builds the settings object on first use and keeps it behind one file-level pointer. Whichever
 * copy the texts were read from, saveDataToFile writes the whole dictionary to the writable path
 * that resetTo fixed.
 */
#include "common/utils/PlistHandler.h"

#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace {

PlistHandler* s_sharedPlistHandler = nullptr;

} // namespace

PlistHandler* PlistHandler::sharedConfig() {
    if (!s_sharedPlistHandler) {
        s_sharedPlistHandler = new PlistHandler();
        s_sharedPlistHandler->initWithConfigPath("res_config.plist");
    }
    return s_sharedPlistHandler;
}

void PlistHandler::deletePlistContent() {
    engine::releaseIf(s_sharedPlistHandler);
    s_sharedPlistHandler = nullptr;
}

bool PlistHandler::initWithConfigPath(const char* fileName) {
    resetTo(fileName);
    if (loadFromWritableFile(true))
        return true;
    // Both branches end in adopt, so a dictionary exists even when no file was found; setContent
    // relies on that, as it uses m_dicConfig directly.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (fileName && files.isFileExist(fileName))
        adopt(engine::PropertyList::dictionaryFromFile(fileName));
    else
        adopt(nullptr);
    return true;
}

void PlistHandler::setContent(const char* key, const char* value) {
    if (!key)
        return;
    m_dicConfig->setObject(engine::String::create(value ? value : ""), key);
}

bool PlistHandler::saveDataToFile() {
    return engine::PropertyList::writeToFile(m_dicConfig.get(), m_strPath);
}
