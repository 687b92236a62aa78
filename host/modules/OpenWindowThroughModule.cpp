// The program's way to the window: through the window module.
#include "host/WindowSession.h"
#include "host/modules/HostModule.h"
#include "host/modules/ModuleEntries.h"

namespace veldris::host {

std::unique_ptr<WindowSession> openWindow(const WindowChoices& choices, std::string& failure) {
    const auto open = moduleFunction<OpenWindowEntry*>(kWindowModule, kOpenWindowEntry, failure);
    if (!open) return nullptr;
    return std::unique_ptr<WindowSession>(open(&choices, &failure));
}

}  // namespace veldris::host
