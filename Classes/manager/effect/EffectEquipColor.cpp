#include "manager/effect/EffectEquipColor.h"

EffectEquipColor* EffectEquipColor::createEffectEquipColor() {
    auto* frame = new EffectEquipColor();
    if (!frame->init()) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}
