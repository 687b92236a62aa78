// Build-time generator of the 8 x 8 code-page 437 font (platform/Font8x8.h).
//
//   veldris_fontgen <font.psf> <output.cpp>
//
// Reads a PSF1 console font with a Unicode table (Debian's console-setup-linux
// Uni2-VGA8.psf.gz, decompressed by the build), looks up the glyph of every code-page 437
// character through its Unicode code point and writes a C++ source file holding the 256
// glyphs. Characters the font lacks, and characters for which the font's table points at a
// substitute glyph shared with another character, are drawn here as byte rows. The generator
// fails (and so fails the build) when a character has no glyph or two characters would show
// the same glyph, because the screen reads text back from graphics cells by its glyph.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>

#include <vector>
#include "platform/CodePage437.h"

namespace {

using Glyph = std::array<std::uint8_t, 8>;

struct HandGlyph {
    int code;
    Glyph rows;
};

// Glyphs drawn here. The first seven are missing from Uni2-VGA8. For the others its Unicode
// table names a substitute glyph that another character shows too, or an unrelated shape:
// the double and mixed box-drawing lines point at the single-line glyphs, the triangles at
// the arrows, and several Greek letters at box pieces or other symbols.
const std::vector<HandGlyph> kHandDrawn = {
    // missing from the font
    {0x10, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},  // ►
    {0x11, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},  // ◄
    {0x9E, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},  // ₧
    {0xA9, {0x00, 0x00, 0x00, 0xFC, 0xC0, 0xC0, 0x00, 0x00}},  // ⌐
    {0xEC, {0x00, 0x00, 0x7E, 0xDB, 0xDB, 0x7E, 0x00, 0x00}},  // ∞
    {0xEF, {0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // ∩
    {0xF0, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // ≡
    // triangles (the font's table gives the arrows' glyphs)
    {0x1E, {0x00, 0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x00, 0x00}},  // ▲
    {0x1F, {0x00, 0xFF, 0xFF, 0x7E, 0x3C, 0x18, 0x00, 0x00}},  // ▼
    // double and mixed box drawing: single strokes in columns 3-4 / row 4,
    // double strokes in columns 2-3 and 5-6 / rows 2 and 4
    {0xB5, {0x18, 0x18, 0xF8, 0x18, 0xF8, 0x18, 0x18, 0x18}},  // ╡
    {0xB6, {0x36, 0x36, 0x36, 0x36, 0xF6, 0x36, 0x36, 0x36}},  // ╢
    {0xB7, {0x00, 0x00, 0x00, 0x00, 0xFE, 0x36, 0x36, 0x36}},  // ╖
    {0xB8, {0x00, 0x00, 0xF8, 0x18, 0xF8, 0x18, 0x18, 0x18}},  // ╕
    {0xB9, {0x36, 0x36, 0xF6, 0x06, 0xF6, 0x36, 0x36, 0x36}},  // ╣
    {0xBA, {0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}},  // ║
    {0xBB, {0x00, 0x00, 0xFE, 0x06, 0xF6, 0x36, 0x36, 0x36}},  // ╗
    {0xBC, {0x36, 0x36, 0xF6, 0x06, 0xFE, 0x00, 0x00, 0x00}},  // ╝
    {0xBD, {0x36, 0x36, 0x36, 0x36, 0xFE, 0x00, 0x00, 0x00}},  // ╜
    {0xBE, {0x18, 0x18, 0xF8, 0x18, 0xF8, 0x00, 0x00, 0x00}},  // ╛
    {0xC6, {0x18, 0x18, 0x1F, 0x18, 0x1F, 0x18, 0x18, 0x18}},  // ╞
    {0xC7, {0x36, 0x36, 0x36, 0x36, 0x37, 0x36, 0x36, 0x36}},  // ╟
    {0xC8, {0x36, 0x36, 0x37, 0x30, 0x3F, 0x00, 0x00, 0x00}},  // ╚
    {0xC9, {0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36}},  // ╔
    {0xCA, {0x36, 0x36, 0xF7, 0x00, 0xFF, 0x00, 0x00, 0x00}},  // ╩
    {0xCB, {0x00, 0x00, 0xFF, 0x00, 0xF7, 0x36, 0x36, 0x36}},  // ╦
    {0xCC, {0x36, 0x36, 0x37, 0x30, 0x37, 0x36, 0x36, 0x36}},  // ╠
    {0xCD, {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}},  // ═
    {0xCE, {0x36, 0x36, 0xF7, 0x00, 0xF7, 0x36, 0x36, 0x36}},  // ╬
    {0xCF, {0x18, 0x18, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}},  // ╧
    {0xD0, {0x36, 0x36, 0x36, 0x36, 0xFF, 0x00, 0x00, 0x00}},  // ╨
    {0xD1, {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x18, 0x18, 0x18}},  // ╤
    {0xD2, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x36, 0x36, 0x36}},  // ╥
    {0xD3, {0x36, 0x36, 0x36, 0x36, 0x3F, 0x00, 0x00, 0x00}},  // ╙
    {0xD4, {0x18, 0x18, 0x1F, 0x18, 0x1F, 0x00, 0x00, 0x00}},  // ╘
    {0xD5, {0x00, 0x00, 0x1F, 0x18, 0x1F, 0x18, 0x18, 0x18}},  // ╒
    {0xD6, {0x00, 0x00, 0x00, 0x00, 0x3F, 0x36, 0x36, 0x36}},  // ╓
    {0xD7, {0x36, 0x36, 0x36, 0x36, 0xFF, 0x36, 0x36, 0x36}},  // ╫
    {0xD8, {0x18, 0x18, 0xFF, 0x18, 0xFF, 0x18, 0x18, 0x18}},  // ╪
    // Greek letters whose table entries point at other shapes
    {0xE0, {0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00}},  // α
    {0xE2, {0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},  // Γ
    {0xE3, {0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},  // π
    {0xE4, {0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}},  // Σ
    {0xE5, {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}},  // σ
    {0xE7, {0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00}},  // τ
    {0xE8, {0x7E, 0x18, 0x3C, 0x66, 0x66, 0x3C, 0x18, 0x7E}},  // Φ
    {0xE9, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},  // Θ
    {0xEA, {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},  // Ω
    {0xEB, {0x1E, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},  // δ
    {0xED, {0x06, 0x0C, 0x7E, 0xDB, 0xDB, 0x7E, 0x60, 0xC0}},  // φ
    {0xEE, {0x38, 0x60, 0xC0, 0xF8, 0xC0, 0x60, 0x38, 0x00}},  // ε
};

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "veldris_fontgen: %s\n", message.c_str());
    std::exit(1);
}

struct PsfFont {
    std::vector<Glyph> glyphs;
    std::unordered_map<char32_t, int> glyphOf;  // code point -> first glyph listing it
};

PsfFont readPsf1(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot open " + path);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) fail(path + " is not a PSF1 font");
    const int mode = data[2];
    const int charSize = data[3];
    if (charSize != 8) fail(path + ": glyphs are not 8 rows high");
    if ((mode & 0x02) == 0 && (mode & 0x04) == 0) fail(path + " has no Unicode table");
    const int count = (mode & 0x01) ? 512 : 256;
    const std::size_t tableStart = 4 + static_cast<std::size_t>(count) * 8;
    if (data.size() < tableStart) fail(path + " is truncated");

    PsfFont font;
    font.glyphs.resize(static_cast<std::size_t>(count));
    for (int g = 0; g < count; ++g)
        for (int r = 0; r < 8; ++r)
            font.glyphs[static_cast<std::size_t>(g)][static_cast<std::size_t>(r)] =
                data[4 + static_cast<std::size_t>(g) * 8 + static_cast<std::size_t>(r)];

    std::size_t pos = tableStart;
    for (int g = 0; g < count; ++g) {
        bool inSequence = false;
        for (;;) {
            if (pos + 2 > data.size()) fail(path + ": Unicode table is truncated");
            const char32_t u = static_cast<char32_t>(data[pos] | (data[pos + 1] << 8));
            pos += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) {
                inSequence = true;
                continue;
            }
            if (!inSequence) font.glyphOf.emplace(u, g);
        }
    }
    return font;
}

std::string hex2(unsigned v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", v & 0xFFu);
    return buffer;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: veldris_fontgen <font.psf> <output.cpp>");
    const PsfFont font = readPsf1(argv[1]);

    std::array<Glyph, 256> glyphs{};
    std::array<bool, 256> drawn{};
    for (const HandGlyph& hand : kHandDrawn) {
        glyphs[static_cast<std::size_t>(hand.code)] = hand.rows;
        drawn[static_cast<std::size_t>(hand.code)] = true;
    }
    for (int code = 1; code < 256; ++code) {
        if (drawn[static_cast<std::size_t>(code)]) continue;
        const char32_t u = veldris::platform::unicodeOf(static_cast<unsigned char>(code));
        const auto found = font.glyphOf.find(u);
        if (found == font.glyphOf.end()) {
            char message[80];
            std::snprintf(message, sizeof message, "no glyph for code %d (U+%04X)", code, static_cast<unsigned>(u));
            fail(message);
        }
        glyphs[static_cast<std::size_t>(code)] = font.glyphs[static_cast<std::size_t>(found->second)];
    }
    glyphs[0] = Glyph{};  // code 0 shows as a blank

    // Every glyph but the blanks (0, 32, 255) must be its character's own.
    std::map<Glyph, int> owner;
    for (int code = 0; code < 256; ++code) {
        const Glyph& g = glyphs[static_cast<std::size_t>(code)];
        const bool blank = g == Glyph{};
        const bool mayBeBlank = code == 0 || code == 32 || code == 255;
        if (blank != mayBeBlank)
            fail("code " + std::to_string(code) + (blank ? " has a blank glyph" : " must be blank"));
        if (blank) continue;
        const auto [it, inserted] = owner.emplace(g, code);
        if (!inserted) fail("codes " + std::to_string(it->second) + " and " + std::to_string(code) + " share a glyph");
    }

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out) fail(std::string("cannot write ") + argv[2]);
    std::string source = argv[1];
    source = source.substr(source.find_last_of('/') + 1);
    out << "// Generated by tools/fontgen/FontGen.cpp from " << source << ". Do not edit.\n"
        << "#include \"platform/Font8x8.h\"\n\n"
        << "namespace veldris::platform {\n\n"
        << "const std::array<Glyph, 256>& font8x8() {\n"
        << "    static constexpr std::array<Glyph, 256> kGlyphs = {{\n";
    for (int code = 0; code < 256; ++code) {
        out << "        {{";
        for (int r = 0; r < 8; ++r)
            out << (r ? ", " : "") << hex2(glyphs[static_cast<std::size_t>(code)][static_cast<std::size_t>(r)]);
        out << "}},  // " << code << "\n";
    }
    out << "    }};\n"
        << "    return kGlyphs;\n"
        << "}\n\n"
        << "}  // namespace veldris::platform\n";
    if (!out) fail(std::string("cannot write ") + argv[2]);
    return 0;
}
