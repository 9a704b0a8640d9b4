#pragma once
// The registry of open packs, in the order they were opened or created. A file
// is read from the first pack that holds it. The engine's pack hooks forward
// here once the launch installs the registry as the file utilities' provider.
//
// The list has its own lock; each entry is shared, so a pack dropped from the
// list while a worker still uses it closes when that use ends.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/PackProvider.h"
#include "packs/IExplorer.h"

class ZpExplorer : public engine::PackProvider {
public:
    static ZpExplorer* sharedZpExplorer();
    // Drops every pack, closing those no one uses any more (tests start clean).
    void reset();

    bool openZpk(const std::string& packPath, bool readOnly);
    bool createZpkFile(const std::string& packPath);
    bool IsOpen(const std::string& packPath);
    std::shared_ptr<IExplorer> getFileZpk(const std::string& packPath);

    bool hasFile(const std::string& name) override;
    unsigned char* getFileData(const std::string& name, unsigned long* size) override;
    bool isDamaged(const std::string& name) override;

    bool hasFile(const std::string& packPath, const std::string& name) override;
    bool flush(const std::string& packPath) override;
    bool defrag(const std::string& packPath) override;
    bool addFileData(const std::string& packPath, const std::string& name, const unsigned char* data,
                     unsigned long size);
    bool addFileData(const std::string& packPath, const std::string& name, FILE* stream, unsigned long size);
    bool delFileData(const std::string& packPath, const std::string& name);
    // Drops every registry entry of the pack.
    bool delFileData(const std::string& packPath);

    // The provider's names for the operations above.
    bool isOpen(const std::string& packPath) override { return IsOpen(packPath); }
    bool open(const std::string& packPath, bool readOnly) override { return openZpk(packPath, readOnly); }
    bool create(const std::string& packPath) override { return createZpkFile(packPath); }
    bool removePack(const std::string& packPath) override { return delFileData(packPath); }
    bool removeFile(const std::string& packPath, const std::string& name) override {
        return delFileData(packPath, name);
    }
    bool addFile(const std::string& packPath, const std::string& name, FILE* stream,
                 unsigned long size) override {
        return addFileData(packPath, name, stream, size);
    }
    bool addFile(const std::string& packPath, const std::string& name, const unsigned char* data,
                 unsigned long size) override {
        return addFileData(packPath, name, data, size);
    }

private:
    ZpExplorer() = default;
    std::vector<std::shared_ptr<IExplorer>> snapshot();
    // The open pack of the path, or null after the not-open log line.
    std::shared_ptr<IExplorer> openPack(const std::string& packPath);

    std::mutex m_mutex;
    std::vector<std::shared_ptr<IExplorer>> m_explorers;
};
