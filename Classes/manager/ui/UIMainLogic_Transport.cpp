#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"

void UIMainLogic::showMapTransport() {
    // The popup belongs to the map window: nothing to refresh until it is hosted.
    if (!getHostedWindow("UIMap"))
        return;
    if (UIMapLogic* logic = getUIMapLogic())
        logic->refreshMapTransportUI();
}

UIMapLogic* UIMainLogic::getUIMapLogic() const {
    if (m_pUIMapLogic)
        return m_pUIMapLogic;
    auto* map = dynamic_cast<UIMap*>(getHostedWindow("UIMap"));
    return map ? map->getLogic() : nullptr;
}
