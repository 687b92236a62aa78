// The window module's entry: the window session of host/window/.
#include <type_traits>

#include "host/modules/ModuleEntries.h"

VELDRIS_MODULE_ENTRY veldris::host::WindowSession* veldrisOpenWindow(const veldris::host::WindowChoices* choices,
                                                                     std::string* failure) {
    static_assert(std::is_same_v<decltype(veldrisOpenWindow), veldris::host::OpenWindowEntry>);
    return veldris::host::openWindow(*choices, *failure).release();
}
