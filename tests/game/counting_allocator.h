// SPDX-License-Identifier: GPL-3.0-or-later
// Counting every heap allocation a piece of code makes: operator new in all its forms and the C
// allocator (malloc, calloc, realloc, aligned_alloc, posix_memalign), which Qt's strings, lists
// and images use. Linking counting_allocator.cpp replaces the program's allocator with one that
// counts while asked to and hands every call on to the allocator it replaced (the C library's,
// or the sanitizers' in their build).
#pragma once

void startCountingAllocations();
// The allocations since startCountingAllocations.
long stopCountingAllocations();

template <typename Action>
long allocationsDuring(Action&& action) {
    startCountingAllocations();
    action();
    return stopCountingAllocations();
}
