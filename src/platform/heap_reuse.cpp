#include "platform/heap_reuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    // Either setting also ends the library's own moving of both limits, which would otherwise
    // change them again as blocks come and go.
    return mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapKeptForReuse)) == 1 &&
           mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapLargeBlockFromSystem)) == 1;
#else
    return false;
#endif
}
