#pragma once
// Whether a stored path is a chain of walkable neighbours from the start to
// the target: each step moves one cell, lands on the walkable class and, on a
// diagonal, passes two cells of that class beside it. The benchmark checks
// both of its searches with it before timing, and the tests check paths.
#include <cstdlib>
#include <functional>
#include <vector>

namespace pathcheck {

// `value` answers a cell's raw value, or -1 outside the grid.
inline bool isWalkableChain(const std::function<int(int, int)>& value, int walkable, int startColumn,
                            int startRow, int targetColumn, int targetRow, const std::vector<int>& cells) {
    if (cells.size() < 2 || cells.size() % 2 != 0)
        return false;
    int x = startColumn;
    int y = startRow;
    for (std::size_t at = 0; at < cells.size(); at += 2) {
        const int nx = cells[at];
        const int ny = cells[at + 1];
        const int dx = nx - x;
        const int dy = ny - y;
        if ((dx == 0 && dy == 0) || std::abs(dx) > 1 || std::abs(dy) > 1 || value(nx, ny) != walkable)
            return false;
        if (dx != 0 && dy != 0 && (value(nx, y) != walkable || value(x, ny) != walkable))
            return false;
        x = nx;
        y = ny;
    }
    return x == targetColumn && y == targetRow;
}

} // namespace pathcheck
