#pragma once
// The equipment description of a taller compare layout: the attributes stack
// from a start that depends on how many star rows show, and each appended
// attribute takes three lines.
#include "manager/ui/uimain/itemInfo/EquipTipView.h"

class EquipContrastTipView : public EquipTipView {
public:
    int resetUIWithScrollView(engine::Node* scroll, const engine::Size& contentSize,
                              engine::Node* container) override;
};
