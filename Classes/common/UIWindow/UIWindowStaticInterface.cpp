/*
 * Looks the id up among the open windows; a missing window casts to null and so counts as not
 * visible.
 */
#include "common/UIWindow/UIWindowStaticInterface.h"

#include "common/UIWindow/UIWindowManager.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UIWindow.h"

bool UIWindowStaticInterface::isVisibleByWindowID(WindowID id) {
    auto* layer = dynamic_cast<engine::Layer*>(UIWindowManager::getInstance()->getUI(id));
    return layer && layer->isVisible();
}
