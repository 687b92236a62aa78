#pragma once
// Seconds since local midnight, the only time the program knows.
#include <cstdint>

namespace veldris::platform {

constexpr double kTicksPerSecond = 18.2;

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
};

// The host's local time.
class RealClock : public Clock {
public:
    double secondsSinceMidnight() const override;
};

// Time that moves only when told to: the headless runner lets every wait end at once while
// the clock moves on as if the time had passed. Wraps at midnight like the real one.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double start = 0.0) : seconds_(start) {}
    double secondsSinceMidnight() const override { return seconds_; }
    void advance(double seconds);

private:
    double seconds_;
};

// Seconds from `from` to `to` on a clock that falls back to 0 at midnight.
double secondsBetween(double from, double to);

}  // namespace veldris::platform
