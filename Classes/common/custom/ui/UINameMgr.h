#pragma once
// The registry between UI nodes and names. Only its lifetime exists so far.
class UINameMgr {
public:
    // The singleton, created on first use.
    static UINameMgr* GetMe();
    // Destroys the singleton and forgets it; does nothing when there is none.
    static void Release();

private:
    UINameMgr() = default;
    ~UINameMgr() = default;
    UINameMgr(const UINameMgr&) = delete;
    UINameMgr& operator=(const UINameMgr&) = delete;
};

extern UINameMgr* g_pUINameMgr;
