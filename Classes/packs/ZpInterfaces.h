#pragma once
// What a pack offers its users: the package and its file objects, and the free
// functions that open, create and close packs. zp::Package is the one
// implementation.
//
// Every operation of a package and of its file objects holds the package's
// lock, a recursive mutex that may be shared with its owner (the explorer keeps
// one across reopening), so that one thread may change a pack while another
// reads it. File objects belong to their package and are closed before it.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "packs/ZpFormat.h"

namespace zp {

typedef uint32_t u32;

// Called for each file a long operation visits; false stops it.
typedef bool (*Callback)(const char* name, u32 contentSize, void* param);

class IReadFile {
public:
    virtual u32 size() = 0;
    virtual u32 availableSize() = 0;
    virtual u32 flag() = 0;
    virtual void seek(u32 pos) = 0;
    virtual u32 tell() = 0;
    virtual u32 read(uint8_t* buffer, u32 size) = 0;
    virtual ~IReadFile() = default;
};

class IWriteFile {
public:
    virtual u32 size() = 0;
    virtual u32 flag() = 0;
    virtual void seek(u32 pos) = 0;
    virtual u32 tell() = 0;
    virtual u32 write(const uint8_t* buffer, u32 size) = 0;
    virtual ~IWriteFile() = default;
};

class IPackage {
public:
    virtual bool readonly() const = 0;
    virtual const char* packageFilename() const = 0;
    virtual bool hasFile(const char* filename) = 0;
    virtual IReadFile* openFile(const char* filename) = 0;
    virtual void closeFile(IReadFile* file) = 0;
    virtual u32 getFileCount() = 0;
    // Any output may be null. The name is cut to bufferSize - 1 bytes.
    virtual bool getFileInfo(u32 index, char* filenameBuffer, u32 filenameBufferSize, u32* fileSize = nullptr,
                             u32* packSize = nullptr, u32* flag = nullptr, u32* availableSize = nullptr,
                             u32* contentHash = nullptr) = 0;
    virtual bool getFileInfo(const char* filename, u32* fileSize = nullptr, u32* packSize = nullptr,
                             u32* flag = nullptr, u32* availableSize = nullptr,
                             u32* contentHash = nullptr) = 0;
    virtual bool addFile(const char* filename, const char* externalFilename, u32 fileSize, u32 flag,
                         u32* outPackSize = nullptr, u32* outFlag = nullptr, u32 chunkSize = 0) = 0;
    // Reads fileSize bytes from the stream's current position.
    virtual bool addFileFromData(const char* filename, FILE* stream, u32 fileSize, u32 flag,
                                 u32* outPackSize = nullptr, u32* outFlag = nullptr, u32 chunkSize = 0) = 0;
    virtual bool addFileFromData(const char* filename, const uint8_t* data, u32 fileSize, u32 flag,
                                 u32* outPackSize = nullptr, u32* outFlag = nullptr, u32 chunkSize = 0) = 0;
    virtual IWriteFile* createFile(const char* filename, u32 fileSize, u32 packSize, u32 chunkSize = 0,
                                   u32 flag = 0, u32 contentHash = 0) = 0;
    virtual IWriteFile* openFileToWrite(const char* filename) = 0;
    virtual void closeFile(IWriteFile* file) = 0;
    virtual bool removeFile(const char* filename) = 0;
    virtual bool dirty() const = 0;
    virtual bool flush() = 0;
    virtual bool defrag(Callback callback = nullptr, void* callbackParam = nullptr) = 0;
    virtual u32 getFileUserDataSize() = 0;
    virtual bool writeFileUserData(const char* filename, const uint8_t* data, u32 dataLen) = 0;
    virtual bool readFileUserData(const char* filename, uint8_t* data, u32 dataLen) = 0;
    virtual ~IPackage() = default;
};

// Open flags: OPEN_READONLY, OPEN_NO_FILENAME (read-only packs only). A pack
// that fails to open gives null. `lock` is the mutex the package holds; null
// gives the package a mutex of its own.
IPackage* open(const char* filename, unsigned long flag = 0,
               std::shared_ptr<std::recursive_mutex> lock = nullptr);
// A new empty pack (an existing file of that name is replaced), opened writable.
IPackage* create(const char* filename, u32 chunkSize, u32 fileUserDataSize = 0,
                 std::shared_ptr<std::recursive_mutex> lock = nullptr);
// Writes out a writable pack's changes and destroys it.
void close(IPackage* package);

// Every "/" to "\" (toSlash false), or every "\" to "/" (toSlash true), in place.
void changePath(std::string& name, bool toSlash);
// Splits at the last backslash: the file part after it, the folder part before
// it with the backslash; a name without one is all file part.
void resolveFileNameAndPath(const std::string& name, std::string& filename, std::string& path);

} // namespace zp
