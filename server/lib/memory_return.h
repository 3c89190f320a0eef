// The server's memory is given back to the system after a burst, so a minute of many players does not
// leave the process at its peak size.
#pragma once

namespace server {

// Buffers past a megabyte (the largest bodies and save texts) get pages of their own that go back when
// freed; smaller ones reuse the heaps' pages, which ReturnFreedMemory gives back once requests stop. Call
// once at start, before the threads.
void KeepLargeBuffersReturnable();
// Gives the pages the allocator holds free back to the system.
void ReturnFreedMemory();

}  // namespace server
