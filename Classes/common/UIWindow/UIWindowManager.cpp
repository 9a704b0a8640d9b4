#include "common/UIWindow/UIWindowManager.h"

#include "common/utils/MyAssert.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UIWindow.h"

UIWindowManager* s_pUIWindowManager = nullptr;

namespace {
constexpr char kFile[] = "Classes/common/UIWindow/UIWindowManager";
}

UIWindowManager* UIWindowManager::getInstance() {
    if (!s_pUIWindowManager) {
        s_pUIWindowManager = new UIWindowManager();
        s_pUIWindowManager->init();
    }
    return s_pUIWindowManager;
}

void UIWindowManager::destroyInstance() {
    UIWindowManager* manager = s_pUIWindowManager;
    if (!manager)
        return;
    // Windows detached by the destructor must find the map already empty,
    // not a singleton half torn down.
    manager->removeAllUI();
    s_pUIWindowManager = nullptr;
    delete manager;
}

UIWindowManager::~UIWindowManager() {
    removeAllUI();
}

void UIWindowManager::forgetDestroyedWindow(UIWindow* window) {
    if (!s_pUIWindowManager || !window)
        return;
    std::map<WindowID, UIWindow*>& entries = s_pUIWindowManager->m_mapUI;
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second == window ? entries.erase(it) : std::next(it);
}

bool UIWindowManager::addUI(WindowID id, UIWindow* window) {
    if (m_mapUI.count(id)) {
        MyAssert(kFile, __LINE__, "addUI", "it == m_mapUI.end()", "");
        return false;
    }
    m_mapUI[id] = window;
    return true;
}

UIWindow* UIWindowManager::getUI(WindowID id) const {
    auto it = m_mapUI.find(id);
    return it == m_mapUI.end() ? nullptr : it->second;
}

bool UIWindowManager::removeUI(WindowID id, UIWindow* window) {
    for (auto it = m_mapUI.begin(); it != m_mapUI.end(); ++it) {
        if ((window && it->second == window) || it->first == id) {
            UIWindow* found = it->second;
            // Erased first: detaching may destroy the window, whose
            // destructor looks for its entry again.
            m_mapUI.erase(it);
            releaseUI(found);
            return true;
        }
    }
    return false;
}

void UIWindowManager::releaseUI(UIWindow* window) {
    auto* layer = dynamic_cast<engine::Layer*>(window);
    if (!layer) {
        MyAssert(kFile, __LINE__, "releaseUI", "pLayer", "");
        return;
    }
    layer->removeFromParentAndCleanup(true);
}

void UIWindowManager::removeAllUI() {
    // One at a time: a window destroyed along with another (its child) has
    // erased its own entry by the time the loop would reach it.
    while (!m_mapUI.empty()) {
        UIWindow* window = m_mapUI.begin()->second;
        m_mapUI.erase(m_mapUI.begin());
        releaseUI(window);
    }
}

std::vector<UIWindow*> UIWindowManager::getAllUI() const {
    std::vector<UIWindow*> windows;
    for (const auto& entry : m_mapUI)
        windows.push_back(entry.second);
    return windows;
}
