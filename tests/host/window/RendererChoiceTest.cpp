// Which OpenGL renderer names are software rasterisers the window avoids.
#include "host/window/RendererChoice.h"

#include <gtest/gtest.h>

namespace veldris::host {
namespace {

// The telling word may stand anywhere in the name, as swrast does after "Mesa DRI". LLVM or Mesa
// alone must not decide, since the Radeon and Intel names carry them too, and an empty name does
// not count as software.
TEST(RendererChoice, KnowsMesasSoftwareRasterisersFromGraphicsCards) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
}  // namespace veldris::host
