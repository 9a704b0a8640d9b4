#include "common/UIWindow/UIWindowCreateInterface.h"

#include "common/utils/MyAssert.h"

UIWindowCreateInterface* g_pUIWindowCreateInterface = nullptr;

UIWindowCreateInterface* UIWindowCreateInterface::GetMe() {
    if (!g_pUIWindowCreateInterface)
        g_pUIWindowCreateInterface = new UIWindowCreateInterface();
    return g_pUIWindowCreateInterface;
}

void UIWindowCreateInterface::Release() {
    try {
        UIWindowCreateInterface* registry = g_pUIWindowCreateInterface;
        g_pUIWindowCreateInterface = nullptr;
        delete registry;
    } catch (...) {
        MyAssert("Classes/common/UIWindow/UIWindowCreateInterface", __LINE__, "Release", "FALSE", "");
    }
}
