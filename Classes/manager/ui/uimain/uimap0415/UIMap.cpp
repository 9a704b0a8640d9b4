/*
 * Ties the map window's frame to its layout and to the controller behind its tabs. The HUD's
 * set-up goes through bindHosted, which has initLogic make the controller. From then on, showing
 * or hiding the frame is passed on to that controller as well; before that, only the base window
 * reacts.
 */
#include "manager/ui/uimain/uimap0415/UIMap.h"

#include "common/utils/Utils.h"

UI_LAYOUT_CREATE(UIMap)

UIMap::~UIMap() = default;

const UILayoutMembers<UIMap>& UIMap::layoutMembers() {
    static const UILayoutMembers<UIMap> rows = {
        uiMember<&UIMap::m_pWorldMapBtn1>("WorldMapBtn1"),
        uiMember<&UIMap::m_pWorldMapBtn2>("WorldMapBtn2"),
        uiMember<&UIMap::m_pMapName>("MapName"),
        uiMember<&UIMap::m_pMapCloseBtn>("MapCloseBtn"),
        uiMember<&UIMap::m_pWorldMapLayer>("WorldMapLayer"),
        uiMember<&UIMap::m_pCurrentlyMapLayer>("CurrentlyMapLayer"),
    };
    return rows;
}

const UILayoutButtons<UIMap>& UIMap::layoutButtons() {
    static const UILayoutButtons<UIMap> rows = {
        UI_BUTTON(UIMap, WorldMapBtn1), UI_BUTTON(UIMap, WorldMapBtn2), UI_BUTTON(UIMap, MapCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIMap, WorldMapBtn1)
UI_FORWARD_BUTTON(UIMap, WorldMapBtn2)
UI_FORWARD_BUTTON(UIMap, MapCloseBtn)

void UIMap::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    Utils::setButtonLabelChangeVertical(m_pWorldMapBtn1.get());
    Utils::setButtonLabelChangeVertical(m_pWorldMapBtn2.get());
}

void UIMap::initLogic() {
    // A repeated call keeps the first controller, so its state survives; if creation failed, a
    // later call tries again.
    if (m_pLogic)
        return;
    if (UIMapLogic* logic = UIMapLogic::createUIMapLogic(this))
        holdLogic(logic);
}

void UIMap::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // A window of another type is ignored.
    if (auto* map = dynamic_cast<UIMap*>(&window))
        map->initLogic();
}

void UIMap::setIsClickAndVisible(bool visible, bool registerWithStack) {
    // The base window goes first, so the controller's hook runs after the window's own change.
    UIBaseLayer::setIsClickAndVisible(visible, registerWithStack);
    if (m_pLogic)
        m_pLogic->setIsClickAndVisible(visible);
}
