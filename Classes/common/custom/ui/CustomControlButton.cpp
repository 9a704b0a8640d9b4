#include "common/custom/ui/CustomControlButton.h"

CustomControlButton* CustomControlButton::create() {
    auto* button = new CustomControlButton();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}
