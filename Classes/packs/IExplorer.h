#pragma once
// One open pack with a folder tree of its files, for navigation, adding and
// removal. Names inside the pack use backslashes between folders; names given
// to an add or a removal may use either separator.
//
// Every operation holds the explorer's lock, which the package shares and which
// outlives reopening, so that the update worker may change the pack while the
// GL thread reads from it.
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "packs/ZpInterfaces.h"
#include "packs/ZpNode.h"

class IExplorer {
public:
    enum FindType { FIND_ANY = 0, FIND_FILE = 1, FIND_FOLDER = 2 };

    // Called after each add with the file's name and content size, and before
    // each removal; false stops a removal and becomes an add's answer.
    typedef bool (*Callback)(const char* name, uint64_t size, void* param);

    IExplorer();
    ~IExplorer();
    IExplorer(const IExplorer&) = delete;
    IExplorer& operator=(const IExplorer&) = delete;

    // Opens the pack and builds the tree; logs when the pack cannot be opened.
    bool openZpk(const std::string& packPath, bool readOnly);
    // The same without the log line.
    bool open(const std::string& packPath, bool readOnly);
    // A new empty pack with 2 MiB chunks.
    bool createZpkFile(const std::string& packPath);
    void close();
    void clear() { close(); }
    // Writes out pending changes and opens the pack again.
    bool reopen();
    bool defrag();
    bool flush();
    bool hasFile(const std::string& name);

    // The file's bytes in a buffer from new[]; null when no open pack holds it
    // or it cannot be read whole. A file the pack lists but cannot give marks
    // the pack damaged, which one line says, naming the pack.
    unsigned char* getFileData(const std::string& name, unsigned long* size);
    // Whether a file it lists could not be read since the pack was opened.
    bool isDamaged() const {
        std::lock_guard<std::recursive_mutex> guard(*m_lock);
        return m_damaged;
    }
    // `name` is rewritten to backslashes in place.
    bool addFileData(std::string& name, const unsigned char* data, unsigned long size);
    bool addFileData(std::string& name, FILE* stream, unsigned long size);
    bool delFileData(std::string& name) { return remove(name); }
    bool remove(std::string& name);
    // Writes the file's content to the disk path, replacing what is there.
    bool extractFile(const std::string& name, const std::string& diskPath);

    // Tree navigation; names compare in lower case.
    ZpNode* findChild(ZpNode* folder, const std::string& lowerName, FindType type) const;
    ZpNode* findChildRecursively(ZpNode* folder, const std::string& lowerPath, FindType type) const;
    bool enterDir(const std::string& path, FindType type = FIND_FOLDER);
    std::string getNodePath(const ZpNode* node) const;
    uint64_t countNodeFileSize(const ZpNode* node) const;

    void setCurrentNode(ZpNode* node);
    ZpNode* currentNode() const { return m_currentNode; }
    ZpNode* rootNode() { return &m_root; }
    const std::string& currentPath() const { return m_currentPath; }
    zp::IPackage* getPack() const { return m_pack; }
    const char* packageFilename() const { return m_pack ? m_pack->packageFilename() : ""; }
    // The path as it was opened or created: the registry's key.
    const std::string& getZpkFileName() const { return m_zpkFileName; }
    bool isOpen() const {
        std::lock_guard<std::recursive_mutex> guard(*m_lock);
        return m_pack != nullptr;
    }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void setCallback(Callback callback, void* param);

    std::recursive_mutex& mutex() { return *m_lock; }

private:
    void build();
    void insertFileToTree(const std::string& name, uint64_t contentBytes, uint64_t storedBytes,
                          uint32_t flags, bool replace);
    bool add(std::string& name, const unsigned char* data, FILE* stream, unsigned long size);
    bool removeNode(ZpNode* node);
    void detach(ZpNode* node);
    void markDamaged(const std::string& name);

    std::shared_ptr<std::recursive_mutex> m_lock;
    std::string m_zpkFileName;
    zp::IPackage* m_pack = nullptr;
    ZpNode m_root;
    ZpNode* m_currentNode;
    std::string m_currentPath;
    Callback m_callback = nullptr;
    void* m_callbackParam = nullptr;
    bool m_readOnly = false;
    bool m_damaged = false;
};
