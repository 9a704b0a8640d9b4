#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/map/UIMapLogic.h"

void UIMainLogic::showMapTransport() {
    // The popup belongs to the map window: nothing to refresh until it is hosted.
    if (!getHostedWindow("UIMap"))
        return;
    if (UIMapLogic* logic = getUIMapLogic())
        logic->refreshMapTransportUI();
}
