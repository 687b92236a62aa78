// The built-in fill tiles, drawn row by row: '#' a lit pixel, '.' a dark one, the leftmost
// character the tile's bit 7. They are checked while compiling, so a mistyped row cannot
// reach a user's pattern file.
#include "core/DefaultTiles.h"

#include <cstdint>
#include <string_view>

namespace veldris::core {

namespace {

using TileArt = std::array<std::string_view, 8>;

// Greys first (light to dark), then lines and hatchings, bricks, dots and weaves.
constexpr std::array<TileArt, formats::kTileCount> kTileArt{{
    // 1: sparse dots, one pixel in 32
    {"#.......", "........", "........", "........", "....#...", "........", "........", "........"},
    // 2: light grey, one pixel in four on every other row
    {"#.#.#.#.", "........", ".#.#.#.#", "........", "#.#.#.#.", "........", ".#.#.#.#", "........"},
    // 3: middle grey, a checkerboard
    {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"},
    // 4: dark grey, the light grey inverted
    {".#.#.#.#", "########", "#.#.#.#.", "########", ".#.#.#.#", "########", "#.#.#.#.", "########"},
    // 5: near black, the sparse dots inverted
    {".#######", "########", "########", "########", "####.###", "########", "########", "########"},
    // 6: horizontal lines
    {"########", "........", "........", "........", "########", "........", "........", "........"},
    // 7: vertical lines
    {"#...#...", "#...#...", "#...#...", "#...#...", "#...#...", "#...#...", "#...#...", "#...#..."},
    // 8: rising diagonal hatching
    {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."},
    // 9: falling diagonal hatching
    {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"},
    // 10: square grid
    {"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."},
    // 11: diagonal cross-hatching
    {"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"},
    // 12: broad diagonal stripes
    {"###.....", ".###....", "..###...", "...###..", "....###.", ".....###", "#.....##", "##.....#"},
    // 13: bricks, each course half a brick along from the last
    {"########", "#.......", "#.......", "#.......", "########", "....#...", "....#...", "....#..."},
    // 14: large checkerboard of four-pixel squares
    {"####....", "####....", "####....", "####....", "....####", "....####", "....####", "....####"},
    // 15: round dots in a staggered row
    {".##.....", "####....", "####....", ".##.....", ".....##.", "....####", "....####", ".....##."},
    // 16: rings
    {"..###...", ".#...#..", "#.....#.", "#.....#.", "#.....#.", ".#...#..", "..###...", "........"},
    // 17: diamonds
    {"...#....", "..#.#...", ".#...#..", "#.....#.", ".#...#..", "..#.#...", "...#....", "........"},
    // 18: zigzag
    {"#.......", ".#.....#", "..#...#.", "...#.#..", "....#...", "........", "........", "........"},
    // 19: basket weave, strands running across and up in turn
    {"####.#.#", ".....#.#", "####.#.#", ".....#.#", ".#.#####", ".#.#....", ".#.#####", ".#.#...."},
    // 20: twill weave, a diagonal rib two pixels wide
    {"##..##..", ".##..##.", "..##..##", "#..##..#", "##..##..", ".##..##.", "..##..##", "#..##..#"},
}};

constexpr bool validArt(const TileArt& art) {
    for (std::string_view row : art) {
        if (row.size() != 8) return false;
        for (char c : row)
            if (c != '#' && c != '.') return false;
    }
    return true;
}

constexpr bool allValid() {
    for (const TileArt& art : kTileArt)
        if (!validArt(art)) return false;
    return true;
}
static_assert(allValid(), "every tile row is eight pixels of '#' and '.'");

std::string tileBytes(const TileArt& art) {
    std::string tile;
    for (std::string_view row : art) {
        std::uint8_t byte = 0;
        for (char c : row) byte = static_cast<std::uint8_t>((byte << 1) | (c == '#' ? 1u : 0u));
        tile.push_back(static_cast<char>(byte));
    }
    return tile;
}

}  // namespace

const formats::PatternTable& defaultPatternTable() {
    static const formats::PatternTable table = [] {
        formats::PatternTable t;
        t[0] = kDefaultSettingsRecord;
        for (std::size_t n = 0; n < kTileArt.size(); ++n) t[n + 1] = tileBytes(kTileArt[n]);
        return t;
    }();
    return table;
}

}  // namespace veldris::core
