/*
 * Keeps every value as text in one dictionary, whatever its kind: the setters turn a bool or a
 * number into a string, and the getters parse that string back or give the caller's default. Both
 * sides go through values(), which loads the dictionary on demand, so no separate load call is
 * needed. A reset drops changes that were not flushed.
 */
#include "engine/io/StoredSettings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine {

StoredSettings& StoredSettings::getInstance() {
    static StoredSettings instance;
    return instance;
}

void StoredSettings::reset() {
    m_values.reset();
    m_path.clear();
}

Dictionary* StoredSettings::values() {
    if (!m_values) {
        m_path = FileUtils::getInstance().getWritablePath() + fileName();
        // A save killed between its write and its rename left its temporary file.
        removeLeftoverTemporaries(m_path);
        // A first run has no file yet: start empty without an error line.
        m_values = PropertyList::settingsFromDiskFile(m_path);
    }
    return m_values.get();
}

// The pointer leads into the stored String, so use it before that key is set again. An entry of
// another kind, such as a nested dictionary, counts as absent.
const std::string* StoredSettings::text(const std::string& key) {
    auto* s = dynamic_cast<String*>(values()->objectForKey(key));
    return s ? &s->getString() : nullptr;
}

void StoredSettings::setText(const std::string& key, const std::string& value) {
    values()->setObject(String::create(value), key);
}

bool StoredSettings::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* t = text(key);
    if (t && *t == "true")
        return true;
    if (t && *t == "false")
        return false;
    return defaultValue;
}

int StoredSettings::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* t = text(key);
    if (!t || t->empty())
        return defaultValue;
    // strtol reports overflow through errno and never clears it, so an old ERANGE would spoil a
    // good number. "12px" stops at the p and gives the default.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(t->c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return defaultValue;
    return static_cast<int>(v);
}

float StoredSettings::getFloatForKey(const std::string& key, float defaultValue) {
    const std::string* t = text(key);
    if (!t || t->empty())
        return defaultValue;
    char* end = nullptr;
    float v = std::strtof(t->c_str(), &end);
    return *end == '\0' ? v : defaultValue;
}

std::string StoredSettings::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* t = text(key);
    return t ? *t : defaultValue;
}

void StoredSettings::setBoolForKey(const std::string& key, bool value) {
    setText(key, value ? "true" : "false");
}

void StoredSettings::setIntegerForKey(const std::string& key, int value) {
    setText(key, std::to_string(value));
}

void StoredSettings::setFloatForKey(const std::string& key, float value) {
    char buffer[32];
    // Nine significant digits tell any two floats apart: 0.1f is stored as 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    setText(key, buffer);
}

void StoredSettings::setStringForKey(const std::string& key, const std::string& value) {
    setText(key, value);
}

bool StoredSettings::flush() {
    // This call comes first because it also sets m_path, which is empty before the first use and
    // after a reset.
    Dictionary* d = values();
    return PropertyList::writeToFile(d, m_path);
}

} // namespace engine
