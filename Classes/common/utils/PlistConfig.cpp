/*
 * Loads a dictionary of texts and answers reads by key from it. A derived class first calls
 * resetTo, which drops the dictionary and fixes the path, then loadFromWritableFile; when that
 * answers false it must call adopt itself, because until then there is no dictionary at all. Reads
 * go through valueFor, and a text found, formatted or not, leaves as an autoreleased string.
 */
#include "common/utils/PlistConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace {

constexpr std::size_t kFormattedMax = 16383;

// Handed out as the text of an absent key.
const char kEmpty[] = "";

// The caller keeps the text until the frame ends, like any autoreleased object.
const char* frameText(const std::string& text) {
    return engine::String::create(text)->getCString();
}

} // namespace

PlistConfig::~PlistConfig() = default;

void PlistConfig::resetTo(const char* fileName) {
    m_dicConfig.reset();
    m_strPath = engine::FileUtils::getInstance().getWritablePath() + (fileName ? fileName : "");
}

bool PlistConfig::loadFromWritableFile(bool keepRefused) {
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::getInstance().getFileDataFromDisk(m_strPath, "rb", &size);
    if (!data)
        return false;
    const auto* bytes = reinterpret_cast<const char*>(data);
    const bool hasData = size > 0;
    if (keepRefused) {
        // An empty file is kept aside too, then the packaged copy is read.
        engine::Dictionary* read = engine::PropertyList::settingsFromData(bytes, size, m_strPath);
        if (hasData)
            adopt(read);
    } else if (hasData) {
        adopt(engine::PropertyList::dictionaryFromData(bytes, size, m_strPath));
    }
    delete[] data;
    // Also true when the parser gave null for a file with bytes in it: adopt has then installed an
    // empty dictionary, and the caller does not go on to another copy.
    return hasData;
}

void PlistConfig::adopt(engine::Dictionary* dictionary) {
    m_dicConfig.reset(dictionary ? dictionary : engine::Dictionary::create());
}

const engine::Ref* PlistConfig::valueFor(const char* key) {
    const engine::Ref* value = key && m_dicConfig ? m_dicConfig->objectForKey(key) : nullptr;
    if (!value)
        engine::log("resource get empty : %s", key ? key : "");
    return value;
}

const char* PlistConfig::getPath(const char* key) {
    // A value that is present but not a string fails the cast and gives the empty text without a
    // log line.
    const auto* text = dynamic_cast<const engine::String*>(valueFor(key));
    return text ? frameText(text->getString()) : kEmpty;
}

const char* PlistConfig::formatValue(const char* key, const std::vector<FormatArg>& args) {
    const auto* text = dynamic_cast<const engine::String*>(valueFor(key));
    return text ? frameText(formatText(text->getString(), args, kFormattedMax)) : kEmpty;
}
