#pragma once
// "language.plist": the texts that the start-up and update screens show
// before the configuration database is open. Read-only.
#include "common/utils/PlistConfig.h"

class LanguageConfig : public PlistConfig {
public:
    // Created, loaded and kept for the program on first use.
    static LanguageConfig* sharedConfig();
    // Drops the singleton (tests start clean with it).
    static void purgeSharedConfig();

    // The writable folder's copy when it holds data, else the file the search
    // paths give for the name; a missing file answers every key with the
    // empty text. Always true.
    bool initWithConfigPath(const char* fileName);

private:
    LanguageConfig() = default;
};
