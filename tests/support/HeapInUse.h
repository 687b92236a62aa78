#pragma once
// The bytes the process holds on its heap now: what the allocator has handed out and not been
// given back. Under AddressSanitizer its own count (freed blocks in its quarantine are not
// held), elsewhere the C library's. For tests of what a structure really keeps in memory.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VELDRIS_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDRIS_HEAP_FROM_SANITIZER 1
#endif
#endif

#if defined(VELDRIS_HEAP_FROM_SANITIZER)
// The sanitizer's runtime answers this; not every compiler installs the header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace veldris::testing {

inline std::size_t heapBytesInUse() {
#if defined(VELDRIS_HEAP_FROM_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace veldris::testing
