#include "host/web/PageTone.h"

#include <emscripten.h>

#include "host/web/PageCalls.h"
#include "platform/Clock.h"

namespace veldris::host::web {

namespace {
// Frequencies the old speaker could not sound are played as silence for their duration.
constexpr double kLowestFrequency = 37.0;
constexpr double kHighestFrequency = 20000.0;
// More than this much sound queued ahead: wait for it to drain, as the old speaker held the
// program while its queue of notes was full.
constexpr double kMaxQueuedSeconds = 2.0;
constexpr int kDrainWaitMs = 20;
}  // namespace

void PageTone::playTone(double frequency, double ticks) {
    if (ticks <= 0) {
        // A tone of no length stops whatever is still sounding.
        pageStopTones();
        return;
    }
    const bool audible = frequency >= kLowestFrequency && frequency <= kHighestFrequency;
    double queued = pageQueueTone(audible ? frequency : 0.0, ticks / platform::kTicksPerSecond);
    while (queued > kMaxQueuedSeconds) {
        emscripten_sleep(kDrainWaitMs);
        queued = pageQueueTone(0.0, 0.0);
    }
}

}  // namespace veldris::host::web
