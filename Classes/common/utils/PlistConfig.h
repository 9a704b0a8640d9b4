#pragma once
// What the two settings files share: a dictionary of texts read from a
// property list in the writable folder or on the search paths, and the reads
// by key.
#include <string>
#include <vector>

#include "common/utils/TextFormat.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class PlistConfig : public engine::Ref {
public:
    ~PlistConfig() override;

    // The value's text; the empty text, with one log line, for an absent key.
    // Valid until the end of the current frame.
    const char* getPath(const char* key);
    // The value used as a format for the arguments, at most 16,383
    // characters. The format comes from a file, so each conversion is checked
    // against its argument's type (see TextFormat.h).
    template <class... Args> const char* getPathWithFormat(const char* key, const Args&... args) {
        return formatValue(key, std::vector<FormatArg>{FormatArg(args)...});
    }

    const std::string& getConfigPath() const { return m_strPath; }
    engine::Dictionary* getDictionary() const { return m_dicConfig.get(); }

protected:
    PlistConfig() = default;
    // Drops the dictionary held and sets the path to the writable folder
    // followed by the name.
    void resetTo(const char* fileName);
    // Reads the file at the path from disk; false when it holds no data. A
    // file the program writes back is read with `keepRefused`, so that one it
    // cannot read is kept as "<name>.bad" before a save replaces it.
    bool loadFromWritableFile(bool keepRefused);
    void adopt(engine::Dictionary* dictionary);

    engine::RefPtr<engine::Dictionary> m_dicConfig;
    std::string m_strPath;

private:
    const char* formatValue(const char* key, const std::vector<FormatArg>& args);
    // Looks the key up, logging an absent one; null when absent.
    const engine::Ref* valueFor(const char* key);
};
