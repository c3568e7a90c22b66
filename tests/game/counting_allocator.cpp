// SPDX-License-Identifier: GPL-3.0-or-later
// The counting allocator: the C allocator's entry points and the global operator new and delete,
// defined in the program so that they stand in front of the C library's for every library the
// program loads, Qt's among them. Each finds the function it stands in front of with
// dlsym(RTLD_NEXT): the C library's, or, in the sanitizers' build, the sanitizer's own, so the
// sanitizers still see every allocation.
//
// The sanitizers' runtime allocates while it sets itself up, before their instrumentation may
// run, so this file is built without it (tests/game/CMakeLists.txt) and calls no inline library
// code that another file may have built with it: plain flags and the compiler's atomic builtins.
#include "tests/game/counting_allocator.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <dlfcn.h>

namespace {

bool counting = false;
long counted = 0;

void count() {
    if (__atomic_load_n(&counting, __ATOMIC_RELAXED)) {
        __atomic_fetch_add(&counted, 1, __ATOMIC_RELAXED);
    }
}

struct RealAllocator {
    void* (*malloc)(std::size_t) = nullptr;
    void* (*calloc)(std::size_t, std::size_t) = nullptr;
    void* (*realloc)(void*, std::size_t) = nullptr;
    void* (*aligned_alloc)(std::size_t, std::size_t) = nullptr;
    int (*posix_memalign)(void**, std::size_t, std::size_t) = nullptr;
    void (*free)(void*) = nullptr;
};

RealAllocator real;
// 0 before the first allocation, 1 while dlsym looks the functions up, 2 once it has.
int lookup = 0;

// dlsym may allocate while it looks the functions up (its error buffer): those first few blocks come
// from here and are never given back. Each keeps its size just before it, for a realloc.
alignas(std::max_align_t) unsigned char bootstrap[64 * 1024];
std::size_t bootstrapUsed = 0;

void copyBytes(void* to, const void* from, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = in[i];
    }
}

bool fromBootstrap(const void* p) {
    const auto* byte = static_cast<const unsigned char*>(p);
    return byte >= bootstrap && byte < bootstrap + sizeof bootstrap;
}

void* bootstrapAllocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    constexpr std::size_t header = alignof(std::max_align_t);
    alignment = alignment < header ? header : alignment;
    std::size_t start = (bootstrapUsed + header + alignment - 1) / alignment * alignment;
    if (start + size > sizeof bootstrap) {
        std::abort();  // dlsym never needs this much
    }
    copyBytes(bootstrap + start - sizeof(std::size_t), &size, sizeof size);
    bootstrapUsed = start + size;
    return bootstrap + start;
}

std::size_t bootstrapSize(const void* p) {
    std::size_t size = 0;
    copyBytes(&size, static_cast<const unsigned char*>(p) - sizeof size, sizeof size);
    return size;
}

template <typename Function>
void lookUp(Function& function, const char* name) {
    function = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether the real functions are known; false only inside their lookup. The first allocation
// comes long before any thread starts.
bool realKnown() {
    const int state = __atomic_load_n(&lookup, __ATOMIC_ACQUIRE);
    if (state == 2) {
        return true;
    }
    if (state == 1) {
        return false;
    }
    __atomic_store_n(&lookup, 1, __ATOMIC_RELAXED);
    lookUp(real.malloc, "malloc");
    lookUp(real.calloc, "calloc");
    lookUp(real.realloc, "realloc");
    lookUp(real.aligned_alloc, "aligned_alloc");
    lookUp(real.posix_memalign, "posix_memalign");
    lookUp(real.free, "free");
    if (real.malloc == nullptr || real.calloc == nullptr || real.realloc == nullptr ||
        real.aligned_alloc == nullptr || real.posix_memalign == nullptr || real.free == nullptr) {
        std::abort();
    }
    __atomic_store_n(&lookup, 2, __ATOMIC_RELEASE);
    return true;
}

void* allocate(std::size_t size) {
    count();
    return realKnown() ? real.malloc(size) : bootstrapAllocate(size);
}

void* allocateAligned(std::size_t alignment, std::size_t size) {
    count();
    if (!realKnown()) {
        return bootstrapAllocate(size, alignment);
    }
    void* p = nullptr;
    return real.posix_memalign(&p, alignment, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

void release(void* p) {
    if (p == nullptr || fromBootstrap(p)) {
        return;
    }
    if (realKnown()) {
        real.free(p);
    }
}

void* newOrThrow(std::size_t size) {
    if (void* p = allocate(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* newAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* p = allocateAligned(static_cast<std::size_t>(alignment), size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void startCountingAllocations() {
    __atomic_store_n(&counted, 0, __ATOMIC_RELAXED);
    __atomic_store_n(&counting, true, __ATOMIC_SEQ_CST);
}

long stopCountingAllocations() {
    __atomic_store_n(&counting, false, __ATOMIC_SEQ_CST);
    return __atomic_load_n(&counted, __ATOMIC_RELAXED);
}

extern "C" {

void* malloc(std::size_t size) noexcept {
    return allocate(size);
}

void* calloc(std::size_t n, std::size_t size) noexcept {
    if (size != 0 && n > SIZE_MAX / size) {
        errno = ENOMEM;
        return nullptr;
    }
    count();
    // A block of the bootstrap is never used twice, so it is still zero.
    return realKnown() ? real.calloc(n, size) : bootstrapAllocate(n * size);
}

void* realloc(void* p, std::size_t size) noexcept {
    if (p != nullptr && fromBootstrap(p)) {
        void* moved = allocate(size);
        if (moved != nullptr) {
            const std::size_t old = bootstrapSize(p);
            copyBytes(moved, p, old < size ? old : size);
        }
        return moved;
    }
    count();
    return realKnown() ? real.realloc(p, size) : bootstrapAllocate(size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return allocateAligned(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void* p = allocateAligned(alignment, size);
    if (p == nullptr) {
        return ENOMEM;
    }
    *out = p;
    return 0;
}

void free(void* p) noexcept {
    release(p);
}

}  // extern "C"

// Every form of the global operator new and delete, so that none is left to a sanitizer's
// allocator while its partner comes here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return newOrThrow(size); }
void* operator new[](std::size_t size) { return newOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size == 0 ? 1 : size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return newAlignedOrThrow(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return newAlignedOrThrow(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(static_cast<std::size_t>(alignment), size);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(static_cast<std::size_t>(alignment), size);
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
#pragma GCC diagnostic pop
