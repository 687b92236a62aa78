// The failing-save seam of the tests (FaultInjection.h); empty in builds without it.
#include "platform/FaultInjection.h"

#if VELDRIS_FAULT_INJECTION
#include <array>
#include <mutex>

namespace veldris::platform {

namespace {

struct Fault {
    std::array<int, 3> reached{};
    int failStep = -1;
    int failAt = 0;
};

Fault& fault() {
    static Fault current;
    return current;
}

// The convert verb saves on several threads at once.
std::mutex& faultLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

void failSaveStep(SaveStep step, int count) {
    std::lock_guard<std::mutex> lock(faultLock());
    fault() = Fault{};
    fault().failStep = static_cast<int>(step);
    fault().failAt = count;
}

void clearSaveFault() {
    std::lock_guard<std::mutex> lock(faultLock());
    fault() = Fault{};
}

int saveStepsReached(SaveStep step) {
    std::lock_guard<std::mutex> lock(faultLock());
    return fault().reached[static_cast<std::size_t>(step)];
}

bool saveStepFails(SaveStep step) {
    std::lock_guard<std::mutex> lock(faultLock());
    Fault& f = fault();
    const int reached = ++f.reached[static_cast<std::size_t>(step)];
    return f.failStep == static_cast<int>(step) && reached == f.failAt;
}

}  // namespace veldris::platform
#endif
