/*
 * Keeps a table of window factories indexed by window id and sends window creation and name
 * lookups through it. The first GetMe builds the manager, and its Init wraps each row of
 * windowRows() in a UIRowWindowFactory and hands it to Register, which owns it from then on.
 * CreateWindow1 and GetWindowName ask CheckWindowID before they index the table.
 */
#include "common/UIWindow/UIWindowFactoryManager.h"

#include "common/UIWindow/ReportingCall.h"
#include "common/UIWindow/UIWindowFactory.h"
#include "manager/ui/UIWindow.h"

UIWindowFactoryManager* s_pUIWindowFactoryManager = nullptr;

namespace {
constexpr char kFile[] = "Classes/common/UIWindow/UIWindowFactoryManager";
}

UIWindowFactoryManager* UIWindowFactoryManager::GetMe() {
    return reportingCall<UIWindowFactoryManager*>(kFile, __LINE__, "GetMe", nullptr, [] {
        if (!s_pUIWindowFactoryManager) {
            // The pointer is stored before Init runs, so a GetMe reached from within Init finds
            // this instance and does not build a second one.
            s_pUIWindowFactoryManager = new UIWindowFactoryManager();
            s_pUIWindowFactoryManager->Init();
        }
        return s_pUIWindowFactoryManager;
    });
}

void UIWindowFactoryManager::Release() {
    reportingCall<bool>(kFile, __LINE__, "Release", false, [] {
        UIWindowFactoryManager* manager = s_pUIWindowFactoryManager;
        // Cleared before the delete, so the global never points at a manager whose destructor is
        // running.
        s_pUIWindowFactoryManager = nullptr;
        delete manager;
        return true;
    });
}

UIWindowFactoryManager::UIWindowFactoryManager() {
    // The array member has no initialiser, and Register and CheckWindowID read a null slot as a
    // free id.
    for (UIWindowFactory*& slot : m_pWindowFactory)
        slot = nullptr;
}

UIWindowFactoryManager::~UIWindowFactoryManager() {
    for (UIWindowFactory*& slot : m_pWindowFactory) {
        delete slot;
        slot = nullptr;
    }
}

bool UIWindowFactoryManager::Init() {
    return reportingCall(kFile, __LINE__, "Init", false, [this] {
        for (const WindowRow& row : windowRows())
            Register(new UIRowWindowFactory(row));
        return true;
    });
}

bool UIWindowFactoryManager::Register(UIWindowFactory* factory) {
    return reportingCall(kFile, __LINE__, "Register", false, [this, factory] {
        if (!factory)
            return false;
        const WindowID id = factory->GetWindowID();
        // With m_nCount at 44, ids 0 to 43 pass; -1 or 44 would index outside the array.
        if (id < 0 || id >= m_nCount) {
            delete factory;
            return false;
        }
        if (m_pWindowFactory[id]) {
            MyAssert(kFile, __LINE__, "Register", "m_pWindowFactory[pWindowFactory->GetWindowID()] == NULL",
                     "Repeat Register WindowID %d", id);
            // The same factory registered twice must survive, because it is stored again just
            // below.
            if (m_pWindowFactory[id] != factory)
                delete m_pWindowFactory[id];
        }
        m_pWindowFactory[id] = factory;
        return true;
    });
}

bool UIWindowFactoryManager::CheckWindowID(WindowID id) {
    // The range test comes first, so the array is not read for an id outside it.
    return reportingCall(kFile, __LINE__, "CheckWindowID", false,
                         [this, id] { return id >= 0 && id < m_nCount && m_pWindowFactory[id] != nullptr; });
}

std::string UIWindowFactoryManager::GetWindowName(WindowID id) {
    return reportingCall(kFile, __LINE__, "GetWindowName", std::string(), [this, id] {
        return CheckWindowID(id) ? std::string(m_pWindowFactory[id]->GetWindowName()) : std::string();
    });
}

UIWindow* UIWindowFactoryManager::CreateWindow1(WindowID id, const std::string& path, engine::Ref* owner) {
    return reportingCall<UIWindow*>(kFile, __LINE__, "CreateWindow1", nullptr, [&]() -> UIWindow* {
        if (CheckWindowID(id))
            return m_pWindowFactory[id]->CreateWindow(path, owner);
        // Reached for an id outside the table as well as for an empty slot.
        MyAssert(kFile, __LINE__, "CreateWindow1", "FALSE", "No Register WindowID %d", id);
        return nullptr;
    });
}

bool UIWindowFactoryManager::RemoveWindow(UIWindow* window) {
    return reportingCall(kFile, __LINE__, "RemoveWindow", false, [window] {
        // A null window deletes nothing and still gives true.
        delete window;
        return true;
    });
}
