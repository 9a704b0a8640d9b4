#pragma once
// The layout loader: owns the registry of the game's layout class names and
// their node loaders (the engine's standard kinds plus the rows of the
// layout-loader table), and reads layouts through it, from the reduced layout
// folder on low-definition devices.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "manager/ui/UILayoutLoader.h"

namespace engine {
class Node;
class NodeLoaderLibrary;
class Ref;
} // namespace engine

// One registration: its place in the fixed order, the layout class name and
// the maker of its loader; null while the class is not built, and a layout
// naming it then finds no loader.
struct LayoutLoaderRow {
    int position;
    const char* name;
    LayoutLoaderMaker loader;
};

class CCBLoader {
public:
    // The singleton; the first call builds the registry (Init).
    static CCBLoader* GetMe();
    // Destroys the singleton and forgets it; does nothing when there is none.
    static void Release();

    // The rows of the game, in registration order.
    static const std::vector<LayoutLoaderRow>& layoutLoaderRows();

    // Builds the registry from the engine's standard loaders and the game's rows.
    void Init();
    // The same over the given rows: a repeated name is reported and skipped,
    // the first binding kept.
    void Init(const std::vector<LayoutLoaderRow>& rows);

    // The root of the layout (auto-released), or null when it cannot be read.
    // The owner receives the file's owner bindings and may be null.
    engine::Node* GetNode(const std::string& path, engine::Ref* owner);
    // The registry, for code that builds its own reader over it.
    engine::NodeLoaderLibrary* getNodeLoaderLibrary();

private:
    CCBLoader() = default;
    ~CCBLoader();
    CCBLoader(const CCBLoader&) = delete;
    CCBLoader& operator=(const CCBLoader&) = delete;

    engine::RefPtr<engine::NodeLoaderLibrary> m_pNodeLoaderLibrary;
};

extern CCBLoader* g_pCCBLoader;
