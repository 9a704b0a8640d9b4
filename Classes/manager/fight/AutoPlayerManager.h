#pragma once
// A short-lived request object for the server-side automatic fighting: its
// users make one on the stack, call one operation and drop it. The server
// answers with the state, the next monster and the cells to walk to; the
// client-side search (init, AutoPlayer) is kept but nothing schedules it.
#include "engine/base/Ref.h"
#include "manager/map/WalkGrid.h"

class AutoPlayerManager : public engine::Ref {
public:
    // Cells around the own player the client-side search looks through.
    static constexpr int kSearchCells = 20;
    // Seconds of client-side searching after which fighting is switched off.
    static constexpr float kTimeLimit = 1800.0f;

    // Sends the request to switch automatic fighting on.
    void start();
    // Sends the request to switch it off.
    void stop();
    // The own player fights the registry's monster of that id: its automatic
    // flag set and the monster made the scene's target. Nothing without an
    // own player, such a monster or a running game scene.
    void attackMonster(int monsterId);

    // The search radius from the current map's cell size.
    void init();
    // The client-side search: without an enemy the own player takes the
    // nearest monster within the radius (a later one at an equal distance
    // wins); after kTimeLimit seconds of calls fighting is switched off.
    void AutoPlayer(float dt);
    // Supplies and skills are the server's business: these do nothing.
    void checkHp() {}
    void checkMp() {}
    void checkPp() {}
    void setAutoSkill() {}

    int getSearchRadius() const { return m_nSearchRadius; }
    float getTimeCount() const { return static_cast<float>(m_dTimeCount); }

private:
    static void requestState(bool on);

    int m_nSearchRadius = kSearchCells * WalkGrid::defaultSquareSize;
    double m_dTimeCount = 0;
    float m_fTimeLimit = kTimeLimit;
};
