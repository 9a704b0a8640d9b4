#pragma once
// The path store of one walker that is not the own player: a monster, an
// other player, a magic weapon or a simulated player. It holds the steps of
// the path being walked (columns and rows, rows counted from the bottom, as
// decimal text), the progress along them, the jump points of a running jump
// and the walking bookkeeping.
#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Array;
}

class RouteSet : public engine::Ref {
public:
    static RouteSet* create();
    ~RouteSet() override;
    bool init();

    void addPathX(int column);
    void addPathY(int row);
    // The column or row of the step at the current location; 0 beyond the list.
    int getX() const;
    int getY() const;
    void removeAllPath();
    // Removes the entry from both lists when it lies inside both.
    void removeForIndex(int index);
    // Reverses both lists.
    void reorder();

    // Entry i of both lists is step i + 1.
    engine::Array* getPathXList() const { return m_pPathX.get(); }
    engine::Array* getPathYList() const { return m_pPathY.get(); }
    std::size_t pathXCount() const;
    std::size_t pathYCount() const;
    // The column or row of a step at a 1-based location; 0 outside the list.
    int pathXAt(int location) const;
    int pathYAt(int location) const;

    float m_fWalkTime = 0.0f;
    float m_fWalkDistance = 0.0f;
    int m_nStatus = 2;
    int m_nLocation = 0;
    int m_nLength = 0;
    int m_nCurrentX = 0;
    int m_nCurrentY = 0;
    int m_nWalkable = 0;
    engine::Point m_point;
    std::vector<engine::Point> m_jumpPoints;
    int m_nMarker = -1;

private:
    RouteSet() = default;
    static int valueAt(const engine::Array* list, int location);

    engine::RefPtr<engine::Array> m_pPathX;
    engine::RefPtr<engine::Array> m_pPathY;
};
