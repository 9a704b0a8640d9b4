#pragma once
// The walk grid of a map and the A* search over it.
//
// A rectangle of square cells, each one byte: walk class + 10 x cover. The
// walk class (value mod 10) is 0 or 2 for the open ground of two regions, 1
// for blocked ground and 3 to 9 for ground no search walks; the cover (value
// div 10) makes a sprite standing on the cell half-transparent. Cells are
// indexed [column][row] with row 0 at the bottom (map y grows upward); the
// server counts its rows from the top.
//
// The search keeps its arrays for the life of a loaded grid and never clears
// them per search: each search takes two fresh list-marker values, and only
// after about 500,000 searches are the markers wiped. It compares raw cell
// values with the walkable class, so it only ever enters cells without cover.
// Its open list starts small and doubles when a search fills it; it keeps its
// size from one search to the next, so that searches on a loaded grid stop
// allocating once the largest open list has been seen.
//
// The class needs no scene: the map node owns one and forwards to it, and the
// tests and the benchmark use it alone. It is not re-entrant.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class RouteSet;

class WalkGrid {
public:
    // Result codes of a search and statuses of a walker.
    // 0 also means a walk has finished.
    enum PathResult { notStarted = 0, found = 1, nonexistent = 2 };
    // The cell classes the search knows; the walkable one is chosen per walk.
    static constexpr int unwalkable = 1;
    // Step costs: a diagonal step costs the same as a straight one.
    static constexpr int straightCost = 10;
    static constexpr int diagonalCost = 10;
    // The cell size until a grid is loaded.
    static constexpr int defaultSquareSize = 15;
    // Limits on what a walk-grid file may ask for; files come from packs that
    // downloads replace.
    static constexpr int maxSide = 4096;
    static constexpr int maxCells = 1048576;
    // The list markers are wiped once the closed marker passes this.
    static constexpr int markerLimit = 1000000;
    static constexpr int firstClosedMarker = 10;

    WalkGrid();
    ~WalkGrid();
    WalkGrid(const WalkGrid&) = delete;
    WalkGrid& operator=(const WalkGrid&) = delete;

    // ---- Loading and lifetime ----

    // Reads the walk-grid file (through the packs first) and builds the search
    // state for its size. 1 when a grid loaded; 0 otherwise, with a report and
    // the empty state (every query answers "outside", every search 2).
    int loadMapData(const char* fileName);
    // The same from the bytes of a file; `source` names it in reports.
    int loadMapBytes(const char* data, std::size_t size, const std::string& source);
    // Allocates every array of the search state for that size, the open list's
    // first block and the slots of that many pathfinders (ids 0 to count); the
    // cell size is not used. Any previous state is released first.
    void initAStarLibrary(int columns, int rows, int squareSize, int pathfinderCount);
    // Gives every pathfinder's path bank its initial block.
    void initializePathfinder();
    // Releases the search state, the walk grid and the path banks.
    void endAstarLibrary();
    void endPathfinder() {}
    bool isLoaded() const { return !m_walkability.empty(); }

    // ---- Search and read-out (pixels in) ----

    // The own player's search: fills the pathfinder's bank and leaves its next
    // point in path x / path y. Returns a result code.
    int findPath(int pathfinderId, int startX, int startY, int targetX, int targetY);
    // Advances the walker along its stored path and leaves the next point in
    // path x / path y; the status becomes 0 at the last point.
    void readPath(int pathfinderId, int currentX, int currentY, float tolerance);
    // The pixel centre of the stored step at a 1-based location; 0 beyond the path.
    int readPathX(int pathfinderId, int location) const;
    int readPathY(int pathfinderId, int location) const;

    // The route-set form of the search, for walkers other than the own player:
    // the steps go into the route's lists and its current point. Returns a
    // result code; the caller stores it as the route's status.
    int findRoutePath(RouteSet* route, int startX, int startY, int targetX, int targetY);
    // How a route's walker decides that it reached a point: monsters and
    // simulated players test each axis, other players and magic weapons the
    // squared distance.
    enum class Arrival { PerAxis, Squared };
    void readRoutePath(RouteSet* route, int currentX, int currentY, float tolerance, Arrival arrival) const;
    int readRoutePathX(const RouteSet* route, int location) const;
    int readRoutePathY(const RouteSet* route, int location) const;

    // ---- Queries ----

    // Inside the map's pixel rectangle.
    bool checkPoint(float x, float y) const;
    // 0 outside the grid, 3 blocked, 2 a cell of cover 1, else 1.
    int isNoWalk(const engine::Point& point) const;
    // True exactly when isNoWalk gives 1.
    bool checkPoint(const engine::Point& point) const { return isNoWalk(point) == 1; }
    // Inside, with any cover.
    bool isTran(const engine::Point& point) const;
    // Inside the map, on a cell of walk class 0.
    bool isPalyerArrive(const engine::Point& point) const;
    int getYPath(const engine::Point& point) const;
    int getSquareSize() const { return m_nSquareSize; }
    engine::Size getMapSize() const;
    int getColumns() const { return m_nColumns; }
    int getRows() const { return m_nRows; }
    bool isInside(int column, int row) const {
        return column >= 0 && row >= 0 && column < m_nColumns && row < m_nRows;
    }
    // The raw value of a cell, or -1 outside the grid.
    int cellValue(int column, int row) const;
    // The cell of a map point (truncated division by the cell size).
    int cellColumn(float x) const { return static_cast<int>(x / m_nSquareSize); }
    int cellRow(float y) const { return static_cast<int>(y / m_nSquareSize); }

    // ---- Conversions (server grid points count rows from the top) ----

    // The pixel centre of a server grid point's cell.
    engine::Point ChangeMapPoint(const engine::Point& netPoint) const;
    // The pixel corner of a server grid point's cell.
    engine::Point convertNetPointToLocalPoint(const engine::Point& netPoint) const;
    // The server grid point of a map point.
    engine::Point getNetPoint(const engine::Point& mapPoint) const;

    // ---- Nearest cells ----

    // The first cell of raw value `value` on the square ring of that radius,
    // visiting the top row, the bottom row, the left and the right column;
    // the centre itself when none.
    engine::Point getCircumferencePoint(const engine::Point& centre, int radius, int value) const;
    // The nearest ring cell of raw value `value`; the cell itself when no ring
    // up to the larger side holds one.
    engine::Point getShortThroughSquare(const engine::Point& cell, int value) const;
    // The point itself when its cell has walk class `walkClass`; else the pixel
    // centre of the nearest cell of that raw value; (0, 0) outside the grid.
    engine::Point correctionPoint(const engine::Point& point, int walkClass) const;

    // ---- Walker state ----

    int getWalkable() const { return m_nWalkable; }
    void setWalkable(int walkClass) { m_nWalkable = walkClass; }
    // Whether a failed request shows the cannot-reach message; a search for
    // the walker's own cell clears it.
    bool getCannotReachMessage() const { return m_bCannotReachMessage; }
    void setCannotReachMessage(bool show) { m_bCannotReachMessage = show; }

    int getPathLength(int id) const { return slot(m_pathLength, id); }
    int getPathLocation(int id) const { return slot(m_pathLocation, id); }
    int getPathStatus(int id) const { return slot(m_pathStatus, id); }
    int getPathX(int id) const { return slot(m_xPath, id); }
    int getPathY(int id) const { return slot(m_yPath, id); }
    void setPathStatus(int id, int status) { setSlot(m_pathStatus, id, status); }
    // The point the walker heads for, as the read-out leaves it.
    void setPathPoint(int id, int x, int y) {
        setSlot(m_xPath, id, x);
        setSlot(m_yPath, id, y);
    }
    void setPathLocation(int id, int location) { setSlot(m_pathLocation, id, location); }
    // The stored path: (column, row) pairs in walking order, the start left out.
    const std::vector<int>& getPathBank(int id) const;
    int getPathfinderCount() const { return static_cast<int>(m_pathLength.size()) - 1; }

    // The list markers; the closed one may be set so that tests reach the wipe.
    int getOpenMarker() const { return m_nOnOpenList; }
    int getClosedMarker() const { return m_nOnClosedList; }
    void setClosedMarker(int marker) { m_nOnClosedList = marker; }
    // The G cost the last search gave a cell (tests check step costs with it).
    int getGCost(int column, int row) const;
    // The bytes the grid and its search state hold: the cells, the cell-indexed
    // arrays and the open list as far as it has grown (the benchmark shows them
    // per cell). The pathfinders' path banks are not counted.
    std::size_t searchBytes() const;
    // The entries the open list has room for before it grows again.
    std::size_t openListCapacity() const { return m_heap.size(); }
    // The open list's first block, in entries (a grid with fewer cells gets as
    // many as it can ever need).
    static constexpr std::size_t initialOpenList = 512;
    // Makes every growth of the open list from now on fail as one without
    // memory does, so that tests reach that path; false lets it grow again.
    void failOpenListGrowth(bool fail) { m_bFailGrowth = fail; }

private:
    // A search's outcome with its cells; shared by both search forms.
    struct Search {
        int startColumn = 0, startRow = 0, targetColumn = 0, targetRow = 0;
    };
    // Runs the heap search from start to target; found or nonexistent.
    int runSearch(const Search& s);
    // Doubles the open list (up to the most a search can hold); false when no
    // memory was left for it.
    bool growOpenList();
    // Counts the steps from the target back to the start over the parent
    // links; -1 when a link leaves the grid or the chain is longer than the grid.
    int countSteps(const Search& s) const;
    // Found with the path's cells in walking order (start left out), nonexistent,
    // or the give-up code when a bound stopped it; `cells` changes only when found.
    int search(const Search& s, std::vector<int>& cells);
    bool prepareSearch(Search& s, int startX, int startY, int targetX, int targetY);
    void nextMarkers();
    // The cell a parent step leads to from (column, row).
    static int parentColumn(int column, uint8_t step) { return column + step / 3 - 1; }
    static int parentRow(int row, uint8_t step) { return row + step % 3 - 1; }
    bool walkable(int column, int row) const { return m_walkability[gridIndex(column, row)] == m_nWalkable; }
    std::size_t cellIndex(int column, int row) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(m_nRows + 1) +
               static_cast<std::size_t>(row);
    }
    std::size_t gridIndex(int column, int row) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(m_nRows) +
               static_cast<std::size_t>(row);
    }
    bool validId(int id) const { return id >= 0 && static_cast<std::size_t>(id) < m_pathLength.size(); }
    int slot(const std::vector<int>& v, int id) const {
        return validId(id) ? v[static_cast<std::size_t>(id)] : 0;
    }
    void setSlot(std::vector<int>& v, int id, int value) {
        if (validId(id))
            v[static_cast<std::size_t>(id)] = value;
    }
    int pixelCentre(int cell) const;
    // The pixel centre of a stored step's column (axis 0) or row (axis 1).
    int readPathAt(int pathfinderId, int location, std::size_t axis) const;

    int m_nSquareSize = defaultSquareSize;
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nWalkable = 0;
    bool m_bCannotReachMessage = true;
    std::vector<uint8_t> m_walkability;

    // The open list: a binary heap of (F, cell) pairs by slot (slot 1 the top),
    // so that a sift compares costs it holds itself; it holds the same entries
    // in the same order as a scan would find. Its size is the slots a search
    // may use: the first block, doubled each time a search fills it, never
    // more than columns x rows + 2.
    struct HeapEntry {
        int f;
        int cell;
    };
    std::vector<HeapEntry> m_heap;
    int m_nOpenCount = 0;
    bool m_bFailGrowth = false;
    // Cell-indexed ((columns + 1) x (rows + 1)), each in a compact array of
    // its own: the list marker (open, closed, or an older search's), which
    // every neighbour's test reads; G; the heap slot of an open cell, so that
    // an improved cell is found at once; and the step back to the parent
    // (parentStep).
    std::vector<int> m_list;
    std::vector<int> m_g;
    std::vector<int> m_slot;
    std::vector<uint8_t> m_parent;
    int m_nOnClosedList = firstClosedMarker;
    int m_nOnOpenList = 0;

    // Per pathfinder (count + 1 entries).
    std::vector<int> m_pathLength;
    std::vector<int> m_pathLocation;
    std::vector<int> m_pathStatus;
    std::vector<int> m_xPath;
    std::vector<int> m_yPath;
    std::vector<std::vector<int>> m_pathBank;
};
