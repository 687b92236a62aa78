#pragma once
// Part images in test messages as their numbers rather than their bytes.
#include <ostream>

#include "files/PartImageFormat.h"

namespace veldris::files {

inline void PrintTo(const PartImage& image, std::ostream* out) {
    *out << image.width << " x " << image.height << ":";
    for (const PartRun& run : image.runs) *out << " (" << run.start << ", " << run.row << ", " << run.end << ")";
}

}  // namespace veldris::files
