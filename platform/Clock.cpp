/*
 * Reads the host's local time as seconds of the day and keeps both clocks and the differences
 * between readings within one day.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace veldris::platform {

namespace {
constexpr double kSecondsPerDay = 86400.0;

double wrappedIntoDay(double seconds) {
    seconds = std::fmod(seconds, kSecondsPerDay);
    // fmod keeps the sign, so -10 becomes 86390.
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}
}  // namespace

double RealClock::secondsSinceMidnight() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // to_time_t may round; the fraction is taken from the same rounded second.
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    // A time rounded up gives a negative fraction, which can take the sum below 0 at midnight.
    return wrappedIntoDay(seconds);
}

void VirtualClock::advance(double seconds) { seconds_ = wrappedIntoDay(seconds_ + seconds); }

// From 86390 to 5 gives 15; whole days between the readings are lost.
double secondsBetween(double from, double to) {
    const double difference = to - from;
    return difference < 0 ? difference + kSecondsPerDay : difference;
}

}  // namespace veldris::platform
