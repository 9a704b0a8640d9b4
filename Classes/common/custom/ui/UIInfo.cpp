#include "common/custom/ui/UIInfo.h"

UIInfo* g_pUIInfo = nullptr;

UIInfo* UIInfo::GetMe() {
    if (!g_pUIInfo)
        g_pUIInfo = new UIInfo();
    return g_pUIInfo;
}

void UIInfo::Release() {
    UIInfo* info = g_pUIInfo;
    g_pUIInfo = nullptr;
    delete info;
}
