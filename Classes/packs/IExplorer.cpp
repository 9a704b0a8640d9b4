/*
 * Keeps one pack open beside a tree of nodes built from its file list, and changes the two
 * together. Opening drops the old pack and tree, then sorts each listed name into folders; an add
 * or a removal changes the pack first and the tree after it succeeds. Reads by name go straight to
 * the pack, while navigation and removal walk the tree from the current folder. Each folder's
 * sizes are running sums over the files below it, so an insert, a replacement and a detach must
 * correct the whole chain up to the root. The operations call one another with the lock held, so
 * it has to be recursive.
 */
#include "packs/IExplorer.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"

namespace {

constexpr zp::u32 kChunkBytes = 2 * 1024 * 1024;

// Folds A to Z and leaves other bytes alone, whatever the locale. Letters outside ASCII therefore
// match in the tree only when they are spelled the same.
std::string toLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void addSizes(ZpNode* node, uint64_t content, uint64_t stored) {
    node->contentBytes += content;
    node->storedBytes += stored;
}

// Starts at the parent, so the node's own sizes stay as they are. The sums are unsigned: the
// amounts must be the ones added for this node before, or a folder's total wraps round.
void subtractFromAncestors(ZpNode* node, uint64_t content, uint64_t stored) {
    for (ZpNode* folder = node->parent; folder; folder = folder->parent) {
        folder->contentBytes -= content;
        folder->storedBytes -= stored;
    }
}

// A node counts as inside itself, which lets detach also catch the case where the current folder
// is the very one being removed.
bool isInside(const ZpNode* node, const ZpNode* folder) {
    for (; node; node = node->parent)
        if (node == folder)
            return true;
    return false;
}

} // namespace

// Top-level nodes and m_currentNode hold the address of m_root, so the object must stay where it
// was built. The root is marked a folder because enterDir accepts nothing else.
IExplorer::IExplorer() : m_lock(std::make_shared<std::recursive_mutex>()), m_currentNode(&m_root) {
    m_root.isFolder = true;
}

IExplorer::~IExplorer() {
    close();
}

bool IExplorer::openZpk(const std::string& packPath, bool readOnly) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (open(packPath, readOnly))
        return true;
    engine::log("open zpk file fail. path = %s", packPath.c_str());
    return false;
}

// The pack that was open is closed first, so a failed open leaves none open and the tree empty.
// The file name and the read-only flag change only on success. A successful open also clears the
// damaged mark.
bool IExplorer::open(const std::string& packPath, bool readOnly) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    close();
    m_pack = zp::open(packPath.c_str(), readOnly ? zp::OPEN_READONLY : 0, m_lock);
    if (!m_pack)
        return false;
    build();
    m_damaged = false;
    // Unchanged by a reopen: the registry reads it without the lock.
    if (m_zpkFileName != packPath)
        m_zpkFileName = packPath;
    m_readOnly = readOnly;
    return true;
}

// Needs no build: a new pack has no files, and close has already emptied the tree.
bool IExplorer::createZpkFile(const std::string& packPath) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    close();
    if (packPath.empty())
        return false;
    m_pack = zp::create(packPath.c_str(), kChunkBytes, 0, m_lock);
    if (!m_pack)
        return false;
    if (m_zpkFileName != packPath)
        m_zpkFileName = packPath;
    m_readOnly = false;
    return true;
}

// May be called with nothing open. Clearing the children destroys the nodes, so the current folder
// returns to the root and node pointers kept by callers are dead afterwards. The root's sums go to
// zero because build adds to them. The file name stays, since reopen needs it.
void IExplorer::close() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    m_root.children.clear();
    m_root.contentBytes = m_root.storedBytes = 0;
    m_currentNode = &m_root;
    m_currentPath.clear();
    if (m_pack) {
        zp::close(m_pack);
        m_pack = nullptr;
    }
}

bool IExplorer::reopen() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    const std::string path = m_zpkFileName;
    return open(path, m_readOnly);
}

// The reopen rebuilds the tree as well, so the current folder is the root again when this returns.
bool IExplorer::defrag() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    return reopen() && m_pack->defrag();
}

bool IExplorer::flush() {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    return m_pack && m_pack->flush();
}

bool IExplorer::hasFile(const std::string& name) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    return m_pack && m_pack->hasFile(name.c_str());
}

// The caller frees the buffer with delete[]. `size` is written only on success and may be null.
unsigned char* IExplorer::getFileData(const std::string& name, unsigned long* size) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (!m_pack) {
        engine::log("get zpk file fail,for m_pack = nil. pathname = %s", name.c_str());
        return nullptr;
    }
    zp::IReadFile* file = m_pack->openFile(name.c_str());
    if (!file) {
        engine::log("get zpk file fail,for m_pack open file fail. pathname = %s", name.c_str());
        // A name the pack does not list is merely absent; one it lists but cannot open points to
        // damage.
        if (m_pack->hasFile(name.c_str()))
            markDamaged(name);
        return nullptr;
    }
    const zp::u32 length = file->size();
    // At least one byte, so an empty file still gives a buffer.
    auto* data = new (std::nothrow) unsigned char[length ? length : 1];
    // When the buffer could not be had, the read is skipped but the file is still closed below.
    const zp::u32 read = data ? file->read(data, length) : 0;
    m_pack->closeFile(file);
    // A damaged file is not handed out as a shorter one.
    if (!data || read != length) {
        engine::log("get zpk file fail,for read fail. pathname = %s", name.c_str());
        // Not when only the buffer could not be had.
        if (data)
            markDamaged(name);
        delete[] data;
        return nullptr;
    }
    if (size)
        *size = read;
    return data;
}

void IExplorer::markDamaged(const std::string& name) {
    // Cut short or overwritten under the running game: every file of the
    // damaged part fails the same way, so the pack is named once.
    if (m_damaged)
        return;
    m_damaged = true;
    engine::errorLog("the pack %s is damaged (%s and what else lies in its damaged part cannot be read); its "
                     "files are missing until a whole copy is put back",
                     m_zpkFileName.c_str(), name.c_str());
}

// An empty buffer is refused here, while the stream form accepts a size of 0.
bool IExplorer::addFileData(std::string& name, const unsigned char* data, unsigned long size) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    return data && size > 0 && add(name, data, nullptr, size);
}

bool IExplorer::addFileData(std::string& name, FILE* stream, unsigned long size) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    return stream && add(name, nullptr, stream, size);
}

// Exactly one of `data` and `stream` is set, and a null `data` selects the stream.
bool IExplorer::add(std::string& name, const unsigned char* data, FILE* stream, unsigned long size) {
    zp::changePath(name, false);
    std::string filePart, folderPart;
    zp::resolveFileNameAndPath(name, filePart, folderPart);
    // The pack counts sizes in 32 bits: a size of 0x100000000 would be cut to 0 by the cast below,
    // so it is refused before that.
    if (m_readOnly || !m_pack || filePart.empty() || size > 0xFFFFFFFFul)
        return false;
    // A leading backslash means from the pack's root, otherwise the name is relative to the
    // current folder. With the current path "ui\", the name "icons/a.png" becomes "ui\icons\a.png"
    // and "/icons/a.png" becomes "icons\a.png". Joining needs no separator because a current path
    // that is not empty ends with one.
    std::string folder;
    if (folderPart.empty())
        folder = m_currentPath;
    else if (folderPart[0] == '\\')
        folder = folderPart.substr(1);
    else
        folder = m_currentPath + folderPart;
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    const std::string fullName = folder + filePart;

    zp::u32 stored = 0, flags = 0;
    const auto length = static_cast<zp::u32>(size);
    const bool added =
        data ? m_pack->addFileFromData(fullName.c_str(), data, length, zp::FILE_COMPRESS, &stored, &flags, 0)
             : m_pack->addFileFromData(fullName.c_str(), stream, length, zp::FILE_COMPRESS, &stored, &flags,
                                       0);
    if (!added)
        return false;
    insertFileToTree(fullName, length, stored, flags, true);
    // Pack and tree already hold the file here, so a false from the callback changes the answer
    // but undoes nothing.
    return m_callback ? m_callback(filePart.c_str(), length, m_callbackParam) : true;
}

bool IExplorer::remove(std::string& name) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    if (m_readOnly || !m_pack || name.empty())
        return false;
    zp::changePath(name, false);
    // The name is looked up from the current folder and may mean a file or a folder. The root
    // itself cannot be removed.
    ZpNode* node = findChildRecursively(m_currentNode, toLower(name), FIND_ANY);
    if (!node || node == &m_root)
        return false;
    return removeNode(node);
}

// Works depth first, and a folder leaves the tree once it is empty. Files removed before a failure
// stay removed, and the folders above them remain with reduced sums. The callback is asked for
// files, not for folders. After a true the node no longer exists.
bool IExplorer::removeNode(ZpNode* node) {
    if (node->isFolder) {
        // Each child goes on its own; the first failure stops the folder's removal.
        while (!node->children.empty())
            if (!removeNode(node->children.front().get()))
                return false;
    } else {
        std::string path = getNodePath(node);
        // getNodePath ends with a backslash even for a file, and the pack's name has none.
        path.pop_back();
        if (m_callback && !m_callback(node->name.c_str(), node->contentBytes, m_callbackParam))
            return false;
        if (!m_pack->removeFile(path.c_str()))
            return false;
    }
    detach(node);
    return true;
}

// Takes the node and all below it out of the tree; the pack is not touched.
void IExplorer::detach(ZpNode* node) {
    subtractFromAncestors(node, node->contentBytes, node->storedBytes);
    ZpNode* parent = node->parent;
    // Done before the erase, which destroys the node: a current folder at or below it would
    // otherwise be left pointing to freed memory.
    if (isInside(m_currentNode, node))
        setCurrentNode(parent);
    auto& siblings = parent->children;
    siblings.erase(
        std::find_if(siblings.begin(), siblings.end(),
                     [node](const std::unique_ptr<ZpNode>& child) { return child.get() == node; }));
}

// The lock is held until the disk file is closed.
bool IExplorer::extractFile(const std::string& name, const std::string& diskPath) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    unsigned long size = 0;
    unsigned char* data = getFileData(name, &size);
    if (!data)
        return false;
    FILE* out = std::fopen(diskPath.c_str(), "wb");
    bool written = out && std::fwrite(data, 1, size, out) == size;
    // Buffered bytes may reach the disk only at fclose, so its failure counts as a failed write.
    if (out)
        written = std::fclose(out) == 0 && written;
    delete[] data;
    return written;
}

// --- the tree ------------------------------------------------------------------

void IExplorer::build() {
    const zp::u32 count = m_pack->getFileCount();
    char name[zp::kMaxNameBytes + 1];
    for (zp::u32 i = 0; i < count; ++i) {
        zp::u32 content = 0, stored = 0, flags = 0;
        if (!m_pack->getFileInfo(i, name, sizeof(name), &content, &stored, &flags))
            continue;
        std::string path(name);
        zp::changePath(path, false);
        insertFileToTree(path, content, stored, flags, false);
    }
}

// `name` is a full path from the root. For "ui\icons\a.png" the cuts fall at 2 and 8, giving the
// folders "ui" and "icons", and the rest from 9 on is the file name. Missing folders are created
// on the way, and the sizes are added to the root and to each folder passed.
void IExplorer::insertFileToTree(const std::string& name, uint64_t contentBytes, uint64_t storedBytes,
                                 uint32_t flags, bool replace) {
    ZpNode* folder = &m_root;
    addSizes(folder, contentBytes, storedBytes);
    std::size_t begin = 0;
    for (std::size_t cut = name.find('\\'); cut != std::string::npos; cut = name.find('\\', begin)) {
        const std::string component = name.substr(begin, cut - begin);
        begin = cut + 1;
        ZpNode* child = findChild(folder, toLower(component), FIND_FOLDER);
        if (child) {
            addSizes(child, contentBytes, storedBytes);
        } else {
            auto node = std::make_unique<ZpNode>();
            node->name = component;
            node->lowerName = toLower(component);
            node->parent = folder;
            node->isFolder = true;
            addSizes(node.get(), contentBytes, storedBytes);
            child = node.get();
            // Folders are kept ahead of files among the children, each group in the order of
            // insertion.
            auto firstFile = std::find_if(folder->children.begin(), folder->children.end(),
                                          [](const std::unique_ptr<ZpNode>& n) { return !n->isFolder; });
            folder->children.insert(firstFile, std::move(node));
        }
        folder = child;
    }
    const std::string fileName = name.substr(begin);
    if (replace) {
        if (ZpNode* existing = findChild(folder, toLower(fileName), FIND_FILE)) {
            // The new sizes were already added on the way down, so taking out the old ones leaves
            // the right sum: a folder of 100 bytes whose only file grows to 150 goes 100, 250,
            // 150. The node is kept, so pointers to it stay valid.
            subtractFromAncestors(existing, existing->contentBytes, existing->storedBytes);
            existing->contentBytes = contentBytes;
            existing->storedBytes = storedBytes;
            existing->flags = flags;
            return;
        }
    }
    auto node = std::make_unique<ZpNode>();
    node->name = fileName;
    node->lowerName = toLower(fileName);
    node->parent = folder;
    node->contentBytes = contentBytes;
    node->storedBytes = storedBytes;
    node->flags = flags;
    folder->children.push_back(std::move(node));
}

// `lowerName` must already be in lower case. Where a folder and a file share a name, FIND_ANY
// gives the folder, which stands first.
ZpNode* IExplorer::findChild(ZpNode* folder, const std::string& lowerName, FindType type) const {
    if (!folder)
        return nullptr;
    if (type != FIND_FILE) {
        if (lowerName == ".")
            return folder;
        if (lowerName == "..")
            return folder->parent;
    }
    for (const auto& child : folder->children) {
        const bool accepted = type == FIND_ANY || (type == FIND_FOLDER) == child->isFolder;
        if (accepted && child->lowerName == lowerName)
            return child.get();
    }
    return nullptr;
}

// All parts but the last must be folders; `type` applies to the last alone. A part not found, or a
// ".." above the root, makes the folder null, which ends the loop and gives null.
ZpNode* IExplorer::findChildRecursively(ZpNode* folder, const std::string& lowerPath, FindType type) const {
    std::size_t begin = 0;
    for (std::size_t cut = lowerPath.find('\\'); folder && cut != std::string::npos;
         cut = lowerPath.find('\\', begin)) {
        folder = findChild(folder, lowerPath.substr(begin, cut - begin), FIND_FOLDER);
        begin = cut + 1;
    }
    return findChild(folder, lowerPath.substr(begin), type);
}

bool IExplorer::enterDir(const std::string& path, FindType type) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    std::string lowered = toLower(path);
    zp::changePath(lowered, false);
    ZpNode* node = findChildRecursively(m_currentNode, lowered, type);
    if (!node || !node->isFolder)
        return false;
    setCurrentNode(node);
    return true;
}

// Joins the names up to, but without, the root, each followed by a backslash; the root gives an
// empty string.
std::string IExplorer::getNodePath(const ZpNode* node) const {
    std::string path;
    for (; node && node->parent; node = node->parent)
        path = node->name + "\\" + path;
    return path;
}

// Adds up the files anew and does not use the sums kept in the folders.
uint64_t IExplorer::countNodeFileSize(const ZpNode* node) const {
    if (!node)
        return 0;
    if (!node->isFolder)
        return node->contentBytes;
    uint64_t total = 0;
    for (const auto& child : node->children)
        total += countNodeFileSize(child.get());
    return total;
}

// Null means the root. Changing the folder through here keeps the path that add builds on in step
// with the node.
void IExplorer::setCurrentNode(ZpNode* node) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    m_currentNode = node ? node : &m_root;
    m_currentPath = getNodePath(m_currentNode);
}

void IExplorer::setCallback(Callback callback, void* param) {
    std::lock_guard<std::recursive_mutex> guard(*m_lock);
    m_callback = callback;
    m_callbackParam = param;
}
