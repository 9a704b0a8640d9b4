/*
 * Turns a map's walk grid and a matching grid of ground letters into the client's background
 * pictures. Both text files are read and checked against each other first, so a mismatch stops the
 * run before anything is written. The whole map is then painted once on one large canvas, layer
 * over layer from grass to trees. The square tiles and the small overview map are both cut from
 * that canvas, so they show the same picture. Failures come back as false with a reason in the
 * error string.
 */
#include "Ground.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Canvas.h"

namespace art {

namespace {

constexpr int kTile = 256;
constexpr int kSmallWidth = 320;

// A rectangle of letters, one per map cell. The cell size in pixels stays 0 for the ground file,
// which has no such line, so sizes must be taken from the walk grid.
struct Grid {
    int cell = 0;
    std::vector<std::string> rows;
    // The first row speaks for all of them, which holds because readRows refuses rows of differing
    // lengths.
    int columns() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int count() const { return static_cast<int>(rows.size()); }
    // Outside the map this gives '\0', which equals no ground letter, so neighbour lookups need no
    // bounds checks of their own.
    char at(int x, int y) const {
        if (y < 0 || y >= count() || x < 0 || x >= columns())
            return '\0';
        return rows[y][x];
    }
};

// Fills the grid from a text file, skipping empty lines and those starting with '#'. With withCell
// set, the first remaining line must give the cell size.
bool readRows(const std::string& path, bool withCell, Grid& grid, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // A cell size of 0 doubles as the sign that the size line has not been seen yet.
        if (withCell && grid.cell == 0) {
            // "cell 32" is read from its sixth character and gives 32, while "cell x" gives 0 and
            // is refused, as is a row that comes before the size line.
            if (line.rfind("cell ", 0) != 0 || (grid.cell = std::atoi(line.c_str() + 5)) < 1) {
                error = path + ": expected cell <pixels>";
                return false;
            }
            continue;
        }
        if (!grid.rows.empty() && line.size() != grid.rows[0].size()) {
            error = path + ": rows of different lengths";
            return false;
        }
        grid.rows.push_back(line);
    }
    // Past this check there is at least one row of at least one letter, so the map's width can
    // serve as a divisor later.
    if (grid.rows.empty()) {
        error = path + ": no rows";
        return false;
    }
    return true;
}

// Water and trees stop walking; the other letters must lie on open cells of the walk grid.
bool blocks(char letter) {
    return letter == 'w' || letter == 't';
}

// Expects no unfinished path in cr, since cairo_arc would join the circle to it with a line. The
// fill clears the path again.
void fillCircle(cairo_t* cr, double x, double y, double r, const Colour& colour) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, colour);
    cairo_fill(cr);
}

// Draws the map into cr in map pixels, top left origin.
void drawMap(cairo_t* cr, const Grid& ground, int cell) {
    const double w = ground.columns() * cell, h = ground.count() * cell;
    // Grass with patches of lighter and darker green.
    setColour(cr, rgb(0x5a9a3c));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    for (int y = 0; y < ground.count(); ++y)
        for (int x = 0; x < ground.columns(); ++x) {
            const uint32_t r = hash(x, y, 11);
            const double cx = (x + 0.5) * cell, cy = (y + 0.5) * cell;
            // Different bits of one hash move the patch by up to 6 pixels each way, set its radius
            // from 0.5 to 0.9 cells (16 to 28.8 pixels for a cell of 32) and pick its shade.
            // Patches spill into neighbouring cells, which hides the grid.
            fillCircle(cr, cx + (r % 13) - 6, cy + ((r >> 4) % 13) - 6, cell * (0.5 + (r >> 8) % 5 * 0.1),
                       r % 3 == 0 ? rgb(0x66a844, 0.6) : rgb(0x4c8a32, 0.5));
        }
    // Blades of grass.
    cairo_set_line_width(cr, 1.2);
    for (int y = 0; y < ground.count(); ++y)
        for (int x = 0; x < ground.columns(); ++x)
            for (int i = 0; i < 4; ++i) {
                const uint32_t r = hash(x * 4 + i, y, 23);
                const double bx = x * cell + (r % cell), by = y * cell + ((r >> 8) % cell);
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + ((r >> 16) % 5) - 2, by - 5);
                setColour(cr, i % 2 ? rgb(0x3e7a28) : rgb(0x8ac860));
                cairo_stroke(cr);
            }
    // The path: sandy cells with rounded edges and pebbles.
    for (int y = 0; y < ground.count(); ++y)
        for (int x = 0; x < ground.columns(); ++x)
            if (ground.at(x, y) == 'p') {
                // The darker rim reaches 3 pixels beyond the cell on each side.
                roundedRect(cr, x * cell - 3, y * cell - 3, cell + 6, cell + 6, 8);
                setColour(cr, rgb(0xb08a58));
                cairo_fill(cr);
            }
    // A second sweep, after all the rims are down, covers those between adjoining path cells, so
    // the rim shows only along the outside of the path.
    for (int y = 0; y < ground.count(); ++y)
        for (int x = 0; x < ground.columns(); ++x)
            if (ground.at(x, y) == 'p') {
                cairo_rectangle(cr, x * cell, y * cell, cell, cell);
                setColour(cr, rgb(0xcaa470));
                cairo_fill(cr);
                for (int i = 0; i < 3; ++i) {
                    const uint32_t r = hash(x * 3 + i, y, 31);
                    fillCircle(cr, x * cell + r % cell, y * cell + (r >> 8) % cell, 1.5 + (r >> 16) % 2,
                               rgb(i == 0 ? 0x8a6a48 : 0xe0c490));
                }
            }
    // Water: a darker bank, the water, ripples.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < ground.count(); ++y)
            for (int x = 0; x < ground.columns(); ++x)
                if (ground.at(x, y) == 'w') {
                    // The first pass lays a bank 5 pixels wider than each cell. All banks must be
                    // done before the water, or a later cell's bank would cover its neighbour's
                    // water.
                    const double grow = pass == 0 ? 5 : 0;
                    roundedRect(cr, x * cell - grow, y * cell - grow, cell + 2 * grow, cell + 2 * grow, 10);
                    setColour(cr, pass == 0 ? rgb(0x6a5a3a) : rgb(0x2a70c0));
                    cairo_fill(cr);
                }
    for (int y = 0; y < ground.count(); ++y)
        for (int x = 0; x < ground.columns(); ++x)
            if (ground.at(x, y) == 'w') {
                // Only water with no water above it gets the lighter top edge. The map's top row
                // counts as shore too, as the lookup above it gives '\0'.
                const bool shore = ground.at(x, y - 1) != 'w';
                cairo_rectangle(cr, x * cell, y * cell, cell, cell);
                cairo_pattern_t* depth = cairo_pattern_create_linear(0, y * cell, 0, (y + 1) * cell);
                cairo_pattern_add_color_stop_rgb(depth, 0, shore ? 0.3 : 0.16, shore ? 0.58 : 0.44, 0.85);
                cairo_pattern_add_color_stop_rgb(depth, 1, 0.16, 0.42, 0.78);
                cairo_set_source(cr, depth);
                // The context holds its own reference to the pattern, so ours can be dropped
                // before the fill.
                cairo_pattern_destroy(depth);
                cairo_fill(cr);
                const uint32_t r = hash(x, y, 41);
                cairo_move_to(cr, x * cell + 4 + r % 8, y * cell + 10 + (r >> 8) % 12);
                cairo_rel_line_to(cr, 10 + (r >> 12) % 8, 0);
                setColour(cr, rgb(0xd8f0ff, 0.7));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
    // Flowers.
    static const unsigned kPetals[] = {0xf05a7a, 0xf8e860, 0xffffff, 0xb07af0};
    for (int y = 0; y < ground.count(); ++y)
        for (int x = 0; x < ground.columns(); ++x)
            if (ground.at(x, y) == 'f')
                for (int i = 0; i < 3; ++i) {
                    const uint32_t r = hash(x * 3 + i, y, 53);
                    const double fx = x * cell + 5 + r % (cell - 10),
                                 fy = y * cell + 5 + (r >> 8) % (cell - 10);
                    const Colour petal = rgb(kPetals[(r >> 16) % 4]);
                    // Five petals, 1.2566 radians or 72 degrees apart, 2.5 pixels from the middle.
                    for (int p = 0; p < 5; ++p)
                        fillCircle(cr, fx + 2.5 * std::cos(p * 1.2566), fy + 2.5 * std::sin(p * 1.2566), 2,
                                   petal);
                    fillCircle(cr, fx, fy, 1.5, rgb(0xf8c020));
                }
    // Trees, top rows first so that lower trees overlap the ones behind.
    for (int y = 0; y < ground.count(); ++y)
        for (int x = 0; x < ground.columns(); ++x)
            if (ground.at(x, y) == 't') {
                const uint32_t r = hash(x, y, 61);
                const double cx = (x + 0.5) * cell + (r % 5) - 2, base = (y + 0.85) * cell;
                // The crown's radius is 0.62 to 0.77 cells, more than half a cell, so crowns of
                // adjoining trees overlap.
                const double size = cell * (0.62 + (r >> 4) % 4 * 0.05);
                cairo_save(cr);
                cairo_translate(cr, cx, base);
                cairo_scale(cr, 1, 0.35);
                cairo_arc(cr, 0, 0, size, 0, 2 * M_PI);
                // Restoring before the fill is fine: cairo keeps the path outside the saved state,
                // with its points already squashed into the flat shadow.
                cairo_restore(cr);
                setColour(cr, Colour{0, 0, 0, 0.3});
                cairo_fill(cr);
                cairo_rectangle(cr, cx - 3.5, base - cell * 0.55, 7, cell * 0.55);
                setColour(cr, rgb(0x6a4424));
                cairo_fill(cr);
                const double top = base - cell * 0.95;
                fillCircle(cr, cx, top, size, rgb(0x1e5a22));
                fillCircle(cr, cx - size * 0.35, top + size * 0.15, size * 0.65, rgb(0x2a7030));
                fillCircle(cr, cx + size * 0.3, top - size * 0.2, size * 0.6, rgb(0x348a3a));
                fillCircle(cr, cx - size * 0.2, top - size * 0.35, size * 0.35, rgb(0x56aa4e, 0.8));
            }
}

} // namespace

// The grids must agree in size and in which cells are blocked. If a picture can't be saved, those
// written before it stay on disk.
bool writeGround(int mapId, const std::string& walkGridPath, const std::string& groundPath,
                 const std::string& folder, std::string& error) {
    Grid walk, ground;
    if (!readRows(walkGridPath, true, walk, error) || !readRows(groundPath, false, ground, error))
        return false;
    if (walk.columns() != ground.columns() || walk.count() != ground.count()) {
        error = groundPath + ": not the size of " + walkGridPath;
        return false;
    }
    for (int y = 0; y < walk.count(); ++y)
        for (int x = 0; x < walk.columns(); ++x) {
            const char letter = ground.at(x, y);
            if (std::string("gfpwt").find(letter) == std::string::npos) {
                error = groundPath + ": unknown letter '" + std::string(1, letter) + "'";
                return false;
            }
            // In the walk grid '0' is open and any other character blocked, so a 't' over a '0' is
            // refused, and so is a 'g' over a '1'.
            if (blocks(letter) != (walk.at(x, y) != '0')) {
                error = groundPath + ": cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is '" +
                        std::string(1, letter) + "' but " + (blocks(letter) ? "open" : "blocked") + " in " +
                        walkGridPath;
                return false;
            }
        }

    const int cell = walk.cell;
    const int mapWidth = walk.columns() * cell, mapHeight = walk.count() * cell;
    // Rounded up to whole tiles: 40 x 30 cells of 32 pixels make 1280 x 960, hence 5 columns and 4
    // rows on a canvas 1024 high.
    const int columns = (mapWidth + kTile - 1) / kTile, rows = (mapHeight + kTile - 1) / kTile;
    // The tiles count rows from the map's bottom edge; the last row reaches past
    // the top, which stays grass.
    const int canvasHeight = rows * kTile;
    Canvas whole(columns * kTile, canvasHeight);
    // Moves the map down against the canvas's bottom edge, by 64 pixels in that example, because
    // tile row 0 starts there.
    cairo_translate(whole.cr(), 0, canvasHeight - mapHeight);
    drawMap(whole.cr(), ground, cell);
    cairo_identity_matrix(whole.cr());
    whole.grain(5, static_cast<uint32_t>(mapId));

    namespace fs = std::filesystem;
    const fs::path tiles = fs::path(folder) / "tmap" / std::to_string(mapId);
    std::error_code made;
    fs::create_directories(tiles, made);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Canvas tile(kTile, kTile);
            // Shifts the big picture so that the wanted tile lands at the origin. With a height of
            // 1024, row 0 shifts it up by 768 and shows the bottom strip, row 3 by 0.
            cairo_set_source_surface(tile.cr(), whole.surface(), -column * kTile,
                                     -(canvasHeight - (row + 1) * kTile));
            cairo_paint(tile.cr());
            char name[32];
            std::snprintf(name, sizeof name, "layer_%02d_%02d.jpg", row, column);
            if (!tile.save((tiles / name).string())) {
                error = "cannot write " + (tiles / name).string();
                return false;
            }
        }

    // Keeps the map's proportions: 1280 x 960 gives 320 x 240.
    const int smallHeight = kSmallWidth * mapHeight / mapWidth;
    Canvas small(kSmallWidth, smallHeight);
    cairo_scale(small.cr(), static_cast<double>(kSmallWidth) / mapWidth,
                static_cast<double>(smallHeight) / mapHeight);
    // The offset is in map pixels, as the scale is already set, and leaves out the strip above the
    // map. Whatever lies right of the map falls outside the small picture.
    cairo_set_source_surface(small.cr(), whole.surface(), 0, -(canvasHeight - mapHeight));
    cairo_paint(small.cr());
    const fs::path smallMap = fs::path(folder) / "images" / "smallmap";
    fs::create_directories(smallMap, made);
    const fs::path smallFile = smallMap / ("smallmap_" + std::to_string(mapId) + ".jpg");
    if (!small.save(smallFile.string())) {
        error = "cannot write " + smallFile.string();
        return false;
    }
    return true;
}

} // namespace art
