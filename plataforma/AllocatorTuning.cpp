#include "AllocatorTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plataforma {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks of up to 32 MB (the allocator's own ceiling for this setting) come from the heap,
    // and up to 64 MB of free heap stays with the process instead of going back to the kernel.
    constexpr int MmapThreshold = 32 << 20;
    constexpr int TrimThreshold = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
#endif
}

} // namespace plataforma
