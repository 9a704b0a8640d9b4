#pragma once
// Seeded grids for the path search: open ground with blocked clusters and
// walls with gaps, and mazes of one-cell corridors with some of their walls
// knocked through so that they have loops. The benchmark times the search on
// them and the tests keep the paths found on small ones. A small generator of
// our own keeps them the same on every standard library.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pathgrids {

// Raw cell values, [column * rows + row], row 0 at the bottom.
struct Cells {
    int columns = 0;
    int rows = 0;
    std::vector<unsigned char> value;

    Cells(int c, int r) : columns(c), rows(r), value(static_cast<std::size_t>(c) * r, 0) {}
    int at(int c, int r) const {
        return c >= 0 && r >= 0 && c < columns && r < rows ? value[static_cast<std::size_t>(c) * rows + r]
                                                           : -1;
    }
    void set(int c, int r, unsigned char v) {
        if (c >= 0 && r >= 0 && c < columns && r < rows)
            value[static_cast<std::size_t>(c) * rows + r] = v;
    }
};

// xorshift64*: the same numbers everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next() {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1Dull;
    }
    // 0 to count - 1.
    int below(int count) { return static_cast<int>((next() >> 33) % static_cast<uint64_t>(count)); }
    // low to high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    uint64_t m_state;
};

// Walls every 64 cells across both axes, each with a gap of 3 cells every 40,
// and about one blocked cluster (2 to 7 cells a side) per 200 cells.
inline Cells clusters(int side, uint64_t seed) {
    Cells cells(side, side);
    for (int line = 64; line < side; line += 64)
        for (int i = 0; i < side; ++i)
            if (i % 40 >= 3) {
                cells.set(line, i, 1);
                cells.set(i, line, 1);
            }
    Random random(seed);
    for (int n = side * side / 200; n > 0; --n) {
        const int c = random.below(side), r = random.below(side);
        const int w = random.between(2, 7), h = random.between(2, 7);
        for (int x = c; x < c + w; ++x)
            for (int y = r; y < r + h; ++y)
                cells.set(x, y, 1);
    }
    return cells;
}

// A maze carved by a depth-first walk over the odd cells (rooms) of a blocked
// grid, then one wall in `loopEvery` between two rooms knocked through, so that
// there is more than one way round. Corridors are one cell wide.
inline Cells maze(int side, uint64_t seed, int loopEvery = 12) {
    Cells cells(side, side);
    std::fill(cells.value.begin(), cells.value.end(), 1);
    const int rooms = (side - 1) / 2;
    if (rooms <= 0)
        return cells;
    Random random(seed);
    std::vector<unsigned char> seen(static_cast<std::size_t>(rooms) * rooms, 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = 1;
    cells.set(1, 1, 0);
    static constexpr int kStep[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        int open[4];
        int count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + kStep[d][0], ny = y + kStep[d][1];
            if (nx >= 0 && ny >= 0 && nx < rooms && ny < rooms &&
                !seen[static_cast<std::size_t>(nx) * rooms + ny])
                open[count++] = d;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = open[random.below(count)];
        const int nx = x + kStep[d][0], ny = y + kStep[d][1];
        seen[static_cast<std::size_t>(nx) * rooms + ny] = 1;
        cells.set(2 * x + 1 + kStep[d][0], 2 * y + 1 + kStep[d][1], 0);
        cells.set(2 * nx + 1, 2 * ny + 1, 0);
        stack.push_back({nx, ny});
    }
    // Walls between two rooms lie at one odd and one even coordinate.
    for (int c = 1; c < 2 * rooms; ++c)
        for (int r = 1; r < 2 * rooms; ++r)
            if ((c % 2) != (r % 2) && cells.at(c, r) == 1 && random.below(loopEvery) == 0)
                cells.set(c, r, 0);
    return cells;
}

// The walk-grid file of the cells, rows counted from the top as the server
// counts them.
inline std::string gridFileText(const Cells& cells, int squareSize) {
    const std::string square = std::to_string(squareSize);
    std::string text = "<map><head><grid gridW=\"" + square + "\" gridH=\"" + square + "\" grid_h=\"" +
                       std::to_string(cells.columns) + "\" grid_v=\"" + std::to_string(cells.rows) +
                       "\"/></head><tiles>";
    text.reserve(text.size() + cells.value.size() * 40);
    for (int y = 0; y < cells.rows; ++y)
        for (int x = 0; x < cells.columns; ++x)
            text += "<tile x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" s=\"" +
                    std::to_string(cells.at(x, cells.rows - 1 - y)) + "\" m=\"0\"/>";
    return text + "</tiles></map>";
}

} // namespace pathgrids
