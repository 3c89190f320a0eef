// glibc raises its threshold for page-backed allocations after each large free, so later bodies would
// come from heaps that keep their peak; a fixed threshold stops that.
#include "server/lib/memory_return.h"

#include <malloc.h>

namespace server {

// Each allocator arena keeps the free memory at its top below the trim threshold, and a burst of
// workers would make dozens of arenas; a few arenas with a low threshold give nearly all of it back.
void KeepLargeBuffersReturnable() {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 4);
}

void ReturnFreedMemory() {
  malloc_trim(0);
}

}  // namespace server
