// Signal handlers that only record which signal came; the waits act on it.
#include "platform/Signals.h"

#include <csignal>
#include <initializer_list>

namespace veldris::platform {

namespace {
volatile std::sig_atomic_t pendingSignal = 0;

extern "C" void recordSignal(int number) { pendingSignal = number; }
}  // namespace

void installProgramSignals() {
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(number, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

void checkTermination() {
    if (pendingSignal != 0) throw Terminated{pendingSignal};
}

}  // namespace veldris::platform
