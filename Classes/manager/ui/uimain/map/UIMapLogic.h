#pragma once
// The logic of the HUD's map window. For now it declares what walking tells
// it and remembers it; the window itself comes with the map window.
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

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

private:
    engine::Point m_lastDisplacement;
    int m_nDestinationClosed = 0;
    bool m_bJump = false;
};
