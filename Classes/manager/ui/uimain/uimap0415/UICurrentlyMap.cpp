/*
 * Turns taps on the current map into walks, keeps typed coordinates inside the grid and places the
 * markers. Once the layout is loaded, the view makes itself the delegate of both number boxes and
 * the receiver of the click layer's touches. A tap is converted to a map point by the controller,
 * starts the walk and then marks its end. Without a controller from setLogic or an existing
 * GameMap, taps do nothing.
 */
#include "manager/ui/uimain/uimap0415/UICurrentlyMap.h"

#include <string>

#include "common/utils/Decimal.h"
#include "engine/scene/Touch.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/PropertyActions.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/ui/uimain/uimap0415/UICurrentMapClick.h"

UI_LAYOUT_CREATE(UICurrentlyMap)

namespace {
constexpr float kBlinkSeconds = 0.5f;
}

UICurrentlyMap::~UICurrentlyMap() = default;

const UILayoutMembers<UICurrentlyMap>& UICurrentlyMap::layoutMembers() {
    // The layout nodes destination01 to destination03 are the team-mate markers in slots 0 to 2 of
    // m_arrTeam; plain destination is the walk target.
    static const UILayoutMembers<UICurrentlyMap> rows = {
        uiMember<&UICurrentlyMap::m_pCurrentlyMapSprite>("CurrentlyMapSprite"),
        uiMember<&UICurrentlyMap::m_pScrollCurrentlyMap>("ScrollCurrentlyMap"),
        uiMember<&UICurrentlyMap::m_pCurrentlyMapInputboxX>("CurrentlyMapInputboxX"),
        uiMember<&UICurrentlyMap::m_pCurrentlyMapInputboxY>("CurrentlyMapInputboxY"),
        uiMember<&UICurrentlyMap::m_pPlayer>("player"),
        uiMember<&UICurrentlyMap::m_pDestination>("destination"),
        uiMember<&UICurrentlyMap::m_pCurrentlyMapBoss>("CurrentlyMapBoss"),
        uiMember<&UICurrentlyMap::m_pClickMap>("clickmap"),
        uiElement<&UICurrentlyMap::m_arrTeam, 0>("destination01"),
        uiElement<&UICurrentlyMap::m_arrTeam, 1>("destination02"),
        uiElement<&UICurrentlyMap::m_arrTeam, 2>("destination03"),
    };
    return rows;
}

const UILayoutButtons<UICurrentlyMap>& UICurrentlyMap::layoutButtons() {
    static const UILayoutButtons<UICurrentlyMap> rows = {UI_BUTTON(UICurrentlyMap, CurrentlyMapBtn),
                                                         UI_BUTTON(UICurrentlyMap, Map)};
    return rows;
}

UI_FORWARD_BUTTON(UICurrentlyMap, CurrentlyMapBtn)
UI_FORWARD_BUTTON(UICurrentlyMap, Map)

void UICurrentlyMap::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    for (CustomEditBox* box : {m_pCurrentlyMapInputboxX.get(), m_pCurrentlyMapInputboxY.get()}) {
        if (!box)
            continue;
        box->setFontColor(engine::Colour3B(255, 255, 255));
        box->setDelegate(this);
    }
    if (m_pClickMap)
        m_pClickMap->setView(this);
    // These markers stay hidden until they are placed, so none shows at its layout position; the
    // player marker is left as the layout has it.
    for (engine::Node* node : {static_cast<engine::Node*>(m_pDestination.get()),
                               static_cast<engine::Node*>(m_pCurrentlyMapBoss.get())})
        if (node)
            node->setVisible(false);
    for (const auto& marker : m_arrTeam)
        if (marker)
            marker->setVisible(false);
}

// The result runs from 0 to kGridMax, both included: a negative value gives 0, kGridMax itself is
// kept and kGridMax + 1 becomes kGridMax.
int UICurrentlyMap::clampCoordinate(const std::string& text) {
    // Text that is no number reads as 0; huge numbers saturate before the clamp.
    const int value = decimal::leading(text);
    if (value <= 0)
        return 0;
    if (value > UIMapLogic::kGridMax - 1)
        return UIMapLogic::kGridMax;
    return value;
}

void UICurrentlyMap::editBoxEditingDidEnd(engine::EditBox* editBox) {
    // The clamped number is written back into the box, so an emptied box shows 0 afterwards.
    if (editBox)
        editBox->setText(std::to_string(clampCoordinate(editBox->getText())));
}

void UICurrentlyMap::touch(engine::Touch* touch) {
    GameMap* map = GameMap::getExistingInstance();
    if (!touch || !m_pLogic || !map)
        return;
    engine::Point mapPoint;
    if (!m_pLogic->viewTouchToMapPoint(touch->getLocation(), mapPoint))
        return;
    // movePlayerTo gets the point relative to the camera: map point (900, 500) with the camera
    // point at (600, 300) is passed as (300, 200).
    map->movePlayerTo(mapPoint - GameCamera::getInstance()->getCameraPoint());
    // Comes after movePlayerTo, because the marker is placed at the map's target point and would
    // otherwise show the previous walk's end.
    setDestinationPosition();
}

void UICurrentlyMap::setDestinationPosition() {
    GameMap* map = GameMap::getExistingInstance();
    if (!m_pDestination || !m_pLogic)
        return;
    // The earlier blink is stopped first, or each tap would add another endless fade to the same
    // marker.
    m_pDestination->stopAllActions();
    if (map)
        m_pLogic->setNodePosition(m_pDestination.get(), map->getTargetPoint());
    m_pDestination->setVisible(true);
    // One blink takes a second: half a second of fading in, then half a second of fading out.
    m_pDestination->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kBlinkSeconds), engine::FadeOut::create(kBlinkSeconds))));
}

// gridPoint is a network cell and is converted to a local map point before placing; when visible
// is false it is ignored.
void UICurrentlyMap::setBossPosition(bool visible, const engine::Point& gridPoint) {
    if (!m_pCurrentlyMapBoss)
        return;
    m_pCurrentlyMapBoss->setVisible(visible);
    GameMap* map = GameMap::getExistingInstance();
    if (visible && map && m_pLogic)
        m_pLogic->setNodePosition(m_pCurrentlyMapBoss.get(), map->convertNetPointToLocalPoint(gridPoint));
}

// Null for an index outside 0 to 2 and for a marker that the layout did not supply.
engine::Sprite* UICurrentlyMap::getTeamMarker(int index) const {
    return index >= 0 && index < kTeamMarkers ? m_arrTeam[index].get() : nullptr;
}
