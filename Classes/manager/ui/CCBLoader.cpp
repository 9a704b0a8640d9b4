#include "manager/ui/CCBLoader.h"

#include <unordered_set>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

CCBLoader* g_pCCBLoader = nullptr;

namespace {
// The row of the layout format's menu node name, which the game's menu loader takes over.
constexpr int kMenuRowPosition = 3;
} // namespace

CCBLoader* CCBLoader::GetMe() {
    if (!g_pCCBLoader) {
        g_pCCBLoader = new CCBLoader();
        g_pCCBLoader->Init();
    }
    return g_pCCBLoader;
}

void CCBLoader::Release() {
    CCBLoader* loader = g_pCCBLoader;
    g_pCCBLoader = nullptr;
    delete loader;
}

CCBLoader::~CCBLoader() = default;

void CCBLoader::Init() {
    Init(layoutLoaderRows());
}

void CCBLoader::Init(const std::vector<LayoutLoaderRow>& rows) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    m_pNodeLoaderLibrary.reset(library);
    if (!m_pNodeLoaderLibrary)
        return;
    // The library keeps the first loader of a name, so the engine's menu
    // loader goes first; until the game's menu loader is attached, menus keep
    // loading as the engine's.
    for (const LayoutLoaderRow& row : rows)
        if (row.position == kMenuRowPosition && row.loader)
            m_pNodeLoaderLibrary->unregisterNodeLoader(row.name);
    std::unordered_set<std::string> registered;
    for (const LayoutLoaderRow& row : rows) {
        if (!registered.insert(row.name).second) {
            MyAssert("Classes/manager/ui/CCBLoader", __LINE__, "Init", "FALSE", "repeat register:%s",
                     row.name);
            continue;
        }
        if (row.loader)
            m_pNodeLoaderLibrary->registerNodeLoader(row.name, row.loader());
    }
}

engine::Node* CCBLoader::GetNode(const std::string& path, engine::Ref* owner) {
    const std::string switched = Utils::switchPath(path);
    engine::LayoutReader* reader = engine::LayoutReader::create(getNodeLoaderLibrary());
    return reader ? reader->readNodeGraphFromFile(switched, owner) : nullptr;
}

engine::NodeLoaderLibrary* CCBLoader::getNodeLoaderLibrary() {
    return m_pNodeLoaderLibrary.get();
}
