#pragma once
// The key delegate installed at launch. The device's back, menu and volume keys
// do nothing here; scenes and the HUD register their own handling.
#include "engine/base/Ref.h"
#include "engine/scene/InputDelegates.h"

class CustomKeypadDelegate : public engine::KeypadDelegate, public engine::Ref {
public:
    CustomKeypadDelegate() = default;
    ~CustomKeypadDelegate() override = default;

    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    void keyVolumeUpClicked() override {}
    void keyVolumeDownClicked() override {}
};
