#pragma once
// The window registry: creates the registry windows on request and remembers
// the open one of each id. Only its lifetime exists so far; the windows come
// with the features that own them.
class UIWindowCreateInterface {
public:
    // The singleton, created on first use.
    static UIWindowCreateInterface* GetMe();
    // Destroys the singleton and forgets it; does nothing when there is none.
    static void Release();

private:
    UIWindowCreateInterface() = default;
    ~UIWindowCreateInterface() = default;
    UIWindowCreateInterface(const UIWindowCreateInterface&) = delete;
    UIWindowCreateInterface& operator=(const UIWindowCreateInterface&) = delete;
};

extern UIWindowCreateInterface* g_pUIWindowCreateInterface;
