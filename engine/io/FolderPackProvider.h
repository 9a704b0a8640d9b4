#pragma once
// A pack provider whose packs are plain folders on disk, for tests and the
// desktop run. A pack path names a folder; a file name inside a pack is a path
// relative to that folder, with slashes or backslashes and in any letter case.
// Packs are asked in the order they were opened or created.
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/PackProvider.h"

namespace engine {

class FolderPackProvider : public PackProvider {
public:
    bool hasFile(const std::string& name) override;
    unsigned char* getFileData(const std::string& name, unsigned long* size) override;

    bool isOpen(const std::string& packPath) override;
    // Fails when the pack is open already or the folder does not exist.
    bool open(const std::string& packPath, bool readOnly) override;
    // Creates the folder when missing (files already there stay) and opens it writable.
    bool create(const std::string& packPath) override;
    bool removePack(const std::string& packPath) override;

    bool hasFile(const std::string& packPath, const std::string& name) override;
    // Removes a file, or a folder with everything below it.
    bool removeFile(const std::string& packPath, const std::string& name) override;
    bool addFile(const std::string& packPath, const std::string& name, FILE* stream,
                 unsigned long size) override;
    bool addFile(const std::string& packPath, const std::string& name, const unsigned char* data,
                 unsigned long size) override;
    // Folders need no compaction; both succeed on an open writable pack.
    bool defrag(const std::string& packPath) override;
    bool flush(const std::string& packPath) override;

private:
    struct Pack {
        std::string path;   // as it was opened: the key
        std::string folder; // with a final "/"
        bool readOnly;
    };
    const Pack* findLocked(const std::string& packPath) const;
    const Pack* writableLocked(const std::string& packPath, const char* what) const;
    bool writeLocked(const std::string& packPath, const std::string& name, const unsigned char* data,
                     unsigned long size);

    std::mutex m_mutex;
    std::vector<Pack> m_packs;
};

} // namespace engine
