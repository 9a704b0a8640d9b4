#pragma once
// Node loaders by layout class name. The first registration of a name is
// kept and a later one is ignored, so a caller that wants its own loader
// under a name the library already holds removes that name first. The empty
// name is a valid name.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

class NodeLoaderLibrary : public Ref {
public:
    // The class names the standard loaders are registered under.
    static const char* const kNodeClass;
    static const char* const kLayerClass;
    static const char* const kColourLayerClass;
    static const char* const kGradientLayerClass;
    static const char* const kSpriteClass;
    static const char* const kScale9SpriteClass;
    static const char* const kLabelTTFClass;
    static const char* const kLabelBMFontClass;
    static const char* const kMenuClass;
    static const char* const kMenuItemImageClass;
    static const char* const kControlButtonClass;
    static const char* const kScrollViewClass;
    static const char* const kParticleSystemQuadClass;
    static const char* const kNestedFileClass;

    // Empty, autoreleased.
    static NodeLoaderLibrary* create();
    // Preloaded with the standard loaders, autoreleased. Cheap: loaders are small and stateless.
    static NodeLoaderLibrary* createDefault();
    void registerDefaultNodeLoaders();

    // Retains the loader; false (and nothing changes) when the name is taken or the loader is null.
    bool registerNodeLoader(const std::string& className, NodeLoader* loader);
    // A missing name is ignored.
    void unregisterNodeLoader(const std::string& className);
    // Null when the name is not registered.
    NodeLoader* getNodeLoader(const std::string& className) const;
    void purge() { m_loaders.clear(); }

    std::size_t size() const { return m_loaders.size(); }
    // Sorted; for tests.
    std::vector<std::string> classNames() const;

private:
    std::map<std::string, RefPtr<NodeLoader>> m_loaders;
};

} // namespace engine
