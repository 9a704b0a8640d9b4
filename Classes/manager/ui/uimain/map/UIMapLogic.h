#pragma once
// The logic of the HUD's map window. For now it declares what walking tells
// it and remembers it; the window itself comes with the map window.
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace Packets {
class GCTeamNotiffPosition;
}

class UIMapLogic : public engine::Ref {
public:
    // The own player's displacement of one walking frame.
    virtual void setPlayerPosition(const engine::Point& displacement) { m_lastDisplacement = displacement; }
    // A walk ended: the destination mark stops and hides.
    virtual void closeMapdDstination() { ++m_nDestinationClosed; }

    const engine::Point& getLastDisplacement() const { return m_lastDisplacement; }
    int getDestinationClosedCount() const { return m_nDestinationClosed; }
    // The game scene puts the window in "jump" mode when it is built.
    virtual void setJump(bool on) { m_bJump = on; }
    bool getJump() const { return m_bJump; }

    // The transport popup's texts from the map-transport record, by label
    // name: the cost through database text 7017 and the required level
    // through 2965. Kept for the popup's labels, which come with the window.
    virtual void refreshMapTransportUI();
    const std::map<std::string, std::string>& getMapTransportTexts() const { return m_mapTransportTexts; }

    // The members' positions on the own map, for the window's markers; the
    // window counts the notices until its markers come.
    virtual void updatePlayerFarawayPosition(Packets::GCTeamNotiffPosition* message) {
        if (message)
            ++m_nFarawayUpdates;
    }
    int getFarawayUpdateCount() const { return m_nFarawayUpdates; }

private:
    std::map<std::string, std::string> m_mapTransportTexts;
    engine::Point m_lastDisplacement;
    int m_nDestinationClosed = 0;
    int m_nFarawayUpdates = 0;
    bool m_bJump = false;
};
