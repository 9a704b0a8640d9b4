#pragma once
// The layout reader: reads a layout file (through the file utilities, packs
// included), checks it whole, then builds its node graph with the loaders of
// a node-loader library.
//
// Per node, in this order: the node is made by the loader of its class name
// (the first node made is the file's document root); its keyframes are handed
// to the file's animation manager; its properties are applied (phone and
// all-platform values; desktop-only ones are skipped); a nested-file
// placeholder is replaced by the root of the file it names; its member
// variable is bound; its custom properties are offered; its children are read
// and added in order; and it is told it finished loading.
//
// Bindings: target 1 is the document root, 2 the owner. The target is asked
// when it implements the interface, then the reader's own object; a member no
// one takes and a selector no one resolves are left alone (the selector is
// logged). Script-controlled files resolve neither; their controller does.
//
// Failure: a missing file, any malformed byte, an unknown class name (checked
// before any node is made), a loader that makes no node, or a nested file
// that cannot be read (missing, malformed, nested too deep or including
// itself) gives null and a clear error (logged, and kept for getLastError).
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

class LayoutAnimationManager;
class Node;
class NodeLoaderLibrary;
class SpriteFrame;
class Texture2D;

class LayoutReader : public Ref {
public:
    // Nested files deeper than this are refused.
    static constexpr std::size_t kMaxFileDepth = 16;

    // The library is retained; the three objects are not (they live longer than the read).
    static LayoutReader* create(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                                SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
                 NodeLoaderListener* listener);
    ~LayoutReader() override;

    // The root (autoreleased) or null. The root's container is the window size
    // unless given; the owner may be any object, or null.
    Node* readNodeGraphFromFile(const std::string& path, Ref* owner = nullptr);
    Node* readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize);
    // From bytes already in memory; nested files are found as for a file read
    // from the root path.
    Node* readNodeGraphFromData(const uint8_t* data, std::size_t size, Ref* owner, const Size& parentSize);

    // The last read's animation manager (also the root's user object); null before a read or after a failure.
    LayoutAnimationManager* getAnimationManager() const { return m_animationManager.get(); }
    Ref* getOwner() const { return m_owner; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return m_library.get(); }
    MemberVariableAssigner* getMemberVariableAssigner() const { return m_assigner; }
    SelectorResolver* getSelectorResolver() const { return m_resolver; }
    NodeLoaderListener* getNodeLoaderListener() const { return m_listener; }
    // Why the last read failed; empty after a success.
    const std::string& getLastError() const { return m_error; }

    // Put in front of every resource path the file names (pictures, sheets,
    // fonts, nested files). Empty by default.
    void setRootPath(const std::string& path) { m_rootPath = path; }
    const std::string& getRootPath() const { return m_rootPath; }

    // The game's resolution scale, used by the "multiply by resolution" types; 1 by default.
    static void setResolutionScale(float scale);
    static float getResolutionScale();

    // --- services for loaders, during a read ---
    // The container of the file's root: the size the read was given.
    const Size& getRootContainerSize() const { return m_rootContainer; }
    // The first node made while reading this file.
    Node* getDocumentRoot() const { return m_documentRoot; }
    bool isJSControlled() const { return m_document.jsControlled; }
    std::string resourcePath(const std::string& path) const { return m_rootPath + path; }
    // An empty frame name gives null; an empty sheet makes the frame the whole
    // picture of that name; otherwise the sheet is loaded once per read (nested
    // files included) and the frame looked up in the frame cache. A missing
    // picture or frame gives null (logged).
    SpriteFrame* spriteFrameFor(const std::string& sheet, const std::string& frame);
    // Null for an empty path or a picture that cannot be loaded.
    Texture2D* textureFor(const std::string& path);
    // Resolves a stored selector for its target; false when there is none to call.
    bool resolveMenuBlock(const std::string& selector, uint32_t target, MenuBlock* out);
    bool resolveControlBlock(const std::string& selector, uint32_t target, uint32_t events,
                             ControlBlock* out);
    // Reads the nested file the path names (its extension becomes ".ccbi"),
    // with `parent`'s content size as its container. Null for an empty path;
    // any other null has failed the whole read.
    Node* readNestedFile(const std::string& path, Node* parent);
    // Marks the read as failed; the first error is kept.
    void fail(const std::string& error);
    bool hasFailed() const { return m_failed; }

    // Names of the custom properties the root of the last read declared.
    const std::vector<std::string>& getRootCustomPropertyNames() const { return m_rootCustomNames; }
    // The same for the nested file read last by readNestedFile.
    const std::vector<std::string>& lastNestedCustomNames() const { return m_nestedCustomNames; }

private:
    struct Shared; // what a chain of nested reads shares

    // The read itself; public entry points add the log line of a failure.
    Node* readFile(const std::string& path, Ref* owner, const Size& parentSize);
    Node* readFromData(const uint8_t* data, std::size_t size, Ref* owner, const Size& parentSize,
                       const std::string& chainKey);
    Node* logged(Node* root, const std::string& what);
    Node* readNode(const LayoutNodeRecord& record, Node* parent);
    void bindMember(const LayoutNodeRecord& record, Node* node);
    void offerCustomProperties(const std::vector<const LayoutProperty*>& properties, Node* node);
    Ref* targetOf(uint32_t target) const;
    void begin();
    // Where a nested file is looked for, in order.
    std::vector<std::string> nestedFileCandidates(const std::string& path) const;

    RefPtr<NodeLoaderLibrary> m_library;
    MemberVariableAssigner* m_assigner = nullptr;
    SelectorResolver* m_resolver = nullptr;
    NodeLoaderListener* m_listener = nullptr;
    std::string m_rootPath;

    std::shared_ptr<Shared> m_shared;
    std::string m_currentFile; // full path, empty for data
    LayoutDocument m_document;
    Ref* m_owner = nullptr;
    Node* m_documentRoot = nullptr;
    Size m_rootContainer;
    RefPtr<LayoutAnimationManager> m_animationManager;
    std::vector<std::string> m_rootCustomNames;
    std::vector<std::string> m_nestedCustomNames;
    bool m_failed = false;
    std::string m_error;
};

} // namespace engine
