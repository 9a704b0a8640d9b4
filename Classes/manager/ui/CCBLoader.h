#pragma once
// The layout loader: the program's door to its layout files. So far it holds
// the engine's node-loader library with the standard loaders; the program's
// own window classes join it as they are registered.
namespace engine {
class NodeLoaderLibrary;
}

class CCBLoader {
public:
    // The singleton, created on first use.
    static CCBLoader* GetMe();
    // Destroys the singleton and forgets it; does nothing when there is none.
    static void Release();

    // Callers may register further loaders in it.
    engine::NodeLoaderLibrary* getNodeLoaderLibrary();

private:
    CCBLoader() = default;
    ~CCBLoader();
    CCBLoader(const CCBLoader&) = delete;
    CCBLoader& operator=(const CCBLoader&) = delete;

    engine::NodeLoaderLibrary* m_pNodeLoaderLibrary = nullptr; // retained
};

extern CCBLoader* g_pCCBLoader;
