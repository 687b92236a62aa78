// Build-time generator of the program's icon: one 16 x 16 pixel drawing in the two colours of
// the screen (a pen drawing a bar chart), written as PNG files of any size by whole-number
// scaling and as an SVG of the same squares, so every size shows the same picture.
//
//   veldris_icongen <output.png> <size>      size a multiple of 16 (48, 256)
//   veldris_icongen <output.svg> svg
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// '#' is the screen's white, '+' the pen's blue, '.' the screen's black, ' ' transparent.
constexpr const char* kDrawing[16] = {
    " .............. ", "................", "............++..", "...........+++..",
    "..........+++...", "....##...+++....", "....##..+++.....", "....##.+++......",
    "....##.++.##....", ".##.##..#.##....", ".##.##....##.##.", ".##.##....##.##.",
    ".##.##....##.##.", "..............#.", ".##############.", " .............. ",
};

struct Colour {
    unsigned char r, g, b, a;
};

Colour colourOf(char c) {
    switch (c) {
        case '#': return {0xF0, 0xF0, 0xF0, 0xFF};
        case '+': return {0x3C, 0x78, 0xDC, 0xFF};
        case '.': return {0x10, 0x10, 0x18, 0xFF};
        default: return {0, 0, 0, 0};
    }
}

int writePng(const char* path, int size) {
    const int scale = size / 16;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Colour c = colourOf(kDrawing[y / scale][x / scale]);
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "icongen: cannot write %s: %s\n", path, image.message);
        return 1;
    }
    return 0;
}

int writeSvg(const char* path) {
    std::ofstream out(path);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\" "
           "shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Colour c = colourOf(kDrawing[y][x]);
            if (c.a == 0) continue;
            char fill[8];
            std::snprintf(fill, sizeof fill, "#%02x%02x%02x", c.r, c.g, c.b);
            out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"1\" height=\"1\" fill=\"" << fill << "\"/>\n";
        }
    out << "</svg>\n";
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: veldris_icongen OUTPUT.png SIZE | OUTPUT.svg svg\n");
        return 2;
    }
    if (std::string(argv[2]) == "svg") return writeSvg(argv[1]);
    const int size = std::atoi(argv[2]);
    if (size < 16 || size % 16 != 0) {
        std::fprintf(stderr, "icongen: the size must be a multiple of 16\n");
        return 2;
    }
    return writePng(argv[1], size);
}
