#pragma once
// Part images in test messages as their numbers rather than their bytes.
#include <ostream>

#include "formats/PartImageFormat.h"

namespace veldris::files {

inline void PrintTo(const formats::PartImage& image, std::ostream* out) {
    *out << image.width << " x " << image.height << ":";
    for (const formats::PartRun& run : image.runs)
        *out << " (" << run.start << ", " << run.row << ", " << run.end << ")";
}

}  // namespace veldris::files
