/*
 * Hands out the window of an id, reusing an open one or building it from its layout path. GetMe
 * creates the registry on first use and fills the path map that CreateWindowSingleton searches. A
 * new window comes from the factory manager through Create and is then entered in UIWindowManager,
 * where the next request finds it. Release deletes the registry, whose destructor also releases
 * the factories.
 */
#include "common/UIWindow/UIWindowCreateInterface.h"

#include "common/UIWindow/ReportingCall.h"
#include "common/UIWindow/UIWindowFactoryManager.h"
#include "common/UIWindow/UIWindowManager.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UIWindowCreateInterface* g_pUIWindowCreateInterface = nullptr;

namespace {
constexpr char kFile[] = "Classes/common/UIWindow/UIWindowCreateInterface";
}

UIWindowCreateInterface* UIWindowCreateInterface::GetMe() {
    return reportingCall<UIWindowCreateInterface*>(kFile, __LINE__, "GetMe", nullptr, [] {
        if (!g_pUIWindowCreateInterface) {
            g_pUIWindowCreateInterface = new UIWindowCreateInterface();
            // The pointer is already stored, and Init's result is not consulted: after a failed
            // Init later calls return the same registry with the rows entered so far.
            g_pUIWindowCreateInterface->Init();
        }
        return g_pUIWindowCreateInterface;
    });
}

void UIWindowCreateInterface::Release() {
    reportingCall(kFile, __LINE__, "Release", false, [] {
        UIWindowCreateInterface* registry = g_pUIWindowCreateInterface;
        // Cleared before the delete, so the global does not point at a registry whose destructor
        // is running.
        g_pUIWindowCreateInterface = nullptr;
        delete registry;
        return true;
    });
}

UIWindowCreateInterface::~UIWindowCreateInterface() {
    // Destructors are noexcept by default, so an exception leaving this one would end the program;
    // the wrapper catches it first.
    reportingCall(kFile, __LINE__, "~UIWindowCreateInterface", false, [] {
        UIWindowFactoryManager::GetMe();
        UIWindowFactoryManager::Release();
        return true;
    });
}

bool UIWindowCreateInterface::Init() {
    return reportingCall(kFile, __LINE__, "Init", false, [this] {
        // Assignment through the index lets a later row with the same id replace the earlier path,
        // and makes a second Init harmless to existing entries.
        for (const WindowRow& row : windowRows())
            m_mapPath[row.id] = windowLayoutPath(row);
        return true;
    });
}

std::string UIWindowCreateInterface::getPath(WindowID id) const {
    auto it = m_mapPath.find(id);
    return it == m_mapPath.end() ? std::string() : it->second;
}

UIWindow* UIWindowCreateInterface::CreateWindowSingleton(WindowID id, UIMain_0316* parent) {
    return reportingCall<UIWindow*>(kFile, __LINE__, "CreateWindowSingleton", nullptr, [&]() -> UIWindow* {
        auto it = m_mapPath.find(id);
        // The path is checked before the open windows, so an id without a path gets null even if a
        // window is open under it.
        if (it == m_mapPath.end()) {
            MyAssert(kFile, __LINE__, "CreateWindowSingleton", "false", "not found FileName by nWindowID:%d",
                     id);
            return nullptr;
        }
        UIWindowManager* open = UIWindowManager::getInstance();
        if (UIWindow* window = open->getUI(id))
            return window;
        UIWindow* window = Create(id, it->second, parent);
        if (!window) {
            MyAssert(kFile, __LINE__, "CreateWindowSingleton", "pWindow", "");
            return nullptr;
        }
        // Entered only after a successful build, so a failed one leaves no entry and the next
        // request tries again.
        open->addUI(id, window);
        return window;
    });
}

UIWindow* UIWindowCreateInterface::Create(WindowID id, const std::string& path, UIMain_0316* parent) {
    return reportingCall<UIWindow*>(kFile, __LINE__, "Create", nullptr, [&]() -> UIWindow* {
        UIWindow* window = UIWindowFactoryManager::GetMe()->CreateWindow1(id, path, parent);
        // The cast gives null both for a failed load and for a window of another class, so one
        // check covers the two.
        auto* layer = dynamic_cast<UIBaseLayer*>(window);
        if (!layer) {
            // A window that is no window layer cannot be placed or bound; the
            // reader's auto-released root goes with the frame.
            MyAssert(kFile, __LINE__, "Create", "pWindow", "");
            return nullptr;
        }
        layer->SetWindowID(id);
        // Attached before centring, which needs the parent in place. With a null parent the window
        // is still returned, but unattached and without a logic.
        if (parent)
            parent->addChild(layer, layer->getZOrder());
        layer->centerToParentWindow();
        layer->setVisible(false);
        UIMainLogic* hud = parent ? parent->getUIMainLogic() : nullptr;
        if (hud)
            layer->setUILogic(
                dynamic_cast<UIBaseLogic*>(hud->getUILogic(UIMainLogic::convertWindowIDToUILogicType(id))));
        return layer;
    });
}
