#pragma once
// The layout loader: the program's door to its layout files. Only its lifetime
// exists so far; the node-loader registry comes with the layout reader.
class CCBLoader {
public:
    // The singleton, created on first use.
    static CCBLoader* GetMe();
    // Destroys the singleton and forgets it; does nothing when there is none.
    static void Release();

private:
    CCBLoader() = default;
    ~CCBLoader() = default;
    CCBLoader(const CCBLoader&) = delete;
    CCBLoader& operator=(const CCBLoader&) = delete;
};

extern CCBLoader* g_pCCBLoader;
