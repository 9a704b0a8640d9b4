#pragma once
// What the file utilities need from whoever manages the resource packs. The game
// installs its pack registry; tests and the desktop run may install the
// folder-backed provider. The file utilities forward their pack hooks here.
//
// Every operation may be called from the update worker while the GL thread
// reads, so an implementation guards its own state.
#include <cstdio>
#include <string>

namespace engine {

class PackProvider {
public:
    virtual ~PackProvider() = default;

    // Whether any registered pack holds the file.
    virtual bool hasFile(const std::string& name) = 0;
    // The file's bytes from the first registered pack that holds it, in a buffer
    // from new[] that the caller frees with delete[]; null (size untouched) when no
    // pack holds it.
    virtual unsigned char* getFileData(const std::string& name, unsigned long* size) = 0;
    // Whether the first registered pack that holds the file is known to be
    // damaged (a file it lists could not be read); such a pack has been named
    // once already, so a reader of its files need not say each one.
    virtual bool isDamaged(const std::string& /*name*/) { return false; }

    virtual bool isOpen(const std::string& packPath) = 0;
    virtual bool open(const std::string& packPath, bool readOnly) = 0;
    virtual bool create(const std::string& packPath) = 0;
    // Drops the pack from the search order.
    virtual bool removePack(const std::string& packPath) = 0;

    virtual bool hasFile(const std::string& packPath, const std::string& name) = 0;
    virtual bool removeFile(const std::string& packPath, const std::string& name) = 0;
    // Adds `size` bytes read from the stream's current position.
    virtual bool addFile(const std::string& packPath, const std::string& name, FILE* stream,
                         unsigned long size) = 0;
    virtual bool addFile(const std::string& packPath, const std::string& name, const unsigned char* data,
                         unsigned long size) = 0;
    virtual bool defrag(const std::string& packPath) = 0;
    virtual bool flush(const std::string& packPath) = 0;
};

} // namespace engine
