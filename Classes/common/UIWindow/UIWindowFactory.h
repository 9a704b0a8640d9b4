#pragma once
// The factories of the registry windows. Every factory builds its window
// from the layout file through the shared layout registry, so they differ
// only in their row of the window table; one class over the row serves all.
#include <string>

#include "common/UIWindow/WindowID.h"

namespace engine {
class Ref;
}

class UIWindow;

class UIWindowFactory {
public:
    virtual ~UIWindowFactory() = default;
    virtual UIWindow* CreateWindow(const std::string& path, engine::Ref* owner) = 0;
    virtual WindowID GetWindowID() = 0;
    virtual const char* GetWindowName() = 0;
    // Reads the layout with `owner` as its owner; the root (auto-released)
    // when it is a window, else null.
    virtual UIWindow* LoaderWindow(const std::string& path, engine::Ref* owner);
};

// The factory of one row of the window table.
class UIRowWindowFactory : public UIWindowFactory {
public:
    explicit UIRowWindowFactory(const WindowRow& row) : m_row(row) {}
    UIWindow* CreateWindow(const std::string& path, engine::Ref* owner) override {
        return LoaderWindow(path, owner);
    }
    WindowID GetWindowID() override { return m_row.id; }
    const char* GetWindowName() override { return m_row.name; }

private:
    WindowRow m_row;
};
