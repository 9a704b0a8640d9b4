/*
 * Builds a live node tree from a layout in two stages: the bytes become records whose class names
 * are all checked, then readNode() walks the records depth first and lets the registered loaders
 * make and fill the nodes. Timelines go to an animation manager made for each file, while members,
 * custom properties and selectors are offered to the target object first and to the reader's own
 * helpers second. A nested file gets a reader of its own that shares the loaded sheets and the
 * chain of open files. The first recorded failure makes the whole read return null.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileFault.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NestedFileLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// One value for the process, not one per reader, so nested readers need no copy of it.
float g_resolutionScale = 1.0f;

// The parser does not limit the platform byte, so an unknown value such as 3 arrives here and is
// skipped like the desktop one.
bool appliesHere(uint8_t platform) {
    return platform == kLayoutPlatformAll || platform == kLayoutPlatformPhone;
}

// The kinds a custom property can have; other kinds among the extra properties are applied as usual.
bool isCustomKind(LayoutPropertyType type) {
    return type == LayoutPropertyType::Integer || type == LayoutPropertyType::Float ||
           type == LayoutPropertyType::Check || type == LayoutPropertyType::String;
}

// The default branch serves String; readNode() passes on just the kinds isCustomKind() accepts, so
// other kinds do not get here.
Ref* boxedValue(const LayoutProperty& p) {
    switch (p.type) {
    case LayoutPropertyType::Integer:
        return Integer::create(p.value.integer);
    case LayoutPropertyType::Float:
        return Float::create(p.value.floats[0]);
    case LayoutPropertyType::Check:
        return Bool::create(p.value.checks[0]);
    default:
        return String::create(p.value.strings[0]);
    }
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/main.ccbi" gives
// "ui/". A bare name has no folder and gives an empty string.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The nested file a stored path means: its extension (".ccb" in the editor) becomes ".ccbi".
std::string withReadExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash. "ui/bar.ccb" becomes "ui/bar.ccbi", while "v1.2/bar"
    // has its dot in the folder and becomes "v1.2/bar.ccbi".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".ccbi";
}

// The first class name of the tree no loader is registered for, if any.
const LayoutNodeRecord* unknownClass(const LayoutNodeRecord& rec, const NodeLoaderLibrary* library) {
    if (!library->getNodeLoader(rec.className))
        return &rec;
    for (const auto& child : rec.children)
        if (const LayoutNodeRecord* found = unknownClass(child, library))
            return found;
    return nullptr;
}

} // namespace

// What every reader of one chain of nested reads shares.
struct LayoutReader::Shared {
    // Paths of the sheets already handed to the frame cache during this chain of reads, see
    // spriteFrameFor().
    std::unordered_set<std::string> loadedSheets;
    std::vector<std::string> fileChain; // the files being read, outermost first
};

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library, MemberVariableAssigner* assigner,
                                   SelectorResolver* resolver, NodeLoaderListener* listener) {
    return createRefWith<LayoutReader>(noInit, library, assigner, resolver, listener);
}

LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner,
                           SelectorResolver* resolver, NodeLoaderListener* listener)
    : m_library(library), m_assigner(assigner), m_resolver(resolver), m_listener(listener) {}

LayoutReader::~LayoutReader() = default;

void LayoutReader::setResolutionScale(float scale) {
    g_resolutionScale = scale;
}

float LayoutReader::getResolutionScale() {
    return g_resolutionScale;
}

// Keeps the first error, since later ones tend to follow from it: a nested file that fails makes
// the steps around it fail as well, and the cause should stay in the message.
void LayoutReader::fail(const std::string& error) {
    if (!m_failed) {
        m_failed = true;
        m_error = error;
    }
}

// Clears the results of the previous read. A file read passes here twice, from readFile() and
// again from readFromData(), so m_currentFile is left alone; clearing it would lose the folder
// nested files are searched in. An existing m_shared is kept because a nested reader has been
// given its parent's.
void LayoutReader::begin() {
    m_failed = false;
    m_error.clear();
    m_document = LayoutDocument();
    m_owner = nullptr;
    m_documentRoot = nullptr;
    m_rootContainer = Size();
    m_rootCustomNames.clear();
    m_nestedCustomNames.clear();
    m_animationManager.reset();
    if (!m_shared)
        m_shared = std::make_shared<Shared>();
}

Node* LayoutReader::logged(Node* root, const std::string& what) {
    if (!root)
        logAt(LogLevel::Error, "layout '%s' not loaded: %s", what.c_str(), m_error.c_str());
    return root;
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner) {
    return readNodeGraphFromFile(path, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize) {
    // Dropping the shared state starts a new chain, and begin() makes a fresh one. Nested reads
    // call readFile() directly and so stay in the chain of their parent.
    m_shared.reset();
    return logged(readFile(path, owner, parentSize), path);
}

Node* LayoutReader::readNodeGraphFromData(const uint8_t* data, std::size_t size, Ref* owner,
                                          const Size& parentSize) {
    m_shared.reset();
    // Bytes from memory have no folder, so nested files are then looked for from the root path
    // alone.
    m_currentFile.clear();
    return logged(readFromData(data, size, owner, parentSize, std::string()), "(data)");
}

Node* LayoutReader::readFile(const std::string& path, Ref* owner, const Size& parentSize) {
    begin();
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(FileUtils::getInstance().getFileData(path, "rb", &size));
    if (!data) {
        fail("file not found");
        return nullptr;
    }
    m_currentFile = path;
    return readFromData(data.get(), size, owner, parentSize,
                        FileUtils::getInstance().fullPathForFilename(path));
}

Node* LayoutReader::readFromData(const uint8_t* data, std::size_t size, Ref* owner, const Size& parentSize,
                                 const std::string& chainKey) {
    begin();
    m_shared->fileChain.push_back(chainKey);
    // Removes the entry on every way out, so the chain lists just the files still open. Two
    // sibling placeholders may therefore name the same file without being taken for a cycle.
    struct PopChain {
        std::vector<std::string>& chain;
        ~PopChain() { chain.pop_back(); }
    } popChain{m_shared->fileChain};

    const LayoutParseResult parsed = parseLayout(data, size, &m_document);
    if (!parsed.ok) {
        fail(parsed.error);
        return nullptr;
    }
    if (parsed.trailingBytes)
        logAt(LogLevel::Warning, "layout: %zu bytes after the root node ignored", parsed.trailingBytes);
    if (!m_library) {
        fail("no node-loader library");
        return nullptr;
    }
    // Refused before any node exists, so that no binding reaches the owner for a file that cannot load.
    if (const LayoutNodeRecord* unknown = unknownClass(m_document.root, m_library.get())) {
        fail("unknown class name '" + unknown->className + "'");
        return nullptr;
    }

    m_owner = owner;
    m_rootContainer = parentSize;
    m_animationManager = RefPtr<LayoutAnimationManager>::adopt(new LayoutAnimationManager());
    m_animationManager->setOwner(owner);
    m_animationManager->setRootContainerSize(parentSize);
    m_animationManager->setAutoPlaySequenceId(m_document.autoPlaySequenceId);
    for (const auto& rec : m_document.sequences) {
        LayoutSequence seq;
        seq.name = rec.name;
        seq.sequenceId = static_cast<int>(rec.sequenceId);
        seq.duration = rec.duration;
        seq.chainedSequenceId = rec.chainedSequenceId;
        for (const auto& cb : rec.callbacks)
            seq.callbacks.push_back(
                LayoutTimelineCallback{cb.time, cb.selector, cb.target, nullptr, nullptr});
        seq.sounds = rec.sounds;
        m_animationManager->addSequence(std::move(seq));
    }

    Node* root = readNode(m_document.root, nullptr);
    if (m_failed || !root) {
        if (!m_failed)
            fail("no root node");
        m_animationManager.reset();
        return nullptr;
    }

    // Timeline callbacks resolve once the document root exists and the owner is known.
    for (auto& seq : m_animationManager->getSequences())
        for (auto& cb : seq.callbacks) {
            Ref* target = isJSControlled() ? nullptr : targetOf(cb.target);
            if (!target || cb.selector.empty())
                continue;
            SelCallFuncN handler = nullptr;
            // The target is asked first if it can resolve selectors itself, and the reader's
            // resolver is the fallback. Menu and control selectors follow the same order.
            if (auto* resolver = dynamic_cast<SelectorResolver*>(target))
                handler = resolver->onResolveCCBCCCallFuncSelector(target, cb.selector);
            if (!handler && m_resolver)
                handler = m_resolver->onResolveCCBCCCallFuncSelector(target, cb.selector);
            if (!handler) {
                logAt(LogLevel::Info, "layout: no handler for timeline callback '%s'; skipped",
                      cb.selector.c_str());
                continue;
            }
            cb.handlerTarget = target;
            cb.handler = handler;
        }

    root->setUserObject(m_animationManager.get());
    // An id of -1 means nothing plays by itself. The start comes last so that a callback early in
    // the sequence already has its handler.
    if (m_document.autoPlaySequenceId != -1 && !isJSControlled())
        m_animationManager->runSequence(m_document.autoPlaySequenceId, 0);
    return root;
}

// Gives null for "none", for an unknown id, and for a target that is not set, so callers have one
// case to test. The owner may be null; the document root is set from the first node on.
Ref* LayoutReader::targetOf(uint32_t target) const {
    switch (target) {
    case kLayoutTargetDocumentRoot:
        return m_documentRoot;
    case kLayoutTargetOwner:
        return m_owner;
    default:
        return nullptr;
    }
}

// Makes the node, records its timelines, applies its properties, swaps in a nested file's root,
// binds, and then recurses into the children. A null return means that an error has been recorded,
// and each caller passes it up at once.
Node* LayoutReader::readNode(const LayoutNodeRecord& rec, Node* parent) {
    NodeLoader* loader = m_library->getNodeLoader(rec.className);
    if (!loader) {
        fail("unknown class name '" + rec.className + "'");
        return nullptr;
    }
    Node* node = loader->loadNode(parent, this);
    if (!node) {
        fail("the loader of class '" + rec.className + "' made no node");
        return nullptr;
    }
    // Parents are read before children, so the first node made is the root. It is set before
    // properties are applied because the root's own selectors may name the document root as their
    // target.
    if (!m_documentRoot) {
        m_documentRoot = node;
        m_animationManager->setRootNode(node);
    }

    // Names animated in any sequence of this node. The set has to be complete before the first
    // property is applied, as apply() looks names up in it.
    std::unordered_set<std::string> animated;
    for (const auto& seq : rec.sequences)
        for (const auto& prop : seq.properties) {
            animated.insert(prop.name);
            LayoutTimelineTrack track;
            track.name = prop.name;
            track.type = prop.type;
            for (const auto& k : prop.keyframes) {
                LayoutTimelineKeyframe frame{k.time, k.easing, k.easingOption, k.value, nullptr};
                if (prop.type == LayoutPropertyType::SpriteFrame)
                    frame.frame = spriteFrameFor(k.value.strings[0], k.value.strings[1]);
                track.keyframes.push_back(std::move(frame));
            }
            m_animationManager->addTrack(node, static_cast<int>(seq.sequenceId), std::move(track));
        }

    // An animated property is both handed to the manager as its base value and applied to the
    // node. The result comes from m_failed because a loader can run into a failure inside this
    // reader, for example while reading a nested file.
    auto apply = [&](const LayoutProperty& prop) {
        if (animated.count(prop.name)) {
            SpriteFrame* frame = prop.type == LayoutPropertyType::SpriteFrame
                                     ? spriteFrameFor(prop.value.strings[0], prop.value.strings[1])
                                     : nullptr;
            m_animationManager->setBaseValue(node, prop.name, prop.type, prop.value, frame);
        }
        loader->applyProperty(node, parent, prop, this);
        return !m_failed;
    };
    // Custom properties wait until it is known whether a nested root replaces this node. The
    // pointers refer to rec, which stays unchanged during the read.
    std::vector<const LayoutProperty*> customs;
    for (const auto& prop : rec.properties)
        if (appliesHere(prop.platform) && !apply(prop))
            return nullptr;
    for (const auto& prop : rec.extraProperties) {
        if (!appliesHere(prop.platform))
            continue;
        if (isCustomKind(prop.type))
            customs.push_back(&prop);
        else if (!apply(prop))
            return nullptr;
    }
    // Comparing addresses picks out the file's root record. All its extra names are listed,
    // whatever their kind or platform, so that a reader including this file can tell which ones
    // the root declares.
    if (&rec == &m_document.root)
        for (const auto& prop : rec.extraProperties)
            m_rootCustomNames.push_back(prop.name);

    // A nested file's root takes the placeholder's place, with its placement.
    bool replaced = false;
    if (auto* placeholder = dynamic_cast<LayoutFileNode*>(node)) {
        if (Node* fileRoot = placeholder->getFileRoot()) {
            // These values overwrite what the nested file stored for its own root. Whatever is not
            // copied here, such as the content size, stays as the nested file left it.
            fileRoot->setPosition(placeholder->getPosition());
            fileRoot->setRotation(placeholder->getRotation());
            fileRoot->setScaleX(placeholder->getScaleX());
            fileRoot->setScaleY(placeholder->getScaleY());
            fileRoot->setTag(placeholder->getTag());
            fileRoot->setVisible(true);
            // The root first: the manager must not hold back the node that will hold it.
            if (m_documentRoot == placeholder) {
                m_documentRoot = fileRoot;
                m_animationManager->setRootNode(fileRoot);
            }
            // The tracks and base values above were recorded for the placeholder, which does not
            // become part of the tree, so they have to follow the node that does.
            m_animationManager->moveAnimations(placeholder, fileRoot);
            const auto& declared = placeholder->getFileRootCustomNames();
            // Keeps just the values the nested root declares. If the placeholder carries "speed"
            // and "title" and the root declares "speed", then "title" is dropped.
            customs.erase(std::remove_if(customs.begin(), customs.end(),
                                         [&](const LayoutProperty* p) {
                                             return std::find(declared.begin(), declared.end(), p->name) ==
                                                    declared.end();
                                         }),
                          customs.end());
            // From here on the binding, the custom properties and the children go to the nested
            // root.
            node = fileRoot;
            replaced = true;
        }
    }

    bindMember(rec, node);
    offerCustomProperties(customs, node);

    for (const auto& childRec : rec.children) {
        // The child is told its parent before it is attached; it joins the parent once its whole
        // subtree has been read.
        Node* child = readNode(childRec, node);
        if (!child)
            return nullptr;
        node->addChild(child);
    }

    // A nested file's root was told when its own file finished.
    if (!replaced) {
        // A node that listens itself is told in place of the reader's listener, not in addition to
        // it. As this follows the child loop, children are reported before their parent.
        if (auto* listener = dynamic_cast<NodeLoaderListener*>(node))
            listener->onNodeLoaded(node, loader);
        else if (m_listener)
            m_listener->onNodeLoaded(node, loader);
    }
    return node;
}

// Offers the node to the target under its member name, and to the reader's assigner if the target
// cannot assign or declines. Script-controlled files bind nothing here, and a target that is not
// set is passed over without an error.
void LayoutReader::bindMember(const LayoutNodeRecord& rec, Node* node) {
    if (rec.memberTarget == kLayoutTargetNone || isJSControlled())
        return;
    Ref* target = targetOf(rec.memberTarget);
    if (!target)
        return;
    bool taken = false;
    if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(target))
        taken = assigner->onAssignCCBMemberVariable(target, rec.memberName, node);
    if (!taken && m_assigner)
        m_assigner->onAssignCCBMemberVariable(target, rec.memberName, node);
}

// Here the node itself is asked first, not the owner or the document root. The value is boxed once
// and the same object is offered to both assigners.
void LayoutReader::offerCustomProperties(const std::vector<const LayoutProperty*>& properties, Node* node) {
    for (const LayoutProperty* prop : properties) {
        Ref* value = boxedValue(*prop);
        bool taken = false;
        if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(node))
            taken = assigner->onAssignCCBCustomProperty(node, prop->name, value);
        if (!taken && m_assigner)
            m_assigner->onAssignCCBCustomProperty(node, prop->name, value);
    }
}

// An empty frame name means no picture. Without a sheet the frame name is the path of a picture,
// and the frame covers the whole texture; otherwise the sheet is loaded and the frame looked up in
// the cache.
SpriteFrame* LayoutReader::spriteFrameFor(const std::string& sheet, const std::string& frame) {
    if (frame.empty())
        return nullptr;
    if (sheet.empty()) {
        Texture2D* texture = textureFor(frame);
        if (!texture)
            return nullptr;
        return SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize()));
    }
    const std::string sheetPath = resourcePath(sheet);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The insertion succeeds the first time a path is seen in this chain, so ten frames of one
    // sheet load it once. The path is noted before loading, so a sheet that fails is not tried
    // again during the same read.
    if (m_shared && m_shared->loadedSheets.insert(sheetPath).second)
        cache->addSpriteFramesWithFile(sheetPath);
    // The lookup goes by frame name alone, over everything the cache holds; the sheet path serves
    // the warning.
    SpriteFrame* found = cache->spriteFrameByName(frame);
    if (!found)
        logAt(LogLevel::Warning, "layout: no sprite frame '%s' in '%s'", frame.c_str(), sheetPath.c_str());
    return found;
}

Texture2D* LayoutReader::textureFor(const std::string& path) {
    if (path.empty())
        return nullptr;
    Texture2D* texture = TextureCache::getInstance()->addImage(resourcePath(path));
    if (!texture)
        sayFileFault(resourcePath(path), LogLevel::Warning,
                     "layout: picture '" + resourcePath(path) + "' not loaded");
    return texture;
}

// False means there is nothing to connect. It is not a failure of the read, as fail() is not
// called and the layout still loads. out is written on success alone.
bool LayoutReader::resolveMenuBlock(const std::string& selector, uint32_t target, MenuBlock* out) {
    if (isJSControlled() || selector.empty() || target == kLayoutTargetNone)
        return false;
    Ref* object = targetOf(target);
    if (!object) {
        logAt(LogLevel::Info, "layout: menu selector '%s' has no target; skipped", selector.c_str());
        return false;
    }
    SelMenuHandler handler = nullptr;
    if (auto* resolver = dynamic_cast<SelectorResolver*>(object))
        handler = resolver->onResolveCCBCCMenuItemSelector(object, selector);
    if (!handler && m_resolver)
        handler = m_resolver->onResolveCCBCCMenuItemSelector(object, selector);
    if (!handler) {
        logAt(LogLevel::Info, "layout: no handler for menu selector '%s'; skipped", selector.c_str());
        return false;
    }
    out->target = object;
    out->selector = handler;
    return true;
}

// Works like resolveMenuBlock(), with the control events passed through as stored.
bool LayoutReader::resolveControlBlock(const std::string& selector, uint32_t target, uint32_t events,
                                       ControlBlock* out) {
    if (isJSControlled() || selector.empty() || target == kLayoutTargetNone)
        return false;
    Ref* object = targetOf(target);
    if (!object) {
        logAt(LogLevel::Info, "layout: control selector '%s' has no target; skipped", selector.c_str());
        return false;
    }
    SelControlHandler handler = nullptr;
    if (auto* resolver = dynamic_cast<SelectorResolver*>(object))
        handler = resolver->onResolveCCBCCControlSelector(object, selector);
    if (!handler && m_resolver)
        handler = m_resolver->onResolveCCBCCControlSelector(object, selector);
    if (!handler) {
        logAt(LogLevel::Info, "layout: no handler for control selector '%s'; skipped", selector.c_str());
        return false;
    }
    out->target = object;
    out->selector = handler;
    out->events = events;
    return true;
}

std::vector<std::string> LayoutReader::nestedFileCandidates(const std::string& path) const {
    // The editor may have published flattened names: try the path from the
    // root path, then next to the file being read, then its bare name there.
    const std::string file = withReadExtension(path);
    // While "ui/main.ccbi" is being read, "parts/bar.ccb" gives resourcePath("parts/bar.ccbi"),
    // then "ui/parts/bar.ccbi", then "ui/bar.ccbi". The first entry is always there, and
    // readNestedFile() relies on that for its error text.
    std::vector<std::string> candidates{resourcePath(file)};
    const std::string here = folderOf(m_currentFile);
    if (!here.empty()) {
        candidates.push_back(here + file);
        candidates.push_back(here + baseNameOf(file));
    }
    return candidates;
}

Node* LayoutReader::readNestedFile(const std::string& path, Node* parent) {
    // Cleared before any early return, so the names of an earlier nested file cannot be taken for
    // this one's. An empty path returns null without recording an error, which leaves the
    // placeholder without a nested root.
    m_nestedCustomNames.clear();
    if (path.empty() || m_failed)
        return nullptr;
    // The chain already holds the file being read, so the limit counts the outermost file too.
    if (m_shared->fileChain.size() >= kMaxFileDepth) {
        fail("nested file '" + path + "': files nested deeper than " + std::to_string(kMaxFileDepth));
        return nullptr;
    }
    const std::vector<std::string> candidates = nestedFileCandidates(path);
    std::string found;
    for (const auto& candidate : candidates)
        if (FileUtils::getInstance().isFileExist(candidate)) {
            found = candidate;
            break;
        }
    if (found.empty()) {
        fail("nested file '" + candidates.front() + "' not found");
        return nullptr;
    }
    const std::string key = FileUtils::getInstance().fullPathForFilename(found);
    // Full paths are compared, so two spellings of one file match. If A includes B and B includes
    // A, the chain holds A and B when A comes up again, and it is refused.
    if (std::find(m_shared->fileChain.begin(), m_shared->fileChain.end(), key) != m_shared->fileChain.end()) {
        fail("nested file '" + found + "' includes itself");
        return nullptr;
    }

    // The nested reader has its own document, document root and animation manager, so sequence ids
    // of the two files do not mix. The owner and the helpers are the same as here.
    RefPtr<LayoutReader> nested =
        RefPtr<LayoutReader>::adopt(new LayoutReader(m_library.get(), m_assigner, m_resolver, m_listener));
    nested->m_rootPath = m_rootPath;
    nested->m_shared = m_shared;
    // readFile() does not log, so a failure travels up and is logged once by the outermost call.
    // Without a parent the placeholder is itself the root, and the container given for this file
    // is used.
    Node* root = nested->readFile(found, m_owner, parent ? parent->getContentSize() : m_rootContainer);
    if (!root) {
        // Each level puts its file in front, so the final message reads from the outer file down
        // to the cause.
        fail("nested file '" + found + "': " + nested->getLastError());
        return nullptr;
    }
    m_nestedCustomNames = nested->getRootCustomPropertyNames();
    return root;
}

} // namespace engine
