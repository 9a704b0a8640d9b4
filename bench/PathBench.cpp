// The walk grid's A* search against a textbook A* with the same rules on
// the same grid and the same 64 start and target pairs. One iteration is the
// 64 searches.
//
// The grids are 512 x 512 and 1,024 x 1,024 cells: open ground with seeded
// blocked clusters and walls with gaps, and mazes of one-cell corridors with
// loops (bench/PathGrids.h), loaded through loadMapBytes. Before timing, both
// searches must find a path for every pair, and every path must be a chain of
// walkable neighbours from start to target. Each row's counter gives the bytes
// a search holds per cell of the grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/PathChain.h"
#include "bench/PathGrids.h"
#include "engine/base/Log.h"
#include "manager/map/WalkGrid.h"

namespace {

constexpr int kSquare = 16;
constexpr int kPairs = 64;
constexpr int kWalkable = 0;

using pathgrids::Cells;

enum Kind { kClusters = 0, kMaze = 1 };

Cells makeCells(int kind, int side) {
    const uint64_t seed = 20260101u + static_cast<unsigned>(side);
    return kind == kMaze ? pathgrids::maze(side, seed) : pathgrids::clusters(side, seed);
}

// The textbook A* with the walk grid's rules: the eight neighbours, no
// corner cut between two blocked cells, the walkable class alone, every step
// 10, ten times the Manhattan distance, and done as soon as the target is
// opened. Its open list is a std::priority_queue with lazy deletion; a
// search number per cell stands for clearing its arrays, as the walk grid's
// list markers do, so that neither pays for a clear the other skips.
class TextbookAStar {
public:
    explicit TextbookAStar(const Cells& cells)
        : m_cells(cells), m_g(cells.value.size()), m_parent(cells.value.size()),
          m_seen(cells.value.size(), 0), m_closed(cells.value.size(), 0) {}

    // The bytes of its arrays and the largest open list it has held.
    std::size_t bytes() const {
        return m_cells.value.size() + (m_g.size() + m_parent.size() + m_seen.size() + m_closed.size()) * 4 +
               m_largestOpen * sizeof(std::pair<int, int>);
    }

    // The path's cells as (column, row) pairs, the start left out; false when none.
    bool find(int sc, int sr, int tc, int tr, std::vector<int>& path) {
        ++m_search;
        path.clear();
        using Entry = std::pair<int, int>; // F, cell
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        const int rows = m_cells.rows;
        const int start = sc * rows + sr;
        const int target = tc * rows + tr;
        see(start, 0, start);
        open.push({heuristic(sc, sr, tc, tr), start});
        while (!open.empty()) {
            const int cell = open.top().second;
            open.pop();
            if (m_closed[cell] == m_search)
                continue;
            m_closed[cell] = m_search;
            const int c = cell / rows, r = cell % rows;
            const int g = m_g[cell] + 10;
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
                    if (m_closed[next] == m_search || (m_seen[next] == m_search && g >= m_g[next]))
                        continue;
                    see(next, g, cell);
                    if (next == target) {
                        for (int at = target; at != start; at = m_parent[at]) {
                            path.push_back(at % rows);
                            path.push_back(at / rows);
                        }
                        std::reverse(path.begin(), path.end());
                        return true;
                    }
                    open.push({g + heuristic(nc, nr, tc, tr), next});
                    m_largestOpen = std::max(m_largestOpen, open.size());
                }
        }
        return false;
    }

private:
    static int heuristic(int c, int r, int tc, int tr) { return 10 * (std::abs(c - tc) + std::abs(r - tr)); }
    void see(int cell, int g, int parent) {
        m_seen[cell] = m_search;
        m_g[cell] = g;
        m_parent[cell] = parent;
    }

    const Cells& m_cells;
    std::vector<int> m_g;
    std::vector<int> m_parent;
    std::vector<unsigned> m_seen;
    std::vector<unsigned> m_closed;
    unsigned m_search = 0;
    std::size_t m_largestOpen = 0;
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

    Setup(int kind, int side) : cells(makeCells(kind, side)) {
        baseline = std::make_unique<TextbookAStar>(cells);
        const std::string text = pathgrids::gridFileText(cells, kSquare);
        if (grid.loadMapBytes(text.data(), text.size(), "walk-grid benchmark") != 1) {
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
        pathgrids::Random random(7u + static_cast<unsigned>(side));
        std::vector<int> path;
        for (int tries = 0; static_cast<int>(pairs.size()) < kPairs && tries < 100000; ++tries) {
            Pair p{random.below(side), random.below(side), 0, 0};
            if (pairs.size() % 2 == 0) {
                p.tc = p.sc + random.between(-24, 24);
                p.tr = p.sr + random.between(-24, 24);
            } else {
                p.tc = random.below(side);
                p.tr = random.below(side);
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

Setup& setupFor(const benchmark::State& state) {
    static std::map<std::pair<int, int>, std::unique_ptr<Setup>> setups;
    const int kind = static_cast<int>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    std::unique_ptr<Setup>& setup = setups[{kind, side}];
    if (!setup) {
        engine::setLogLevel(engine::LogLevel::Silent);
        setup = std::make_unique<Setup>(kind, side);
    }
    return *setup;
}

void BM_WalkGridFindPath(benchmark::State& state) {
    Setup& setup = setupFor(state);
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
    state.counters["bytes_per_cell"] =
        static_cast<double>(setup.grid.searchBytes()) / static_cast<double>(setup.cells.value.size());
}

void BM_TextbookAStar(benchmark::State& state) {
    Setup& setup = setupFor(state);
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
    // Its arrays and the largest open list of the searches so far.
    state.counters["bytes_per_cell"] =
        static_cast<double>(setup.baseline->bytes()) / static_cast<double>(setup.cells.value.size());
}

void gridArguments(benchmark::internal::Benchmark* b) {
    for (int kind : {kClusters, kMaze})
        for (int side : {512, 1024})
            b->Args({kind, side});
    b->ArgNames({"maze", "side"});
    b->Unit(benchmark::kMillisecond);
    b->ComputeStatistics("min", bench::minimum);
}

} // namespace

BENCHMARK(BM_WalkGridFindPath)->Apply(gridArguments);
BENCHMARK(BM_TextbookAStar)->Apply(gridArguments);

static const bench::Comparison grid512("walk-grid A*, 64 searches, random 512 x 512",
                                       "BM_WalkGridFindPath/maze:0/side:512",
                                       "BM_TextbookAStar/maze:0/side:512");
static const bench::Comparison grid1024("walk-grid A*, 64 searches, random 1,024 x 1,024",
                                        "BM_WalkGridFindPath/maze:0/side:1024",
                                        "BM_TextbookAStar/maze:0/side:1024");
static const bench::Comparison maze512("walk-grid A*, 64 searches, maze 512 x 512",
                                       "BM_WalkGridFindPath/maze:1/side:512",
                                       "BM_TextbookAStar/maze:1/side:512");
static const bench::Comparison maze1024("walk-grid A*, 64 searches, maze 1,024 x 1,024",
                                        "BM_WalkGridFindPath/maze:1/side:1024",
                                        "BM_TextbookAStar/maze:1/side:1024");
