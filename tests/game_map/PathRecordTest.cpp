// The paths the search finds on fixed grids and pairs, kept as recorded: a
// change to the search's heap or loop that reorders ties would change which
// of several equally short paths a walker takes, and these records notice.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "bench/PathGrids.h"
#include "game_map/MapFixture.h"

namespace {

constexpr int kSquare = 10;
constexpr int kId = 1;

// FNV-1a over the path's cells.
uint64_t digest(const std::vector<int>& cells) {
    uint64_t hash = 1469598103934665603ull;
    for (int value : cells)
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= static_cast<uint64_t>((static_cast<uint32_t>(value) >> shift) & 0xFF);
            hash *= 1099511628211ull;
        }
    return hash;
}

struct Recorded {
    int result;
    int length;
    uint64_t digest;
};

// Pairs of walkable cells drawn from the grid's own generator, as
// (start column, start row, target column, target row).
std::vector<std::vector<int>> pairsOn(const pathgrids::Cells& cells, uint64_t seed, int count) {
    pathgrids::Random random(seed);
    std::vector<std::vector<int>> pairs;
    while (static_cast<int>(pairs.size()) < count) {
        const int sc = random.below(cells.columns), sr = random.below(cells.rows);
        const int tc = random.below(cells.columns), tr = random.below(cells.rows);
        if (cells.at(sc, sr) == 0 && cells.at(tc, tr) == 0 && (sc != tc || sr != tr))
            pairs.push_back({sc, sr, tc, tr});
    }
    return pairs;
}

struct Case {
    const char* what;
    pathgrids::Cells cells;
    uint64_t pairSeed;
    std::vector<Recorded> recorded;
};

int centre(int cell) {
    return cell * kSquare + kSquare / 2;
}

} // namespace

TEST_F(MapTest, FixedGridsAndPairsGiveTheRecordedPaths) {
    // Recorded from the search as it stood before its heap moved entries into a
    // hole instead of swapping them.
    const Case cases[] = {
        {"clusters 96 x 96",
         pathgrids::clusters(96, 5),
         11,
         {{1, 75, 0xe34afc74dfc58741ull},  {1, 23, 0x1a9991eac2b567acull}, {1, 68, 0x48c5da4e0bc26621ull},
          {1, 58, 0x0b2b83d2b191fba5ull},  {1, 55, 0xf53841ee0f5a1e73ull}, {1, 63, 0x189f0aab9e5bc955ull},
          {1, 102, 0xf598b22a3fe48dcdull}, {1, 46, 0x2d25e1972ce28b6eull}, {1, 88, 0xcd9c30c2b1969972ull},
          {1, 75, 0x85f229c1d580ef00ull},  {1, 50, 0xa9fe13a08d9c1bcaull}, {1, 16, 0x26cec3b5c5aab444ull},
          {1, 74, 0x16aa801f5d0b42eaull},  {1, 88, 0x536208eb4f9014ffull}, {1, 58, 0xbd9aaa15f99bb9faull},
          {1, 67, 0x8263e1b2120f6343ull},  {1, 51, 0xb94ad88710155649ull}, {1, 50, 0x00036622e1eb5737ull},
          {1, 90, 0x6e5c2fc447261dddull},  {1, 9, 0xd41989b5cdf93d8dull},  {1, 6, 0x2af471c1cf5a94c7ull},
          {1, 57, 0xf32bf152ae9bb56cull},  {1, 44, 0x35acabd22fa2b9d6ull}, {1, 54, 0xd13d70ad0ca3cba0ull}}},
        {"maze 97 x 97 with loops",
         pathgrids::maze(97, 6),
         12,
         {{1, 172, 0x19013885f41686fbull}, {1, 76, 0xbafe40552fd93bcfull},  {1, 44, 0xee9b0e37b43cbe9bull},
          {1, 30, 0xc0608c224b04c54eull},  {1, 56, 0xce4ba7edd6ce4815ull},  {1, 122, 0xeb5fcec5c2252650ull},
          {1, 102, 0x4de162da1c01414cull}, {1, 54, 0x79fa32fb7c8ff5a6ull},  {1, 151, 0xb2c67c3e160e6951ull},
          {1, 260, 0x1ff6c8806c1c9433ull}, {1, 225, 0xaebd854b6cc1345bull}, {1, 138, 0xe60b0ccc83744b94ull},
          {1, 63, 0x2dcab4cc7696a7bdull},  {1, 147, 0x0fcecbb2b85a3ad3ull}, {1, 92, 0x98217be5b9a2572bull},
          {1, 102, 0xfeecf919d53d6cccull}, {1, 24, 0xeabd6cad9ac5b383ull},  {1, 33, 0xc5dc5d9e1cd392cdull},
          {1, 184, 0xa01775294f0325f3ull}, {1, 338, 0x6d4fa3b0f18e02deull}, {1, 89, 0xb6836557d0aa3e84ull},
          {1, 62, 0xf79596bea690f5a2ull},  {1, 100, 0xf61f777f5a6ae51full}, {1, 183, 0xc455f9c99bee15c7ull}}},
        {"maze 64 x 64 without loops",
         pathgrids::maze(64, 7, 1 << 30),
         13,
         {{1, 84, 0xc9da83ec624f9521ull},  {1, 218, 0x868650852af631c2ull}, {1, 378, 0xd31f3bf891ad219eull},
          {1, 663, 0xb2f1e0a9f92a3f9eull}, {1, 230, 0x7d73f55f73add64eull}, {1, 552, 0x7b49ae61a4e96327ull},
          {1, 12, 0xf2196c8a2b56149full},  {1, 580, 0x3c856d5b18e54f2dull}, {1, 395, 0x57187c61ab127609ull},
          {1, 193, 0x88e82fa63c7a4502ull}, {1, 403, 0x1bb43592aa4f5d09ull}, {1, 483, 0x01043b8e9d78913aull},
          {1, 182, 0x6c220967de450442ull}, {1, 93, 0x1f9a135e5df7db6aull},  {1, 295, 0x11a118c5517ed8e9ull},
          {1, 404, 0xebb30c635398062full}, {1, 206, 0x08b9b1c399758016ull}, {1, 610, 0xa6773c5e167dccc2ull},
          {1, 203, 0x667a5360e5dc75ffull}, {1, 339, 0xc7794fff69a46288ull}, {1, 316, 0x19fee43e37b847fbull},
          {1, 343, 0xfbc394f885fbcfcdull}, {1, 311, 0x936bfdd200e0481bull}, {1, 467, 0x62082eaf60e047d7ull}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = pathgrids::gridFileText(c.cells, kSquare);
        ASSERT_EQ(grid.loadMapBytes(text.data(), text.size(), c.what), 1);
        grid.initializePathfinder();
        const auto pairs = pairsOn(c.cells, c.pairSeed, static_cast<int>(c.recorded.size()));
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& p = pairs[i];
            const int result = grid.findPath(kId, centre(p[0]), centre(p[1]), centre(p[2]), centre(p[3]));
            ASSERT_EQ(result, c.recorded[i].result);
            if (result != WalkGrid::found)
                continue;
            EXPECT_EQ(grid.getPathLength(kId), c.recorded[i].length);
            EXPECT_EQ(digest(grid.getPathBank(kId)), c.recorded[i].digest);
        }
    }
}

TEST_F(MapTest, TheOpenListGrowsWithTheSearchNotWithTheMap) {
    // The benchmark's 1,024 x 1,024 maze, its paths recorded while the open
    // list was still sized for every cell of the grid.
    const pathgrids::Cells maze = pathgrids::maze(1024, 20260101u + 1024);
    const Recorded recorded[] = {
        {1, 965, 0xda5ad943c6d2d71bull},  {1, 457, 0x61163c5206408024ull},  {1, 954, 0xee2cc84176d973fbull},
        {1, 1553, 0x2ce77962992a6605ull}, {1, 1266, 0xd65332d32d82d9b2ull}, {1, 791, 0xbcdfa19de1ad133bull},
        {1, 645, 0x9009192a9a5b4f74ull},  {1, 921, 0x3efbd13a4a38a224ull},
    };
    const std::size_t cells = maze.value.size();
    {
        const std::string text = pathgrids::gridFileText(maze, kSquare);
        ASSERT_EQ(grid.loadMapBytes(text.data(), text.size(), "maze 1,024 x 1,024"), 1);
    }
    grid.initializePathfinder();
    const std::size_t loaded = grid.searchBytes();
    EXPECT_EQ(grid.openListCapacity(), WalkGrid::initialOpenList);
    const auto pairs = pairsOn(maze, 14, static_cast<int>(std::size(recorded)));
    const auto searchAll = [&] {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& p = pairs[i];
            ASSERT_EQ(grid.findPath(kId, centre(p[0]), centre(p[1]), centre(p[2]), centre(p[3])),
                      recorded[i].result);
            EXPECT_EQ(grid.getPathLength(kId), recorded[i].length);
            EXPECT_EQ(digest(grid.getPathBank(kId)), recorded[i].digest);
        }
    };
    searchAll();
    // The longest searches outgrew the first block; the grid still holds less
    // than 15 bytes a cell.
    const std::size_t grown = grid.searchBytes();
    EXPECT_GT(grid.openListCapacity(), WalkGrid::initialOpenList);
    EXPECT_GT(grown, loaded);
    EXPECT_LE(grown, 15 * cells);
    // The same searches again find room enough: nothing grows.
    searchAll();
    EXPECT_EQ(grid.searchBytes(), grown);

    // A small grid loaded after the large one holds state of its own size,
    // and its searches grow none of it.
    const pathgrids::Cells small = pathgrids::clusters(96, 5);
    const std::string text = pathgrids::gridFileText(small, kSquare);
    ASSERT_EQ(grid.loadMapBytes(text.data(), text.size(), "clusters 96 x 96"), 1);
    grid.initializePathfinder();
    const std::size_t smallBytes = grid.searchBytes();
    EXPECT_LT(smallBytes, 15 * small.value.size());
    for (const auto& p : pairsOn(small, 11, 24)) {
        grid.findPath(kId, centre(p[0]), centre(p[1]), centre(p[2]), centre(p[3]));
        EXPECT_EQ(grid.searchBytes(), smallBytes);
    }
}
