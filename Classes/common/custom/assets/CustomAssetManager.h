#pragma once
// The asset manager: owns the loaded sheets and keeps which asset set (high or
// low definition) this process uses.
#include "engine/base/Ref.h"

class CustomAssetManager : public engine::Ref {
public:
    // Created on first use; never fails.
    static CustomAssetManager* sharedAssetManager();
    // Destroys the singleton; the next sharedAssetManager builds a new one.
    static void purgeSharedAssetManager();

    ~CustomAssetManager() override;
    virtual bool init();

    // 1 for the high-definition set, 0 for the low one. Only the display-mode
    // decision at launch changes it.
    bool m_bIsHD = true;

private:
    CustomAssetManager() = default;
};
