#pragma once
// The window id every window carries: its slot in the window registry, -1
// for windows the registry did not create.
class UIWindow {
public:
    UIWindow() = default;
    virtual ~UIWindow() = 0;
    virtual void SetWindowID(int id) { m_nWindowID = id; }
    virtual int GetWindowID() { return m_nWindowID; }

private:
    int m_nWindowID = -1;
};

inline UIWindow::~UIWindow() = default;
