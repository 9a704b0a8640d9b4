#include "common/custom/ui/UINameMgr.h"

UINameMgr* g_pUINameMgr = nullptr;

UINameMgr* UINameMgr::GetMe() {
    if (!g_pUINameMgr)
        g_pUINameMgr = new UINameMgr();
    return g_pUINameMgr;
}

void UINameMgr::Release() {
    UINameMgr* names = g_pUINameMgr;
    g_pUINameMgr = nullptr;
    delete names;
}
