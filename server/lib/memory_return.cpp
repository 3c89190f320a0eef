// glibc raises its threshold for page-backed allocations after each large free, so later bodies would
// come from heaps that keep their peak; a fixed threshold stops that.
#include "server/lib/memory_return.h"

#include <malloc.h>

namespace server {

// Each allocator arena keeps the free memory at its top below the trim threshold, and a burst of
// workers would make dozens of arenas; a few arenas give it back once requests stop (ReturnFreedMemory).
// An upload's body, its deciphered text and SQLite's copy of the save (hundreds of KB each) reuse the
// heaps' pages: pages mapped afresh and unmapped again for each cost more than the save's whole store.
void KeepLargeBuffersReturnable() {
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
  mallopt(M_ARENA_MAX, 4);
}

void ReturnFreedMemory() {
  malloc_trim(0);
}

}  // namespace server
