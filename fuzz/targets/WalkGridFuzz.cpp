// Walk-grid files: arbitrary bytes through the walk-grid loader. A grid that
// loads stays within the size limits and answers every query inside it; a
// search between its corners that finds a path gives a chain of walkable
// neighbours (corner rule kept) ending on the target. A file that does not
// load leaves the empty state: every query answers "outside" and every
// search answers "nonexistent".
#include <limits>
#include <string>

#include "bench/PathChain.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"
#include "manager/map/WalkGrid.h"

namespace {

bool checkLoaded(WalkGrid& grid) {
    const int columns = grid.getColumns();
    const int rows = grid.getRows();
    if (columns < 1 || rows < 1 || columns > WalkGrid::maxSide || rows > WalkGrid::maxSide ||
        static_cast<long long>(columns) * rows > WalkGrid::maxCells || grid.getSquareSize() < 1)
        return fuzz::failed("a grid of %d x %d cells of size %d loaded", columns, rows, grid.getSquareSize());
    const float side = static_cast<float>(grid.getSquareSize());
    for (int c = 0; c < columns; c += 1 + columns / 16)
        for (int r = 0; r < rows; r += 1 + rows / 16) {
            const engine::Point centre((c + 0.5f) * side, (r + 0.5f) * side);
            if (grid.isNoWalk(centre) == 0 || grid.cellValue(c, r) < 0)
                return fuzz::failed("cell %d,%d answers as outside", c, r);
        }
    grid.initializePathfinder();
    const int half = grid.getSquareSize() / 2;
    // A file may give cells so large that the far corner lies beyond the
    // range of map coordinates: nothing can ask a path that far.
    const long long farX = static_cast<long long>(columns - 1) * grid.getSquareSize() + half;
    const long long farY = static_cast<long long>(rows - 1) * grid.getSquareSize() + half;
    if (farX > std::numeric_limits<int>::max() || farY > std::numeric_limits<int>::max())
        return true;
    const int endX = static_cast<int>(farX);
    const int endY = static_cast<int>(farY);
    for (const int walkable : {0, 2}) {
        grid.setWalkable(walkable);
        if (grid.findPath(1, half, half, endX, endY) != WalkGrid::found)
            continue;
        const auto value = [&grid](int c, int r) { return grid.cellValue(c, r); };
        if (!pathcheck::isWalkableChain(value, walkable, 0, 0, columns - 1, rows - 1, grid.getPathBank(1)))
            return fuzz::failed("a path of class %d is no chain of walkable neighbours", walkable);
    }
    return true;
}

bool checkEmpty(WalkGrid& grid) {
    if (grid.isLoaded() || grid.checkPoint(1, 1) || grid.isNoWalk(engine::Point(1, 1)) != 0 ||
        grid.findPath(1, 1, 1, 40, 40) != WalkGrid::nonexistent)
        return fuzz::failed("a grid that did not load answers as a grid");
    return true;
}

} // namespace

FUZZ_TARGET(walkgrid) {
    harness::FuzzEnvironment::get();
    bool ok = true;
    {
        WalkGrid grid;
        const int loaded = grid.loadMapBytes(reinterpret_cast<const char*>(data), size, "fuzz.xml");
        ok = loaded == 1 ? checkLoaded(grid) : checkEmpty(grid);
    }
    harness::FuzzEnvironment::get().reset();
    return ok;
}
