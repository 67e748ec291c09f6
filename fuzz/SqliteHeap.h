#pragma once

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HLV_FUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HLV_FUZZ_ASAN 1
#endif
// The heap's own branches are no coverage of the client: libFuzzer is not shown them.
#if defined(__clang__)
#define HLV_FUZZ_UNCOVERED __attribute__((no_sanitize("coverage")))
#else
#define HLV_FUZZ_UNCOVERED
#endif
#ifdef HLV_FUZZ_ASAN
#include <sanitizer/asan_interface.h>
#define HLV_FUZZ_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define HLV_FUZZ_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define HLV_FUZZ_POISON(p, n) ((void)(p), (void)(n))
#define HLV_FUZZ_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// SQLite's heap in a fuzzing process. The system's SQLite is built without its lookaside, so every
// statement run allocates its cursors, its column values and its bound texts afresh, and under
// AddressSanitizer each allocation is a recorded stack trace and a quarantined free. Here a freed
// small block waits in a list of its size class and is handed out again. The sanitizer still sees
// what matters: a waiting block is poisoned (a read of freed memory is reported), and an
// allocation's bytes past what SQLite asked for are poisoned too (an overflow is reported at its
// first byte, as with malloc's own red zone).
namespace SqliteHeap
{

namespace detail
{

// Each block begins with a header of 8 bytes (SQLite asks for 8-byte alignment): the size asked for.
constexpr std::size_t header = 8;
constexpr std::array<std::size_t, 7> classes{64, 128, 256, 512, 1024, 2048, 4096}; // header included
constexpr std::size_t keptPerClass = 256;

struct Heap {
    std::mutex lock;
    std::array<std::vector<void*>, classes.size()> waiting;
};

inline Heap& heap()
{
    static Heap* const made = new Heap; // never freed: SQLite may free blocks up to the process's end
    return *made;
}

// The size class of a block holding n bytes after its header; classes.size() when none fits.
HLV_FUZZ_UNCOVERED inline std::size_t classOf(std::size_t n)
{
    std::size_t c = 0;
    while (c < classes.size() && classes[c] < n + header)
        ++c;
    return c;
}

HLV_FUZZ_UNCOVERED inline std::size_t sizeOf(const void* p)
{
    std::uint64_t n;
    std::memcpy(&n, static_cast<const char*>(p) - header, sizeof n);
    return std::size_t(n);
}

HLV_FUZZ_UNCOVERED inline void* allocate(int asked)
{
    if (asked <= 0)
        return nullptr;
    const std::size_t n = std::size_t(asked);
    const std::size_t c = classOf(n);
    char* block = nullptr;
    if (c < classes.size()) {
        Heap& h = heap();
        std::lock_guard<std::mutex> held(h.lock);
        if (!h.waiting[c].empty()) {
            block = static_cast<char*>(h.waiting[c].back());
            h.waiting[c].pop_back();
        }
    }
    if (block) {
        HLV_FUZZ_UNPOISON(block, header + n);
    } else {
        block = static_cast<char*>(std::malloc(c < classes.size() ? classes[c] : header + n));
        if (!block)
            return nullptr;
    }
    if (c < classes.size())
        HLV_FUZZ_POISON(block + header + n, classes[c] - header - n);
    const std::uint64_t size = n;
    std::memcpy(block, &size, sizeof size);
    return block + header;
}

HLV_FUZZ_UNCOVERED inline void release(void* p)
{
    if (!p)
        return;
    char* block = static_cast<char*>(p) - header;
    const std::size_t c = classOf(sizeOf(p));
    if (c < classes.size()) {
        Heap& h = heap();
        std::lock_guard<std::mutex> held(h.lock);
        if (h.waiting[c].size() < keptPerClass) {
            HLV_FUZZ_POISON(block, classes[c]);
            h.waiting[c].push_back(block);
            return;
        }
        // Past the class's room: freed for good, its tail readable again for free's own checks.
        HLV_FUZZ_UNPOISON(block, classes[c]);
    }
    std::free(block);
}

HLV_FUZZ_UNCOVERED inline void* resize(void* p, int asked)
{
    if (!p)
        return allocate(asked);
    if (asked <= 0) {
        release(p);
        return nullptr;
    }
    const std::size_t old = sizeOf(p);
    const std::size_t n = std::size_t(asked);
    const std::size_t c = classOf(old);
    if (c < classes.size() && c == classOf(n)) {
        // Room enough in its block: only the readable part moves.
        char* block = static_cast<char*>(p) - header;
        HLV_FUZZ_UNPOISON(block + header, classes[c] - header);
        HLV_FUZZ_POISON(block + header + n, classes[c] - header - n);
        const std::uint64_t size = n;
        std::memcpy(block, &size, sizeof size);
        return p;
    }
    void* moved = allocate(asked);
    if (!moved)
        return nullptr;
    std::memcpy(moved, p, old < n ? old : n);
    release(p);
    return moved;
}

HLV_FUZZ_UNCOVERED inline int sizeOfBlock(void* p)
{
    return p ? int(sizeOf(p)) : 0;
}
HLV_FUZZ_UNCOVERED inline int roundUp(int n)
{
    return (n + 7) & ~7;
}
HLV_FUZZ_UNCOVERED inline int init(void*)
{
    return SQLITE_OK;
}
HLV_FUZZ_UNCOVERED inline void shutdown(void*) {}

} // namespace detail

// Before SQLite's first use only: SQLite takes its allocator once, when it starts.
inline void install()
{
    static const sqlite3_mem_methods methods{detail::allocate, detail::release, detail::resize,   detail::sizeOfBlock,
                                             detail::roundUp,  detail::init,    detail::shutdown, nullptr};
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK)
        std::fprintf(stderr, "SQLite was started before its fuzzing heap was set: it keeps the system's\n");
}

} // namespace SqliteHeap
