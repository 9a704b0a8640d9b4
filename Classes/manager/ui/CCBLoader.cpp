#include "manager/ui/CCBLoader.h"

#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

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

CCBLoader::~CCBLoader() {
    if (m_pNodeLoaderLibrary)
        m_pNodeLoaderLibrary->release();
}

engine::NodeLoaderLibrary* CCBLoader::getNodeLoaderLibrary() {
    if (!m_pNodeLoaderLibrary) {
        m_pNodeLoaderLibrary = engine::NodeLoaderLibrary::createDefault();
        if (m_pNodeLoaderLibrary)
            m_pNodeLoaderLibrary->retain();
    }
    return m_pNodeLoaderLibrary;
}
