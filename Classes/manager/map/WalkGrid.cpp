#include "manager/map/WalkGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/XmlReader.h"
#include "manager/map/RouteSet.h"

namespace {

constexpr const char* kSource = "Classes/manager/map/WalkGrid";
// A search that gave up on a bound (item ids past the heap, a broken parent
// link, a target or start outside the grid) answers as a blocked target does.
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
    const std::size_t items = cells + 2;
    const std::size_t padded = static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1);
    m_walkability.assign(cells, 0);
    m_openList.assign(items, 0);
    m_items.assign(items, Item());
    m_cells.assign(padded, Cell());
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
         {&m_openList, &m_pathLength, &m_pathLocation, &m_pathStatus, &m_xPath, &m_yPath})
        std::vector<int>().swap(*v);
    std::vector<Item>().swap(m_items);
    std::vector<Cell>().swap(m_cells);
    std::vector<uint8_t>().swap(m_walkability);
    std::vector<std::vector<int>>().swap(m_pathBank);
}

// ---- Search ----

void WalkGrid::nextMarkers() {
    if (m_nOnClosedList > markerLimit) {
        for (Cell& cell : m_cells)
            cell.list = 0;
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

// The heap moves its entries into a hole and writes the moving item once, at
// the slot where it stops; the slots it passes are the ones a swap per level
// would visit, so ties are settled exactly as by swaps.
void WalkGrid::riseInHeap(int m, bool strictly) {
    int* const heap = m_openList.data();
    Item* const items = m_items.data();
    const int item = heap[m];
    const int f = items[item].f;
    while (m != 1) {
        const int parent = heap[m / 2];
        const int parentF = items[parent].f;
        if (strictly ? f >= parentF : f > parentF)
            break;
        heap[m] = parent;
        items[parent].slot = m;
        m /= 2;
    }
    heap[m] = item;
    items[item].slot = m;
}

void WalkGrid::sinkFromTop() {
    int* const heap = m_openList.data();
    Item* const items = m_items.data();
    const int count = m_nOpenCount;
    const int item = heap[1];
    const int f = items[item].f;
    int u = 1;
    for (;;) {
        const int first = 2 * u;
        if (first > count)
            break;
        // The entry at u is the moving item: a child takes its place when
        // its cost is no more than the item's, the second child when its cost
        // is no more than the one chosen so far.
        int v = u;
        int best = f;
        const int firstF = items[heap[first]].f;
        if (f >= firstF) {
            v = first;
            best = firstF;
        }
        if (first + 1 <= count && best >= items[heap[first + 1]].f)
            v = first + 1;
        if (v == u)
            break;
        const int moved = heap[v];
        heap[u] = moved;
        items[moved].slot = u;
        u = v;
    }
    heap[u] = item;
    items[item].slot = u;
}

int WalkGrid::runSearch(const Search& s) {
    // The arrays, markers and sizes in locals: the stores into the arrays
    // would otherwise make the compiler read every member again after each.
    int* const openList = m_openList.data();
    Item* const items = m_items.data();
    Cell* const cellState = m_cells.data();
    const uint8_t* const cells = m_walkability.data();
    const int columns = m_nColumns;
    const int rows = m_nRows;
    const int closed = m_nOnClosedList;
    const int open = m_nOnOpenList;
    const int walkClass = m_nWalkable;
    const auto isWalkable = [cells, rows, walkClass](int column, int row) {
        return cells[static_cast<std::size_t>(column) * static_cast<std::size_t>(rows) +
                     static_cast<std::size_t>(row)] == walkClass;
    };

    const std::size_t targetCell = cellIndex(s.targetColumn, s.targetRow);
    cellState[cellIndex(s.startColumn, s.startRow)].g = 0;
    int openCount = 1;
    openList[1] = 1;
    items[1].slot = 1;
    items[1].x = s.startColumn;
    items[1].y = s.startRow;
    const int itemLimit = columns * rows + 2;
    int newItem = 0;
    int result = nonexistent;

    for (;;) {
        if (openCount == 0)
            break;
        const int top = openList[1];
        const int px = items[top].x;
        const int py = items[top].y;
        Cell& parent = cellState[cellIndex(px, py)];
        parent.list = closed;

        // Take the top off: the last entry moves up and sinks.
        --openCount;
        openList[1] = openList[openCount + 1];
        m_nOpenCount = openCount;
        sinkFromTop();

        const int parentG = parent.g;
        for (int b = py - 1; b <= py + 1; ++b) {
            if (b < 0 || b >= rows)
                continue;
            for (int a = px - 1; a <= px + 1; ++a) {
                if (a < 0 || a >= columns)
                    continue;
                // The walk class first: its one-byte cells are the cheaper
                // read, and most neighbours in narrow ground are blocked.
                if (!isWalkable(a, b))
                    continue;
                Cell& cell = cellState[cellIndex(a, b)];
                if (cell.list == closed)
                    continue;
                const bool diagonal = a != px && b != py;
                // No cutting a corner: both cells beside the diagonal must be open.
                if (diagonal && (!isWalkable(a, py) || !isWalkable(px, b)))
                    continue;
                const int g = parentG + (diagonal ? diagonalCost : straightCost);
                if (cell.list != open) {
                    ++newItem;
                    if (newItem >= itemLimit) {
                        m_nOpenCount = openCount;
                        return kAborted;
                    }
                    const int m = openCount + 1;
                    Item& item = items[newItem];
                    openList[m] = newItem;
                    item.slot = m;
                    item.x = a;
                    item.y = b;
                    cell.g = g;
                    item.h = 10 * (std::abs(a - s.targetColumn) + std::abs(b - s.targetRow));
                    item.f = g + item.h;
                    cell.parentX = px;
                    cell.parentY = py;
                    ++openCount;
                    riseInHeap(m, false);
                    cell.list = open;
                    cell.item = newItem;
                } else if (g < cell.g) {
                    cell.parentX = px;
                    cell.parentY = py;
                    cell.g = g;
                    Item& item = items[cell.item];
                    item.f = g + item.h;
                    riseInHeap(item.slot, true);
                }
            }
        }
        // Found as soon as the target is on the open list.
        if (cellState[targetCell].list == open) {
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
        const std::size_t cell = cellIndex(x, y);
        x = m_cells[cell].parentX;
        y = m_cells[cell].parentY;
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
        const std::size_t cell = cellIndex(x, y);
        x = m_cells[cell].parentX;
        y = m_cells[cell].parentY;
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
    return isInside(column, row) ? m_cells[cellIndex(column, row)].g : 0;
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
