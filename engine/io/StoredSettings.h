#pragma once
// Small values kept by key between runs, in one file of the writable folder.
// The file is read at first use; changes reach it with flush.
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

namespace engine {

class StoredSettings {
public:
    static StoredSettings& getInstance();
    static const char* fileName() { return "StoredSettings.plist"; }

    // An absent key, or a stored text that is not of the asked kind, gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the file; false when it cannot be written.
    bool flush();

    // Forgets the values read, so that the next use reads the file again.
    void reset();

private:
    StoredSettings() = default;
    Dictionary* values();
    const std::string* text(const std::string& key);
    void setText(const std::string& key, const std::string& value);

    RefPtr<Dictionary> m_values;
    std::string m_path;
};

} // namespace engine
