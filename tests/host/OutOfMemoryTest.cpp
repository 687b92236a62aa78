// Memory running out in the real program, as the user meets it: a picture too large for the
// memory left is dropped on a drawing; the drawing is rescued and the program ends with status 1.
// The program runs under a limit of its address space (ulimit -v) in a shell of its own. It is
// the build without sanitizers: AddressSanitizer, which the other tests' program is built with,
// reserves terabytes of addresses for itself and ends the program on a failed allocation
// instead of letting it throw.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>

#include <vector>

#include "tests/support/ProgramFixture.h"
#include "tests/support/RunBinary.h"

#ifdef VELDRIS_RELEASE_BINARY

namespace veldris::host {
namespace {

// The program draws and saves in some 30 MB of address space; decoding the picture below
// takes 130 MB at once (its samples at 16 bits with alpha) and 33 MB more for its greys.
constexpr int kLimitKilobytes = 120 * 1024;
constexpr int kPictureSide = 5700;  // 32.5 million pixels: under the decoder's limit of 33.5

using Outcome = testing::BinaryOutcome;

// The release program under the address-space limit.
Outcome runLimited(const std::string& arguments) {
    return testing::runShellCommand("ulimit -v " + std::to_string(kLimitKilobytes) + "; '" VELDRIS_RELEASE_BINARY "' " +
                                    arguments);
}

// A black square of 16-bit greys, written a row at a time: small on the disk, large in memory.
void writeHugePng(const std::string& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, kPictureSide, kPictureSide, 16, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(kPictureSide) * 2, 0);
    for (int y = 0; y < kPictureSide; ++y) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

using OutOfMemoryTest = testing::ProgramTest;

TEST_F(OutOfMemoryTest, APictureTooLargeForTheMemoryLeftEndsTheProgramWithTheDrawingRescued) {
    const auto drawn = drawnPicture("d66662222");
    const Outcome small = runLimited("--no-title --headless --keys-text 'd66662222'");
    ASSERT_EQ(small.status, 0) << "the program runs in the limit: " << small.output;
    ASSERT_FALSE(fileExists("RESCUE1.PIK"));

    writeHugePng((folder() / "huge.png").string());
    const Outcome ended = runLimited("--no-title --headless --keys-text 'd66662222{drop huge.png}y'");
    EXPECT_EQ(ended.status, 1) << ended.output;
    EXPECT_NE(ended.output.find("VELDRIS ran out of memory (error 7). The pages were saved as"), std::string::npos)
        << ended.output;
    ASSERT_TRUE(fileExists("RESCUE1.PIK")) << ended.output;
    EXPECT_EQ(readFile("RESCUE1.PIK"), drawn);
}

}  // namespace
}  // namespace veldris::host

#endif
