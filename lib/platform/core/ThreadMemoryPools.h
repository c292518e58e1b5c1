#pragma once

// Keeps the memory of work spread over threads from growing with the threads. glibc's malloc
// keeps a pool per thread that freed blocks return to, and after each large free raises the
// size from which it maps blocks by themselves; so blocks allocated on many threads and freed
// on another stay in their threads' pools. This caps the pools at 4 (with 8 pools a run with its
// diff on 8 threads held half as much again; with 2 it spent a third more time waiting for them)
// and maps blocks of 1 MiB and more by themselves, so they go back to the system when freed
// (from 256 KiB on, the fresh pages of the many forms between cost a run a seventh of its time).
// Effective for threads started after the first call; does nothing with another C library.
void BoundThreadMemoryPools();
