#pragma once
// The debugging overlay's singleton. Only its lifetime exists so far.
class UIInfo {
public:
    // The singleton, created on first use.
    static UIInfo* GetMe();
    // Destroys the singleton and forgets it; does nothing when there is none.
    static void Release();

private:
    UIInfo() = default;
    ~UIInfo() = default;
    UIInfo(const UIInfo&) = delete;
    UIInfo& operator=(const UIInfo&) = delete;
};

extern UIInfo* g_pUIInfo;
