#pragma once
// The debugging overlay's singleton: a half-transparent red square that code
// can put on stage to see a place on the screen. It is not added anywhere.
#include "engine/base/RefPtr.h"

namespace engine {
class ColourLayer;
class Node;
} // namespace engine

class UIInfo {
public:
    // The singleton, created and initialised on first use.
    static UIInfo* GetMe();
    // Destroys the singleton and its overlay; does nothing when there is none.
    static void Release();

    // Red (255, 0, 0) at opacity 128, 100 x 100 at (100, 100), visible as the visible flag says.
    void Init();
    void Update(engine::Node* node) { (void)node; }

    engine::ColourLayer* getOverlay() const { return m_overlay.get(); }

private:
    UIInfo() = default;
    ~UIInfo();
    UIInfo(const UIInfo&) = delete;
    UIInfo& operator=(const UIInfo&) = delete;

    bool m_visible = false;
    engine::RefPtr<engine::ColourLayer> m_overlay;
};

extern UIInfo* g_pUIInfo;
