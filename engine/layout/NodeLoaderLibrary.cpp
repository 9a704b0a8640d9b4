/*
 * Maps layout class names to the loaders that handle them. Registration fills one ordered map of
 * counted references, and lookup, removal and listing all work on that same map. The standard set
 * goes in through the same entry point as a caller's own loaders, so it follows the same rule and
 * does not displace an entry that is already there.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/base/Create.h"
#include "engine/layout/StandardLoaders.h"

namespace engine {

// These are the exact map keys: lookup compares the whole text, case included, so a changed
// spelling here leaves layouts that use the old one without a loader. Being pointers to literals,
// they are ready before any dynamic static initialiser runs.
const char* const NodeLoaderLibrary::kNodeClass = "CCNode";
const char* const NodeLoaderLibrary::kLayerClass = "CCLayer";
const char* const NodeLoaderLibrary::kColourLayerClass = "CCLayerColor";
const char* const NodeLoaderLibrary::kGradientLayerClass = "CCLayerGradient";
const char* const NodeLoaderLibrary::kSpriteClass = "CCSprite";
const char* const NodeLoaderLibrary::kScale9SpriteClass = "CCScale9Sprite";
const char* const NodeLoaderLibrary::kLabelTTFClass = "CCLabelTTF";
const char* const NodeLoaderLibrary::kLabelBMFontClass = "CCLabelBMFont";
const char* const NodeLoaderLibrary::kMenuClass = "CCMenu";
const char* const NodeLoaderLibrary::kMenuItemImageClass = "CCMenuItemImage";
const char* const NodeLoaderLibrary::kControlButtonClass = "CCControlButton";
const char* const NodeLoaderLibrary::kScrollViewClass = "CCScrollView";
const char* const NodeLoaderLibrary::kParticleSystemQuadClass = "CCParticleSystemQuad";
const char* const NodeLoaderLibrary::kNestedFileClass = "CCBFile";

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    return createRefWith<NodeLoaderLibrary>(noInit);
}

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    NodeLoaderLibrary* library = create();
    library->registerDefaultNodeLoaders();
    return library;
}

// The results are not looked at: a name already taken keeps its loader and the rest still go in. A
// second call therefore changes nothing, while a call after an unregister puts back just the
// missing standard loaders.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader(kNodeClass, NodeLoader::loader());
    registerNodeLoader(kLayerClass, LayerLoader::loader());
    registerNodeLoader(kColourLayerClass, ColourLayerLoader::loader());
    registerNodeLoader(kGradientLayerClass, GradientLayerLoader::loader());
    registerNodeLoader(kSpriteClass, SpriteLoader::loader());
    registerNodeLoader(kScale9SpriteClass, Scale9SpriteLoader::loader());
    registerNodeLoader(kLabelTTFClass, LabelTTFLoader::loader());
    registerNodeLoader(kLabelBMFontClass, LabelBMFontLoader::loader());
    registerNodeLoader(kMenuClass, MenuLoader::loader());
    registerNodeLoader(kMenuItemImageClass, MenuItemImageLoader::loader());
    registerNodeLoader(kControlButtonClass, ControlButtonLoader::loader());
    registerNodeLoader(kScrollViewClass, ScrollViewLoader::loader());
    registerNodeLoader(kParticleSystemQuadClass, ParticleSystemQuadLoader::loader());
    registerNodeLoader(kNestedFileClass, NestedFileLoader::loader());
}

bool NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    // A stored null would make getNodeLoader answer the same for a registered name as for an
    // unknown one.
    if (!loader)
        return false;
    return m_loaders.emplace(className, RefPtr<NodeLoader>(loader)).second;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    m_loaders.erase(className);
}

// The pointer is borrowed. A caller that keeps it past an unregister or a purge needs its own
// reference.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = m_loaders.find(className);
    return it == m_loaders.end() ? nullptr : it->second.get();
}

std::vector<std::string> NodeLoaderLibrary::classNames() const {
    std::vector<std::string> names;
    names.reserve(m_loaders.size());
    // The map's key order gives the sorting; of the standard names, "CCBFile" comes out first.
    for (const auto& entry : m_loaders)
        names.push_back(entry.first);
    return names;
}

} // namespace engine
