// The map's jump computations.
#include "manager/map/GameMap.h"

const engine::Point GameMap::kJumpSteps[8] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                              {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

int GameMap::getMoveDistance(int direction, float distance, const engine::Node* player) const {
    if (distance == 0 || !player || direction < 0 || direction > 7)
        return 0;
    double reach = distance;
    if (direction % 2 == 1)
        reach *= 0.7071067811865476;
    const int cell = m_grid.getSquareSize();
    if (cell <= 0)
        return 0;
    const int cells = static_cast<int>(reach / cell);
    const engine::Point& at = player->getPosition();
    const int column = m_grid.cellColumn(at.x);
    const int row = m_grid.cellRow(at.y);
    const engine::Point& step = kJumpSteps[direction];
    for (int k = cells; k >= 1; --k) {
        const int c = column + k * static_cast<int>(step.x);
        const int r = row + k * static_cast<int>(step.y);
        if (c < 0 || r < 0 || c >= m_grid.getColumns() || r >= m_grid.getRows())
            continue;
        if (m_grid.cellValue(c, r) != 1)
            return k;
    }
    return 0;
}
