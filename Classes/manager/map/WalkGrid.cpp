#include "manager/map/WalkGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/io/FileFault.h"
#include "engine/io/FileUtils.h"
#include "engine/io/XmlReader.h"
#include "manager/map/RouteSet.h"

namespace {

constexpr const char* kSource = "Classes/manager/map/WalkGrid";
// A search that gave up on a bound (more new items than the grid has cells, a
// broken parent link, a target or start outside the grid, no memory for the open
// list) answers as a blocked target does.
constexpr int kAborted = -1;

// The cell of a pixel coordinate. Floor rather than truncation, so that a point
// left of or below the map is outside it instead of on the first cell.
int cellOf(double pixel, int squareSize) {
    return static_cast<int>(std::floor(pixel / squareSize));
}

bool within(double dx, double dy, float tolerance, WalkGrid::Arrival arrival) {
    if (arrival == WalkGrid::Arrival::PerAxis)
        return static_cast<float>(std::fabs(dx)) < tolerance && static_cast<float>(std::fabs(dy)) < tolerance;
    return static_cast<float>(dx * dx + dy * dy) < tolerance * tolerance;
}

} // namespace

WalkGrid::WalkGrid() = default;

WalkGrid::~WalkGrid() {
    endAstarLibrary();
}

// ---- Loading and lifetime ----

int WalkGrid::loadMapData(const char* fileName) {
    endAstarLibrary();
    m_nSquareSize = defaultSquareSize;
    if (!fileName || !*fileName) {
        MyAssert(kSource, __LINE__, "loadMapData", "fileName", "no walk-grid file named");
        return 0;
    }
    const std::string path = Utils::getFullPath(fileName);
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(engine::FileUtils::getInstance().getFileData(path, "rb", &size));
    if (!data) {
        // A pack known to be damaged has named itself once for every file it holds.
        if (engine::isInDamagedPack(fileName))
            engine::log("walk-grid file %s cannot be read", fileName);
        else
            MyAssert(kSource, __LINE__, "loadMapData", "data", "walk-grid file %s cannot be read", fileName);
        return 0;
    }
    return loadMapBytes(reinterpret_cast<const char*>(data.get()), size, fileName);
}

int WalkGrid::loadMapBytes(const char* data, std::size_t size, const std::string& source) {
    endAstarLibrary();
    m_nSquareSize = defaultSquareSize;
    engine::XmlDocument document;
    if (!data || !document.parse(data, size, source)) {
        MyAssert(kSource, __LINE__, "loadMapData", "parse", "walk-grid file %s is not well-formed XML",
                 source.c_str());
        return 0;
    }
    // Element names play no part at the first two levels: the header group
    // is the root's first child element, its first child carries the sizes.
    const engine::XmlElement header = document.rootElement().firstChild();
    const engine::XmlElement sizes = header.firstChild();
    if (!sizes) {
        MyAssert(kSource, __LINE__, "loadMapData", "header", "walk-grid file %s has no size element",
                 source.c_str());
        return 0;
    }
    // "gridH" replaces "gridW": both name the cell side and are expected equal.
    int squareSize = sizes.intAttribute("gridW", 0);
    squareSize = sizes.intAttribute("gridH", squareSize);
    const int columns = sizes.intAttribute("grid_h", 0);
    const int rows = sizes.intAttribute("grid_v", 0);
    if (squareSize < 1 || columns < 1 || rows < 1 || columns > maxSide || rows > maxSide ||
        static_cast<long long>(columns) * rows > maxCells) {
        MyAssert(kSource, __LINE__, "loadMapData", "size",
                 "walk-grid file %s: cell size %d and %d x %d cells are out of range", source.c_str(),
                 squareSize, columns, rows);
        return 0;
    }

    initAStarLibrary(columns, rows, squareSize, 1);
    m_nSquareSize = squareSize;
    // A cell no entry names is blocked.
    std::fill(m_walkability.begin(), m_walkability.end(), static_cast<uint8_t>(unwalkable));

    // The entries follow in document order; the first is named "tile", the
    // rest are any sibling elements. Their x and y choose the cell; at most one
    // entry per cell is read.
    const long long limit = static_cast<long long>(columns) * rows;
    long long read = 0;
    int skipped = 0;
    for (engine::XmlElement entry = header.nextSibling().firstChild("tile"); entry && read < limit;
         entry = entry.nextSibling(), ++read) {
        const int x = entry.hasAttribute("x") ? entry.intAttribute("x", -1) : -1;
        const int y = entry.hasAttribute("y") ? entry.intAttribute("y", -1) : -1;
        if (x < 0 || y < 0 || x >= columns || y >= rows) {
            ++skipped;
            continue;
        }
        const unsigned walkClass = static_cast<unsigned>(entry.intAttribute("s", unwalkable));
        const unsigned cover = static_cast<unsigned>(entry.intAttribute("m", 0));
        m_walkability[gridIndex(x, rows - y - 1)] = static_cast<uint8_t>(walkClass + 10u * cover);
    }
    if (skipped > 0)
        MyAssert(kSource, __LINE__, "loadMapData", "entry",
                 "walk-grid file %s: %d entries without a cell inside the grid were skipped", source.c_str(),
                 skipped);
    return 1;
}

void WalkGrid::initAStarLibrary(int columns, int rows, int /*squareSize*/, int pathfinderCount) {
    endAstarLibrary();
    if (columns < 1 || rows < 1 || columns > maxSide || rows > maxSide ||
        static_cast<long long>(columns) * rows > maxCells || pathfinderCount < 0)
        return;
    m_nColumns = columns;
    m_nRows = rows;
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    const std::size_t padded = static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1);
    m_walkability.assign(cells, 0);
    m_heap.assign(std::min(initialOpenList, cells + 2), HeapEntry{0, 0});
    for (std::vector<int>* v : {&m_list, &m_g, &m_slot})
        v->assign(padded, 0);
    m_parent.assign(padded, 0);
    m_nOpenCount = 0;
    const std::size_t slots = static_cast<std::size_t>(pathfinderCount) + 1;
    for (std::vector<int>* v : {&m_pathLength, &m_pathLocation, &m_pathStatus, &m_xPath, &m_yPath})
        v->assign(slots, 0);
    m_pathBank.assign(slots, std::vector<int>());
}

void WalkGrid::initializePathfinder() {
    for (std::vector<int>& bank : m_pathBank)
        bank.assign(1, 0);
}

void WalkGrid::endAstarLibrary() {
    m_nColumns = 0;
    m_nRows = 0;
    m_nOpenCount = 0;
    for (std::vector<int>* v :
         {&m_list, &m_g, &m_slot, &m_pathLength, &m_pathLocation, &m_pathStatus, &m_xPath, &m_yPath})
        std::vector<int>().swap(*v);
    std::vector<HeapEntry>().swap(m_heap);
    std::vector<uint8_t>().swap(m_parent);
    std::vector<uint8_t>().swap(m_walkability);
    std::vector<std::vector<int>>().swap(m_pathBank);
}

// ---- Search ----

void WalkGrid::nextMarkers() {
    if (m_nOnClosedList > markerLimit) {
        std::fill(m_list.begin(), m_list.end(), 0);
        m_nOnClosedList = firstClosedMarker;
    }
    m_nOnOpenList = m_nOnClosedList + 1;
    m_nOnClosedList += 2;
}

bool WalkGrid::prepareSearch(Search& s, int startX, int startY, int targetX, int targetY) {
    s.startColumn = cellOf(startX, m_nSquareSize);
    s.startRow = cellOf(startY, m_nSquareSize);
    s.targetColumn = cellOf(targetX, m_nSquareSize);
    s.targetRow = cellOf(targetY, m_nSquareSize);
    // A target of any class but the blocked one passes; a start outside the
    // grid has no cell to start from.
    return isInside(s.targetColumn, s.targetRow) && isInside(s.startColumn, s.startRow) &&
           m_walkability[gridIndex(s.targetColumn, s.targetRow)] % 10 != unwalkable;
}

namespace {

// The heap moves its entries into a hole and writes the moving entry once, at
// the slot where it stops; the slots it passes are the ones a swap per level
// would visit, so ties are settled exactly as by swaps. Both sifts are inline
// in the search's loop.
template <bool strictly, class Entry>
inline void riseInHeap(Entry* heap, int* slots, int m, const Entry entry) {
    while (m != 1) {
        const Entry parent = heap[m / 2];
        if (strictly ? entry.f >= parent.f : entry.f > parent.f)
            break;
        heap[m] = parent;
        slots[parent.cell] = m;
        m /= 2;
    }
    heap[m] = entry;
    slots[entry.cell] = m;
}

// Sinks the entry at the top of a heap of `count` entries to its place.
template <class Entry> inline void sinkFromTop(Entry* heap, int* slots, int count) {
    const Entry entry = heap[1];
    int u = 1;
    for (;;) {
        const int first = 2 * u;
        if (first > count)
            break;
        // The entry at u is the moving one: a child takes its place when its
        // cost is no more than the entry's, the second child when its cost is
        // no more than the one chosen so far.
        int v = u;
        int best = entry.f;
        const int firstF = heap[first].f;
        if (best >= firstF) {
            v = first;
            best = firstF;
        }
        if (first + 1 <= count && best >= heap[first + 1].f)
            v = first + 1;
        if (v == u)
            break;
        heap[u] = heap[v];
        slots[heap[u].cell] = u;
        u = v;
    }
    heap[u] = entry;
    slots[entry.cell] = u;
}

// The parent step of a neighbour at (da, db) from its parent: the way back.
constexpr uint8_t stepBack(int da, int db) {
    return static_cast<uint8_t>((1 - da) * 3 + (1 - db));
}

} // namespace

bool WalkGrid::growOpenList() {
    const std::size_t most = static_cast<std::size_t>(m_nColumns) * static_cast<std::size_t>(m_nRows) + 2;
    try {
        if (m_bFailGrowth)
            throw std::bad_alloc();
        m_heap.resize(std::min(most, m_heap.size() * 2));
    } catch (const std::bad_alloc&) {
        MyAssert(kSource, __LINE__, "findPath", "open list", "no memory for an open list of %zu entries",
                 m_heap.size() * 2);
        return false;
    }
    return true;
}

int WalkGrid::runSearch(const Search& s) {
    // The arrays, markers and sizes in locals: the stores into the arrays
    // would otherwise make the compiler read every member again after each.
    HeapEntry* heap = m_heap.data();
    // The open list's last usable slot; one entry more makes it grow.
    int heapLast = static_cast<int>(m_heap.size()) - 1;
    int* const list = m_list.data();
    int* const gCost = m_g.data();
    int* const slots = m_slot.data();
    uint8_t* const parents = m_parent.data();
    const uint8_t* const cells = m_walkability.data();
    const int columns = m_nColumns;
    const int rows = m_nRows;
    // The cell arrays' stride: one row more than the grid's.
    const int stride = rows + 1;
    const int closed = m_nOnClosedList;
    const int open = m_nOnOpenList;
    const int walkClass = m_nWalkable;
    const int targetColumn = s.targetColumn;
    const int targetRow = s.targetRow;

    const int targetCell = static_cast<int>(cellIndex(targetColumn, targetRow));
    const int startCell = static_cast<int>(cellIndex(s.startColumn, s.startRow));
    gCost[startCell] = 0;
    int openCount = 1;
    heap[1] = HeapEntry{0, startCell};
    slots[startCell] = 1;
    const int itemLimit = columns * rows + 2;
    const int heapMost = itemLimit - 1;
    int newItem = 0;
    int result = nonexistent;

    while (openCount != 0) {
        const int parentCell = heap[1].cell;
        const int px = parentCell / stride;
        const int py = parentCell % stride;
        list[parentCell] = closed;

        // Take the top off: the last entry moves up and sinks.
        --openCount;
        heap[1] = heap[openCount + 1];
        sinkFromTop(heap, slots, openCount);

        // Room for the eight neighbours before they are looked at. Rare: once
        // a grid's largest open list has been seen, no search grows it again;
        // at its largest it holds every cell, more than a search can open.
        if (openCount + 8 > heapLast && heapLast < heapMost) {
            if (!growOpenList()) {
                m_nOpenCount = openCount;
                return kAborted;
            }
            heap = m_heap.data();
            heapLast = static_cast<int>(m_heap.size()) - 1;
        }
        const int parentG = gCost[parentCell];
        const uint8_t* const parentWalk = cells +
                                          static_cast<std::size_t>(px) * static_cast<std::size_t>(rows) +
                                          static_cast<std::size_t>(py);
        for (int db = -1; db <= 1; ++db) {
            const int b = py + db;
            if (b < 0 || b >= rows)
                continue;
            for (int da = -1; da <= 1; ++da) {
                const int a = px + da;
                if (a < 0 || a >= columns)
                    continue;
                // The walk class first: its one-byte cells are the cheaper
                // read, and most neighbours in narrow ground are blocked.
                if (parentWalk[da * rows + db] != walkClass)
                    continue;
                const int cell = parentCell + da * stride + db;
                const int marker = list[cell];
                if (marker == closed)
                    continue;
                const bool diagonal = da != 0 && db != 0;
                // No cutting a corner: both cells beside the diagonal must be open.
                if (diagonal && (parentWalk[da * rows] != walkClass || parentWalk[db] != walkClass))
                    continue;
                const int g = parentG + (diagonal ? diagonalCost : straightCost);
                if (marker != open) {
                    ++newItem;
                    if (newItem >= itemLimit) {
                        m_nOpenCount = openCount;
                        return kAborted;
                    }
                    gCost[cell] = g;
                    parents[cell] = stepBack(da, db);
                    list[cell] = open;
                    const int h = 10 * (std::abs(a - targetColumn) + std::abs(b - targetRow));
                    ++openCount;
                    riseInHeap<false>(heap, slots, openCount, HeapEntry{g + h, cell});
                } else if (g < gCost[cell]) {
                    gCost[cell] = g;
                    parents[cell] = stepBack(da, db);
                    const int h = 10 * (std::abs(a - targetColumn) + std::abs(b - targetRow));
                    riseInHeap<true>(heap, slots, slots[cell], HeapEntry{g + h, cell});
                }
            }
        }
        // Found as soon as the target is on the open list.
        if (list[targetCell] == open) {
            result = found;
            break;
        }
    }
    m_nOpenCount = openCount;
    return result;
}

int WalkGrid::countSteps(const Search& s) const {
    const long long limit = static_cast<long long>(m_nColumns) * m_nRows;
    int x = s.targetColumn;
    int y = s.targetRow;
    int steps = 0;
    do {
        if (!isInside(x, y) || steps >= limit)
            return -1;
        const uint8_t step = m_parent[cellIndex(x, y)];
        x = parentColumn(x, step);
        y = parentRow(y, step);
        ++steps;
    } while (x != s.startColumn || y != s.startRow);
    return steps;
}

int WalkGrid::search(const Search& s, std::vector<int>& cells) {
    nextMarkers();
    const int result = runSearch(s);
    if (result != found)
        return result;
    const int steps = countSteps(s);
    if (steps < 0)
        return kAborted;
    // Walking order: stored from the target back, the start left out.
    cells.assign(static_cast<std::size_t>(steps) * 2, 0);
    int x = s.targetColumn;
    int y = s.targetRow;
    for (std::size_t at = cells.size(); at > 0;) {
        at -= 2;
        cells[at] = x;
        cells[at + 1] = y;
        const uint8_t step = m_parent[cellIndex(x, y)];
        x = parentColumn(x, step);
        y = parentRow(y, step);
    }
    return found;
}

int WalkGrid::findPath(int pathfinderId, int startX, int startY, int targetX, int targetY) {
    engine::log("findPath");
    if (!isLoaded() || !validId(pathfinderId))
        return nonexistent;
    const std::size_t id = static_cast<std::size_t>(pathfinderId);
    Search s;
    const bool searchable = prepareSearch(s, startX, startY, targetX, targetY);
    if (s.startColumn == s.targetColumn && s.startRow == s.targetRow) {
        m_xPath[id] = startX;
        m_yPath[id] = startY;
        m_bCannotReachMessage = false;
        return nonexistent;
    }
    int result = kAborted;
    if (searchable) {
        m_pathLength[id] = 0;
        m_pathLocation[id] = 0;
        result = search(s, m_pathBank[id]);
    }
    if (result == kAborted) {
        m_xPath[id] = startX;
        m_yPath[id] = startY;
        return nonexistent;
    }
    if (result != found)
        return result;
    m_pathLength[id] = static_cast<int>(m_pathBank[id].size() / 2);
    // The status is still the previous one here; the caller stores the result.
    readPath(pathfinderId, startX, startY, 1.0f);
    return found;
}

int WalkGrid::pixelCentre(int cell) const {
    return static_cast<int>(static_cast<double>(m_nSquareSize) * cell + 0.5 * m_nSquareSize);
}

void WalkGrid::readPath(int pathfinderId, int currentX, int currentY, float tolerance) {
    if (!validId(pathfinderId))
        return;
    const std::size_t id = static_cast<std::size_t>(pathfinderId);
    if (m_pathStatus[id] != found) {
        m_xPath[id] = currentX;
        m_yPath[id] = currentY;
        return;
    }
    int& location = m_pathLocation[id];
    if (location < m_pathLength[id]) {
        const double dx = static_cast<double>(currentX) - m_xPath[id];
        const double dy = static_cast<double>(currentY) - m_yPath[id];
        if (location == 0 || within(dx, dy, tolerance, Arrival::Squared))
            ++location;
    }
    m_xPath[id] = readPathX(pathfinderId, location);
    m_yPath[id] = readPathY(pathfinderId, location);
    if (location == m_pathLength[id] &&
        within(static_cast<double>(currentX) - m_xPath[id], static_cast<double>(currentY) - m_yPath[id],
               tolerance, Arrival::Squared))
        m_pathStatus[id] = notStarted;
}

int WalkGrid::readPathAt(int pathfinderId, int location, std::size_t axis) const {
    if (!validId(pathfinderId) || location < 1 ||
        location > m_pathLength[static_cast<std::size_t>(pathfinderId)])
        return 0;
    const std::vector<int>& bank = m_pathBank[static_cast<std::size_t>(pathfinderId)];
    const std::size_t at = static_cast<std::size_t>(location) * 2 - 2 + axis;
    return at < bank.size() ? pixelCentre(bank[at]) : 0;
}

int WalkGrid::readPathX(int pathfinderId, int location) const {
    return readPathAt(pathfinderId, location, 0);
}

int WalkGrid::readPathY(int pathfinderId, int location) const {
    return readPathAt(pathfinderId, location, 1);
}

const std::vector<int>& WalkGrid::getPathBank(int id) const {
    static const std::vector<int> none;
    return validId(id) ? m_pathBank[static_cast<std::size_t>(id)] : none;
}

int WalkGrid::getGCost(int column, int row) const {
    return isInside(column, row) ? m_g[cellIndex(column, row)] : 0;
}

std::size_t WalkGrid::searchBytes() const {
    return m_walkability.capacity() + m_heap.capacity() * sizeof(HeapEntry) +
           (m_list.capacity() + m_g.capacity() + m_slot.capacity()) * sizeof(int) + m_parent.capacity();
}

// ---- Route sets ----

int WalkGrid::findRoutePath(RouteSet* route, int startX, int startY, int targetX, int targetY) {
    engine::log("findPath");
    if (!route || !isLoaded())
        return nonexistent;
    Search s;
    const bool searchable = prepareSearch(s, startX, startY, targetX, targetY);
    // A walker already on its way to this cell keeps walking.
    if (s.startColumn == s.targetColumn && s.startRow == s.targetRow)
        return route->m_nLocation != 0 ? found : nonexistent;
    std::vector<int> cells;
    int result = kAborted;
    if (searchable) {
        route->m_nLength = 0;
        route->m_nLocation = 0;
        result = search(s, cells);
    }
    if (result == kAborted) {
        route->m_nCurrentX = startX;
        route->m_nCurrentY = startY;
        return nonexistent;
    }
    if (result != found)
        return result;
    route->removeAllPath();
    for (std::size_t at = 0; at < cells.size(); at += 2) {
        route->addPathX(cells[at]);
        route->addPathY(cells[at + 1]);
    }
    route->m_nLength = static_cast<int>(cells.size() / 2);
    readRoutePath(route, startX, startY, 1.0f, Arrival::PerAxis);
    return found;
}

void WalkGrid::readRoutePath(RouteSet* route, int currentX, int currentY, float tolerance,
                             Arrival arrival) const {
    if (!route)
        return;
    if (route->m_nStatus != found) {
        route->m_nCurrentX = currentX;
        route->m_nCurrentY = currentY;
        return;
    }
    if (route->m_nLocation < route->m_nLength) {
        const double dx = static_cast<double>(currentX) - route->m_nCurrentX;
        const double dy = static_cast<double>(currentY) - route->m_nCurrentY;
        if (route->m_nLocation == 0 || within(dx, dy, tolerance, arrival))
            ++route->m_nLocation;
    }
    route->m_nCurrentX = readRoutePathX(route, route->m_nLocation);
    route->m_nCurrentY = readRoutePathY(route, route->m_nLocation);
    if (route->m_nLocation == route->m_nLength &&
        within(static_cast<double>(currentX) - route->m_nCurrentX,
               static_cast<double>(currentY) - route->m_nCurrentY, tolerance, Arrival::Squared))
        route->m_nStatus = notStarted;
}

int WalkGrid::readRoutePathX(const RouteSet* route, int location) const {
    if (!route || location < 1 || location > route->m_nLength ||
        static_cast<std::size_t>(location) > route->pathXCount())
        return 0;
    return pixelCentre(route->pathXAt(location));
}

int WalkGrid::readRoutePathY(const RouteSet* route, int location) const {
    if (!route || location < 1 || location > route->m_nLength ||
        static_cast<std::size_t>(location) > route->pathYCount())
        return 0;
    return pixelCentre(route->pathYAt(location));
}

// ---- Queries ----

int WalkGrid::cellValue(int column, int row) const {
    return isInside(column, row) ? m_walkability[gridIndex(column, row)] : -1;
}

bool WalkGrid::checkPoint(float x, float y) const {
    return x >= 0 && y >= 0 && x < static_cast<float>(m_nSquareSize) * m_nColumns &&
           y < static_cast<float>(m_nSquareSize) * m_nRows;
}

int WalkGrid::isNoWalk(const engine::Point& point) const {
    const int value = cellValue(cellOf(point.x, m_nSquareSize), cellOf(point.y, m_nSquareSize));
    if (value < 0)
        return 0;
    if (value % 10 == unwalkable)
        return 3;
    if (value >= 10 && value <= 19)
        return 2;
    return 1;
}

bool WalkGrid::isTran(const engine::Point& point) const {
    return cellValue(cellOf(point.x, m_nSquareSize), cellOf(point.y, m_nSquareSize)) > 9;
}

bool WalkGrid::isPalyerArrive(const engine::Point& point) const {
    const int value = cellValue(cellOf(point.x, m_nSquareSize), cellOf(point.y, m_nSquareSize));
    return checkPoint(point.x, point.y) && value >= 0 && value % 10 == 0;
}

int WalkGrid::getYPath(const engine::Point& point) const {
    return static_cast<int>(point.y / m_nSquareSize);
}

engine::Size WalkGrid::getMapSize() const {
    return engine::Size(static_cast<float>(m_nSquareSize * m_nColumns),
                        static_cast<float>(m_nSquareSize * m_nRows));
}

// ---- Conversions ----

engine::Point WalkGrid::ChangeMapPoint(const engine::Point& netPoint) const {
    return engine::Point((netPoint.x + 0.5f) * m_nSquareSize, (m_nRows - 0.5f - netPoint.y) * m_nSquareSize);
}

engine::Point WalkGrid::convertNetPointToLocalPoint(const engine::Point& netPoint) const {
    return engine::Point(m_nSquareSize * netPoint.x, m_nSquareSize * (m_nRows - netPoint.y - 1));
}

engine::Point WalkGrid::getNetPoint(const engine::Point& mapPoint) const {
    return engine::Point(static_cast<float>(static_cast<int>(mapPoint.x / m_nSquareSize)),
                         static_cast<float>(m_nRows - 1 - static_cast<int>(mapPoint.y / m_nSquareSize)));
}

// ---- Nearest cells ----

engine::Point WalkGrid::getCircumferencePoint(const engine::Point& centre, int radius, int value) const {
    const int c = static_cast<int>(centre.x);
    const int r = static_cast<int>(centre.y);
    const auto matches = [&](int column, int row) { return cellValue(column, row) == value; };
    for (const int row : {r + radius, r - radius})
        for (int column = c - radius; column <= c + radius; ++column)
            if (matches(column, row))
                return engine::Point(static_cast<float>(column), static_cast<float>(row));
    for (const int column : {c - radius, c + radius})
        for (int row = r - radius; row <= r + radius; ++row)
            if (matches(column, row))
                return engine::Point(static_cast<float>(column), static_cast<float>(row));
    return centre;
}

engine::Point WalkGrid::getShortThroughSquare(const engine::Point& cell, int value) const {
    int radius = 1;
    engine::Point found = getCircumferencePoint(cell, radius, value);
    engine::log("++++++++++++++++++++(%f,%f)++++++++++++", found.x, found.y);
    const int largest = std::max(m_nColumns, m_nRows);
    while (found.x == cell.x && found.y == cell.y) {
        if (++radius > largest)
            break;
        found = getCircumferencePoint(cell, radius, value);
    }
    return found;
}

engine::Point WalkGrid::correctionPoint(const engine::Point& point, int walkClass) const {
    const int column = cellOf(point.x, m_nSquareSize);
    const int row = cellOf(point.y, m_nSquareSize);
    const int value = cellValue(column, row);
    if (value < 0) {
        engine::log("player point is errro!!!");
        return engine::Point(0, 0);
    }
    if (value % 10 == walkClass)
        return point;
    const engine::Point cell =
        getShortThroughSquare(engine::Point(static_cast<float>(column), static_cast<float>(row)), walkClass);
    return engine::Point(m_nSquareSize * cell.x + m_nSquareSize * 0.5f,
                         m_nSquareSize * cell.y + m_nSquareSize * 0.5f);
}
