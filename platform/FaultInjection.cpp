// The failing-save seam of the tests (FaultInjection.h); empty in builds without it.
#include "platform/FaultInjection.h"

#if VELDRIS_FAULT_INJECTION
#include <array>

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

}  // namespace

void failSaveStep(SaveStep step, int count) {
    fault() = Fault{};
    fault().failStep = static_cast<int>(step);
    fault().failAt = count;
}

void clearSaveFault() { fault() = Fault{}; }

int saveStepsReached(SaveStep step) { return fault().reached[static_cast<std::size_t>(step)]; }

bool saveStepFails(SaveStep step) {
    Fault& f = fault();
    const int reached = ++f.reached[static_cast<std::size_t>(step)];
    return f.failStep == static_cast<int>(step) && reached == f.failAt;
}

}  // namespace veldris::platform
#endif
