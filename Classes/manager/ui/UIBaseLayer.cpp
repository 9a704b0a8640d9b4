#include "manager/ui/UIBaseLayer.h"

UIBaseLayer* UIBaseLayer::createLayer() {
    auto* layer = new UIBaseLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void UIBaseLayer::setIsClickAndVisible(bool flag, bool /*registerWithStack*/) {
    setVisible(flag);
}
