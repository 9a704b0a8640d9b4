#pragma once
// "res_config.plist", the writable settings: read at first use, changed in
// memory, written back whole on request.
#include "common/utils/PlistConfig.h"

class PlistHandler : public PlistConfig {
public:
    // Created, loaded and kept for the program on first use.
    static PlistHandler* sharedConfig();
    // Drops the singleton, so that the next sharedConfig reads the file again.
    static void deletePlistContent();

    // The writable folder's copy when it holds data, else a copy of that name
    // on the search paths and packs, else an empty dictionary. Always true.
    bool initWithConfigPath(const char* fileName);
    // In memory only, until saveDataToFile.
    void setContent(const char* key, const char* value);
    // Replaces the file in the writable folder; false when it cannot be written.
    bool saveDataToFile();

private:
    PlistHandler() = default;
};
