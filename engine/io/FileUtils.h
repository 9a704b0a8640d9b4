#pragma once
// The file utilities: where resources and writable files live, how a resource
// name becomes a path, and whole-file reads that ask the resource packs first.
//
// Three roots: the package folder (a disk folder standing in for the "assets/"
// folder inside the application package; names written "assets/..." lie in it),
// the writable folder (plists, stored settings) and the disk itself (absolute
// paths). Search-path entries that are absolute are disk folders; relative
// entries lie under "assets/" in the package.
//
// Buffers returned by the read calls come from new[]; the caller frees them
// with delete[].
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

class PackProvider;

class FileUtils {
public:
    static FileUtils& getInstance();

    // Roots. Folders are kept with a final "/" (the empty text stays empty,
    // meaning the process's working folder).
    void setPackageFolder(const std::string& folder);
    const std::string& getPackageFolder() const { return m_packageFolder; }
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return m_writablePath; }

    // Search paths, in order. Each entry is kept with a final "/"; the empty
    // entry is the package root. Starts as one empty entry.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // "assets/..." names the package's own files.
    static bool isPackagePath(const std::string& path);

    // An absolute path or an "assets/..." name is itself; otherwise the first
    // search-path candidate that exists on disk or in the package; otherwise
    // the name unchanged, so that the packs can still find it. Never cached:
    // a change of search paths or of the files shows at once.
    std::string fullPathForFilename(const std::string& name) const;

    // An absolute path exists when it is a file on disk; an "assets/..." name
    // when the package holds it; any other name when its full path exists or
    // the pack provider holds it.
    bool isFileExist(const std::string& name) const;

    // The whole file: any name but an absolute or "assets/..." one is asked of
    // the pack provider first (the first opened pack holding it wins), then read
    // from its full path. Null when nothing holds the file; `size` is then left
    // as it was. `mode` is the stdio mode the caller would open with; text and
    // binary read alike here.
    unsigned char* getFileData(const std::string& name, const char* mode, unsigned long* size) const;
    // The same without the packs, for files that must come from disk.
    unsigned char* getFileDataFromDisk(const std::string& name, const char* mode, unsigned long* size) const;
    // Conveniences over getFileData: the empty result when the file is missing.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    // The pack provider the pack hooks forward to; not owned. Install it before
    // any worker thread starts; null removes it.
    void setPackProvider(PackProvider* provider) { m_provider.store(provider); }
    PackProvider* getPackProvider() const { return m_provider.load(); }

    // The pack hooks. Without a provider each of them fails.
    bool isOpenZpkFile(const std::string& packPath);
    bool openZpkFile(const std::string& packPath, bool readOnly);
    bool createZpkFile(const std::string& packPath);
    unsigned char* getFileDataFromZpK(const std::string& name, unsigned long* size);
    bool delFileFromZpk(const std::string& packPath);
    bool delFileFromZpk(const std::string& packPath, const std::string& name);
    bool addFileDataToZpk(const std::string& packPath, const std::string& name, FILE* stream,
                          unsigned long size);
    bool addFileDataToZpk(const std::string& packPath, const std::string& name, const unsigned char* data,
                          unsigned long size);
    bool ZpkFileDefrag(const std::string& packPath);
    bool ZpkFileFlush(const std::string& packPath);

    // Back to the start state: no roots, one empty search path, no provider.
    void reset();

private:
    FileUtils();
    // The disk path of a full path (absolute or "assets/...").
    std::string diskPathOf(const std::string& fullPath) const;
    bool resolve(const std::string& name, std::string* fullPath) const;
    unsigned char* readData(const std::string& name, bool usePacks, unsigned long* size) const;
    PackProvider* providerFor(const char* hook, const std::string& path);

    std::string m_packageFolder;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    std::atomic<PackProvider*> m_provider{nullptr};
};

} // namespace engine
