// Frame names and the delay text of a slide list.
#include "slides/SlideList.h"

#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "platform/NumericValue.h"
#include "platform/TextForms.h"

namespace veldris::slides {

int countSlides(const formats::SlideList& list) {
    for (int i = formats::kMaxSlides; i >= 1; --i) {
        const std::string& name = list.names[static_cast<std::size_t>(i - 1)];
        if (!name.empty() && name.front() != ' ') return i;
    }
    return 0;
}

std::optional<std::string> slideFileName(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string();
    std::string trimmed(name.substr(first, name.find_last_not_of(' ') - first + 1));
    if (trimmed.find('.') == std::string::npos) trimmed += ".PIK";
    try {
        return platform::normalizeFileName(trimmed);
    } catch (const platform::DeviceError&) {
        return std::nullopt;
    }
}

SlideTiming slideTiming(std::string_view delay) {
    // A delay from a file is taken as stored, so its letters count in either case.
    const std::string letters = platform::capitals(delay);
    SlideTiming timing;
    timing.helpLine = letters.find('D') != std::string::npos;
    timing.byKeys = timing.helpLine || letters.find('K') != std::string::npos;
    timing.pauseSeconds = platform::numericValue(delay);
    return timing;
}

}  // namespace veldris::slides
