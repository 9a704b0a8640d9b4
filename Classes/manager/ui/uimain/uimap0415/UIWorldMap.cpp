/*
 * Binds the world-map tab to its layout and routes clicks on regions by index. A region's index
 * ties together its button name, its slot in m_arrRegions and its row in UIMapLogic::regions(),
 * from which onClickRegion takes the scene id to pass to the logic. Changing the order in one of
 * these places sends clicks to the wrong scene.
 */
#include "manager/ui/uimain/uimap0415/UIWorldMap.h"

UI_LAYOUT_CREATE(UIWorldMap)

UIWorldMap::~UIWorldMap() = default;

const UILayoutMembers<UIWorldMap>& UIWorldMap::layoutMembers() {
    // The template index has to equal the number in the name, since getRegionButton(7) is expected
    // to give "WorldMapBtn07". Slots run from 0 to kBoundRegions - 1, that is 12.
    static const UILayoutMembers<UIWorldMap> rows = {
        uiMember<&UIWorldMap::m_pUIWorldMapbg>("UIWorldMapbg"),
        uiElement<&UIWorldMap::m_arrRegions, 0>("WorldMapBtn00"),
        uiElement<&UIWorldMap::m_arrRegions, 1>("WorldMapBtn01"),
        uiElement<&UIWorldMap::m_arrRegions, 2>("WorldMapBtn02"),
        uiElement<&UIWorldMap::m_arrRegions, 3>("WorldMapBtn03"),
        uiElement<&UIWorldMap::m_arrRegions, 4>("WorldMapBtn04"),
        uiElement<&UIWorldMap::m_arrRegions, 5>("WorldMapBtn05"),
        uiElement<&UIWorldMap::m_arrRegions, 6>("WorldMapBtn06"),
        uiElement<&UIWorldMap::m_arrRegions, 7>("WorldMapBtn07"),
        uiElement<&UIWorldMap::m_arrRegions, 8>("WorldMapBtn08"),
        uiElement<&UIWorldMap::m_arrRegions, 9>("WorldMapBtn09"),
        uiElement<&UIWorldMap::m_arrRegions, 10>("WorldMapBtn10"),
        uiElement<&UIWorldMap::m_arrRegions, 11>("WorldMapBtn11"),
        uiElement<&UIWorldMap::m_arrRegions, 12>("WorldMapBtn12"),
        uiMember<&UIWorldMap::m_pWorldMapOnLineText>("WorldMapOnLineText"),
        uiMember<&UIWorldMap::m_pWorldMapOnLineDirection>("WorldMapOnLineDirection"),
        uiMember<&UIWorldMap::m_pWorldMapOnLineCoordinate>("WorldMapOnLineCoordinate"),
        uiMember<&UIWorldMap::m_pWorldMapOnLineTransBtn>("WorldMapOnLineTransBtn"),
        uiMember<&UIWorldMap::m_pWorldMapOnLineNode>("WorldMapOnLineNode"),
        uiMember<&UIWorldMap::m_pWorldMapOffLineLabel>("WorldMapOffLineLabel"),
    };
    return rows;
}

// Each region row names its own instantiation of onClickRegion, so the handler knows its region at
// compile time and need not inspect the sender.
const UILayoutButtons<UIWorldMap>& UIWorldMap::layoutButtons() {
    // Regions 13 and 14 have selectors but no buttons in the layout.
    static const UILayoutButtons<UIWorldMap> rows = {
        {"WorldMapBtn00", &UIWorldMap::onClickRegion<0>},  {"WorldMapBtn01", &UIWorldMap::onClickRegion<1>},
        {"WorldMapBtn02", &UIWorldMap::onClickRegion<2>},  {"WorldMapBtn03", &UIWorldMap::onClickRegion<3>},
        {"WorldMapBtn04", &UIWorldMap::onClickRegion<4>},  {"WorldMapBtn05", &UIWorldMap::onClickRegion<5>},
        {"WorldMapBtn06", &UIWorldMap::onClickRegion<6>},  {"WorldMapBtn07", &UIWorldMap::onClickRegion<7>},
        {"WorldMapBtn08", &UIWorldMap::onClickRegion<8>},  {"WorldMapBtn09", &UIWorldMap::onClickRegion<9>},
        {"WorldMapBtn10", &UIWorldMap::onClickRegion<10>}, {"WorldMapBtn11", &UIWorldMap::onClickRegion<11>},
        {"WorldMapBtn12", &UIWorldMap::onClickRegion<12>}, {"WorldMapBtn13", &UIWorldMap::onClickRegion<13>},
        {"WorldMapBtn14", &UIWorldMap::onClickRegion<14>}, UI_BUTTON(UIWorldMap, WorldMapOnLineTransBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIWorldMap, WorldMapOnLineTransBtn)

CCSpriteButton* UIWorldMap::getRegionButton(int index) const {
    // The range test runs before the array is touched: 12 gives the last slot, while -1 and 13
    // give null. A valid index also gives null if its button was not bound.
    return index >= 0 && index < kBoundRegions ? m_arrRegions[index].get() : nullptr;
}
