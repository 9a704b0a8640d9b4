#pragma once
// The map the player inquired about, with its lines, and where the player is:
// the current line and scene.
#include <cstdint>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// One line of a map, in the order of the line entry.
class SubLineData : public engine::Ref {
public:
    static SubLineData* create();
    virtual bool init() { return true; }

    int m_nLineID = 0;
    std::string m_strLineText1;
    std::string m_strLineText2;
    std::string m_strLineText3;
    int m_nLineValue = 0;
};

class MapTransportData : public engine::Ref {
public:
    static MapTransportData* create();
    ~MapTransportData() override;
    virtual bool init();

    // The inquired map; the walking and paid travel buttons go there.
    int m_nMapID = 0;
    std::string m_strMapName;
    int16_t m_nMapLevel = 0;
    // Shown in the transport window, in this order.
    std::string m_strMapText1;
    std::string m_strMapText2;
    std::string m_strMapText3;
    std::string m_strMapText4;
    std::string m_strMapText5;
    int m_nMapCost = 0;
    // SubLineData of the inquired map, refilled by each inquiry.
    engine::RefPtr<engine::Array> m_arrSubLine;
    // The current line.
    int m_nLine = 1;
    // Nothing fills it; the HUD's line label reads it.
    std::string m_strLineText;
    // The scene the player is in.
    int m_nCurSceneID = 0;
};
