#include "common/custom/ui/UIInfo.h"

#include "engine/scene/Layer.h"

UIInfo* g_pUIInfo = nullptr;

UIInfo* UIInfo::GetMe() {
    if (!g_pUIInfo) {
        g_pUIInfo = new UIInfo();
        g_pUIInfo->Init();
    }
    return g_pUIInfo;
}

void UIInfo::Release() {
    UIInfo* info = g_pUIInfo;
    g_pUIInfo = nullptr;
    delete info;
}

UIInfo::~UIInfo() = default;

void UIInfo::Init() {
    m_overlay.reset(engine::ColourLayer::create(engine::Colour4B(255, 0, 0, 128)));
    if (!m_overlay)
        return;
    m_overlay->setVisible(m_visible);
    m_overlay->setPosition(100, 100);
    m_overlay->setContentSize(engine::Size(100, 100));
}
