#include "manager/ui/CCBLoader.h"

CCBLoader* g_pCCBLoader = nullptr;

CCBLoader* CCBLoader::GetMe() {
    if (!g_pCCBLoader)
        g_pCCBLoader = new CCBLoader();
    return g_pCCBLoader;
}

void CCBLoader::Release() {
    CCBLoader* loader = g_pCCBLoader;
    g_pCCBLoader = nullptr;
    delete loader;
}
