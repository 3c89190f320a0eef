// glibc raises its threshold for page-backed allocations after each large free, so later bodies would
// come from heaps that keep their peak; a fixed threshold stops that.
#include "server/lib/memory_return.h"

#include <malloc.h>

namespace server {

void KeepLargeBuffersReturnable() {
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
}

void ReturnFreedMemory() {
  malloc_trim(0);
}

}  // namespace server
