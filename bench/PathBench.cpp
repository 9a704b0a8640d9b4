// The walk grid's A* search against a plain textbook A* on the same grid and
// the same 64 start and target pairs. One iteration is the 64 searches.
//
// The grids are 512 x 512 and 1,024 x 1,024 cells with seeded blocked
// clusters and walls with gaps, written as walk-grid files and loaded through
// loadMapData. The baseline takes the same neighbours, corner rule, walkable
// class, costs and heuristic; it keeps its open list in a std::priority_queue
// with lazy deletion, resets its arrays for every search, stops when the
// target is popped and rebuilds the path into a vector. Before timing, both
// searches must find a path for every pair, and every path must be a chain
// of walkable neighbours from start to target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/PathChain.h"
#include "engine/base/Log.h"
#include "manager/map/WalkGrid.h"

namespace {

constexpr int kSquare = 16;
constexpr int kPairs = 64;
constexpr int kWalkable = 0;

struct Cells {
    int columns = 0;
    int rows = 0;
    std::vector<unsigned char> value; // [column * rows + row]
    int at(int c, int r) const {
        return c >= 0 && r >= 0 && c < columns && r < rows ? value[static_cast<std::size_t>(c) * rows + r]
                                                           : -1;
    }
};

// Walls every 64 cells across both axes, each with a gap of 3 cells every 40,
// and about one blocked cluster (2 to 7 cells a side) per 200 cells.
Cells makeCells(int side, unsigned seed) {
    Cells cells;
    cells.columns = cells.rows = side;
    cells.value.assign(static_cast<std::size_t>(side) * side, 0);
    const auto block = [&](int c, int r) {
        if (c >= 0 && r >= 0 && c < side && r < side)
            cells.value[static_cast<std::size_t>(c) * side + r] = 1;
    };
    for (int line = 64; line < side; line += 64)
        for (int i = 0; i < side; ++i)
            if (i % 40 >= 3) {
                block(line, i);
                block(i, line);
            }
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> where(0, side - 1);
    std::uniform_int_distribution<int> extent(2, 7);
    for (int n = side * side / 200; n > 0; --n) {
        const int c = where(rng), r = where(rng), w = extent(rng), h = extent(rng);
        for (int x = c; x < c + w; ++x)
            for (int y = r; y < r + h; ++y)
                block(x, y);
    }
    return cells;
}

std::string gridFileText(const Cells& cells) {
    std::string text = "<map><head><grid gridW=\"" + std::to_string(kSquare) + "\" gridH=\"" +
                       std::to_string(kSquare) + "\" grid_h=\"" + std::to_string(cells.columns) +
                       "\" grid_v=\"" + std::to_string(cells.rows) + "\"/></head><tiles>";
    text.reserve(text.size() + cells.value.size() * 40);
    for (int y = 0; y < cells.rows; ++y)
        for (int x = 0; x < cells.columns; ++x)
            text += "<tile x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" s=\"" +
                    std::to_string(cells.at(x, cells.rows - 1 - y)) + "\" m=\"0\"/>";
    return text + "</tiles></map>";
}

// The textbook A*.
class TextbookAStar {
public:
    explicit TextbookAStar(const Cells& cells)
        : m_cells(cells), m_g(cells.value.size()), m_parent(cells.value.size()),
          m_closed(cells.value.size()) {}

    // The path's cells as (column, row) pairs, the start left out; empty when none.
    bool find(int sc, int sr, int tc, int tr, std::vector<int>& path) {
        std::fill(m_g.begin(), m_g.end(), kUnseen);
        std::fill(m_closed.begin(), m_closed.end(), 0);
        path.clear();
        using Entry = std::pair<int, int>; // F, cell
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        const int rows = m_cells.rows;
        const int start = sc * rows + sr;
        const int target = tc * rows + tr;
        m_g[start] = 0;
        open.push({heuristic(sc, sr, tc, tr), start});
        while (!open.empty()) {
            const Entry top = open.top();
            open.pop();
            const int cell = top.second;
            if (m_closed[cell])
                continue;
            m_closed[cell] = 1;
            if (cell == target) {
                for (int at = target; at != start; at = m_parent[at]) {
                    path.push_back(at % rows);
                    path.push_back(at / rows);
                }
                std::reverse(path.begin(), path.end());
                return true;
            }
            const int c = cell / rows, r = cell % rows;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    if (dc == 0 && dr == 0)
                        continue;
                    const int nc = c + dc, nr = r + dr;
                    if (m_cells.at(nc, nr) != kWalkable)
                        continue;
                    if (dc != 0 && dr != 0 &&
                        (m_cells.at(nc, r) != kWalkable || m_cells.at(c, nr) != kWalkable))
                        continue;
                    const int next = nc * rows + nr;
                    const int g = m_g[cell] + 10;
                    if (m_closed[next] || g >= m_g[next])
                        continue;
                    m_g[next] = g;
                    m_parent[next] = cell;
                    open.push({g + heuristic(nc, nr, tc, tr), next});
                }
        }
        return false;
    }

private:
    static constexpr int kUnseen = 1 << 30;
    static int heuristic(int c, int r, int tc, int tr) { return 10 * (std::abs(c - tc) + std::abs(r - tr)); }

    const Cells& m_cells;
    std::vector<int> m_g;
    std::vector<int> m_parent;
    std::vector<unsigned char> m_closed;
};

struct Pair {
    int sc, sr, tc, tr;
};

// One grid with its pairs, both searches and the outcome of the check.
struct Setup {
    Cells cells;
    WalkGrid grid;
    std::unique_ptr<TextbookAStar> baseline;
    std::vector<Pair> pairs;
    std::string error;

    explicit Setup(int side) : cells(makeCells(side, 20260101u + static_cast<unsigned>(side))) {
        baseline = std::make_unique<TextbookAStar>(cells);
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("walkgrid_bench_" + std::to_string(side) + ".xml");
        {
            std::ofstream out(file, std::ios::binary);
            out << gridFileText(cells);
        }
        const int loaded = grid.loadMapData(file.string().c_str());
        std::filesystem::remove(file);
        if (loaded != 1) {
            error = "the walk-grid file did not load";
            return;
        }
        grid.initializePathfinder();
        choosePairs(side);
        check();
    }

    // Half the pairs within 24 cells of each other, half anywhere on the map;
    // only pairs the baseline can join are kept.
    void choosePairs(int side) {
        std::mt19937 rng(7u + static_cast<unsigned>(side));
        std::uniform_int_distribution<int> where(0, side - 1);
        std::uniform_int_distribution<int> near(-24, 24);
        std::vector<int> path;
        for (int tries = 0; static_cast<int>(pairs.size()) < kPairs && tries < 100000; ++tries) {
            Pair p{where(rng), where(rng), 0, 0};
            if (pairs.size() % 2 == 0) {
                p.tc = p.sc + near(rng);
                p.tr = p.sr + near(rng);
            } else {
                p.tc = where(rng);
                p.tr = where(rng);
            }
            if (cells.at(p.sc, p.sr) != kWalkable || cells.at(p.tc, p.tr) != kWalkable ||
                (p.sc == p.tc && p.sr == p.tr) || !baseline->find(p.sc, p.sr, p.tc, p.tr, path))
                continue;
            pairs.push_back(p);
        }
        if (static_cast<int>(pairs.size()) < kPairs)
            error = "not enough reachable pairs";
    }

    int searchGrid(const Pair& p) {
        const int half = kSquare / 2;
        return grid.findPath(1, p.sc * kSquare + half, p.sr * kSquare + half, p.tc * kSquare + half,
                             p.tr * kSquare + half);
    }

    void check() {
        if (!error.empty())
            return;
        const auto value = [this](int c, int r) { return cells.at(c, r); };
        std::vector<int> path;
        for (const Pair& p : pairs) {
            if (searchGrid(p) != WalkGrid::found ||
                !pathcheck::isWalkableChain(value, kWalkable, p.sc, p.sr, p.tc, p.tr, grid.getPathBank(1))) {
                error = "the walk grid's search gave no valid path for a pair";
                return;
            }
            if (!baseline->find(p.sc, p.sr, p.tc, p.tr, path) ||
                !pathcheck::isWalkableChain(value, kWalkable, p.sc, p.sr, p.tc, p.tr, path)) {
                error = "the textbook search gave no valid path for a pair";
                return;
            }
        }
    }
};

Setup& setupFor(int side) {
    static std::map<int, std::unique_ptr<Setup>> setups;
    std::unique_ptr<Setup>& setup = setups[side];
    if (!setup) {
        engine::setLogLevel(engine::LogLevel::Silent);
        setup = std::make_unique<Setup>(side);
    }
    return *setup;
}

void BM_WalkGridFindPath(benchmark::State& state) {
    Setup& setup = setupFor(static_cast<int>(state.range(0)));
    if (!setup.error.empty()) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    int found = 0;
    for (auto _ : state) {
        for (const Pair& p : setup.pairs)
            found += setup.searchGrid(p) == WalkGrid::found;
        benchmark::DoNotOptimize(setup.grid.getPathBank(1).data());
    }
    if (found != static_cast<int>(state.iterations()) * kPairs)
        state.SkipWithError("a timed search found no path");
}

void BM_TextbookAStar(benchmark::State& state) {
    Setup& setup = setupFor(static_cast<int>(state.range(0)));
    if (!setup.error.empty()) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    std::vector<int> path;
    int found = 0;
    for (auto _ : state) {
        for (const Pair& p : setup.pairs)
            found += setup.baseline->find(p.sc, p.sr, p.tc, p.tr, path);
        benchmark::DoNotOptimize(path.data());
    }
    if (found != static_cast<int>(state.iterations()) * kPairs)
        state.SkipWithError("a timed search found no path");
}

} // namespace

BENCHMARK(BM_WalkGridFindPath)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_TextbookAStar)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::minimum);

static const bench::Comparison grid512("walk-grid A*, 64 searches on 512 x 512", "BM_WalkGridFindPath/512",
                                       "BM_TextbookAStar/512");
static const bench::Comparison grid1024("walk-grid A*, 64 searches on 1,024 x 1,024",
                                        "BM_WalkGridFindPath/1024", "BM_TextbookAStar/1024");
