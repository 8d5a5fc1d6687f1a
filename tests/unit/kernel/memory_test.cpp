/*
 * Checks the global and local memory calls through a table of function pointers, so that one
 * parameterised body drives both families. Each parameterised test takes its table from GetParam
 * and goes through handles: allocate, lock to get an address, unlock, then resize or free. Two
 * plain tests follow for calls in the global family alone, GlobalHandle and GlobalFlags. The tests
 * share no blocks, but the order inside each one matters, since lock counts and freed handles
 * carry over from step to step.
 */
#include "win16/kernel.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

namespace {

// Global and local blocks behave alike; run each test on both.
struct MemoryCalls {
    // Used for more than display: BadHandlesAreRefused compares it with "global" to pick the
    // opposite table, and the suite's name generator builds test names from it.
    const char* name;
    WORD (*alloc)(UINT, DWORD);
    WORD (*realloc)(WORD, DWORD, UINT);
    void* (*lock)(WORD);
    BOOL (*unlock)(WORD);
    WORD (*free)(WORD);
    DWORD (*size)(WORD);
    // Tests ask for limit + 1 bytes and expect a refusal, so this must not be set below a size the
    // calls still grant.
    DWORD limit;
};

// Lambdas without captures convert to plain function pointers, which gives both families the one
// signature the struct asks for.
const MemoryCalls global_calls { "global",
                                 [](UINT f, DWORD n) { return GlobalAlloc(f, n); },
                                 [](WORD h, DWORD n, UINT f) { return GlobalReAlloc(h, n, f); },
                                 GlobalLock,
                                 GlobalUnlock,
                                 GlobalFree,
                                 GlobalSize,
                                 256u << 20 };
// LocalSize goes through a lambda that returns DWORD, so its result can be compared with the same
// expectations as GlobalSize.
const MemoryCalls local_calls { "local",
                                [](UINT f, DWORD n) { return LocalAlloc(f, n); },
                                [](WORD h, DWORD n, UINT f) { return LocalReAlloc(h, n, f); },
                                LocalLock,
                                LocalUnlock,
                                LocalFree,
                                [](WORD h) -> DWORD { return LocalSize(h); },
                                16u << 20 };

// GoogleTest finds this by argument-dependent lookup and prints the name in failures in place of
// the struct's raw bytes.
void PrintTo(const MemoryCalls& calls, std::ostream* os) { *os << calls.name; }

class Memory : public testing::TestWithParam<MemoryCalls> {};

TEST_P(Memory, SizeIsRoundedToParagraphsAndZeroFilled) {
    const auto& m = GetParam();
    // Sizes round up to a multiple of 16, and zero still yields one paragraph. For example 17
    // needs two paragraphs, 32 bytes, and 32001 needs 2001 of them, 32016 bytes.
    struct {
        DWORD requested;
        DWORD reported;
    } cases[] = { { 0, 16 }, { 1, 16 }, { 16, 16 }, { 17, 32 }, { 32001, 32016 } };
    for (auto c : cases) {
        SCOPED_TRACE(c.requested);
        // Dirty the allocator first so zero-filling cannot pass by luck.
        WORD dirty = m.alloc(GMEM_MOVEABLE, c.reported);
        std::memset(m.lock(dirty), 0xA5, c.reported);
        m.unlock(dirty);
        m.free(dirty);

        WORD h = m.alloc(GMEM_MOVEABLE, c.requested);
        ASSERT_NE(h, 0);
        EXPECT_EQ(m.size(h), c.reported);
        auto* p = static_cast<BYTE*>(m.lock(h));
        ASSERT_NE(p, nullptr);
        // The scan runs to the reported size, not the requested one: for a request of 17 the
        // padding bytes 17 to 31 must be zero too.
        EXPECT_TRUE(std::all_of(p, p + c.reported, [](BYTE b) { return b == 0; }));
        m.unlock(h);
        // Free returns 0 on success and the handle itself on failure.
        EXPECT_EQ(m.free(h), 0);
    }
}

TEST_P(Memory, LockedAddressIsStableAndUnlockCounts) {
    const auto& m = GetParam();
    WORD h = m.alloc(GMEM_MOVEABLE, 100);
    void* first = m.lock(h);
    void* second = m.lock(h);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(m.unlock(h));  // still locked once
    EXPECT_FALSE(m.unlock(h)); // now unlocked
    EXPECT_FALSE(m.unlock(h)); // and stays so
    // Other blocks coming and going do not move it.
    WORD other = m.alloc(GMEM_MOVEABLE, 5000);
    m.free(other);
    // The block was fully unlocked while the other one came and went, so this also shows that an
    // unlocked block keeps its address.
    EXPECT_EQ(m.lock(h), first);
    m.unlock(h);
    m.free(h);
}

TEST_P(Memory, ReAllocKeepsContentsAndZeroFillsGrowth) {
    const auto& m = GetParam();
    WORD h = m.alloc(GMEM_MOVEABLE, 10);
    // Fills the rounded size, 16 bytes rather than the 10 requested, so the check after growth can
    // expect 16 bytes of 'x' and zeros from there on.
    std::memset(m.lock(h), 'x', m.size(h));
    m.unlock(h);

    EXPECT_EQ(m.realloc(h, 1000, GMEM_MOVEABLE), h);
    // 1000 bytes round up to 63 paragraphs, 1008 bytes.
    EXPECT_EQ(m.size(h), 1008u);
    auto* p = static_cast<BYTE*>(m.lock(h));
    EXPECT_TRUE(std::all_of(p, p + 16, [](BYTE b) { return b == 'x'; }));
    EXPECT_TRUE(std::all_of(p + 16, p + 1008, [](BYTE b) { return b == 0; }));
    m.unlock(h);

    EXPECT_EQ(m.realloc(h, 3, GMEM_MOVEABLE), h);
    EXPECT_EQ(m.size(h), 16u);
    EXPECT_EQ(static_cast<BYTE*>(m.lock(h))[0], 'x');
    m.unlock(h);

    // A size beyond reason is refused and leaves the block as it was.
    EXPECT_EQ(m.realloc(h, m.limit + 1, GMEM_MOVEABLE), 0);
    EXPECT_EQ(m.size(h), 16u);
    m.free(h);
}

TEST_P(Memory, AbsurdSizesAreRefused) {
    const auto& m = GetParam();
    EXPECT_EQ(m.alloc(GMEM_MOVEABLE, m.limit + 1), 0);
    // The largest DWORD tests the rounding itself: adding 15 in 32 bits wraps to 14, so a size
    // rounded before the range check would look like zero.
    EXPECT_EQ(m.alloc(GMEM_MOVEABLE, 0xFFFFFFFFu), 0);
}

TEST_P(Memory, BadHandlesAreRefused) {
    const auto& m = GetParam();
    WORD freed = m.alloc(GMEM_MOVEABLE, 32);
    ASSERT_EQ(m.free(freed), 0);
    // A block of the other kind is not a handle of this one.
    const auto& other = std::strcmp(m.name, "global") == 0 ? local_calls : global_calls;
    WORD foreign = other.alloc(GMEM_MOVEABLE, 32);
    // Covers the null handle, one already freed, one of the other family and a number never handed
    // out by this test.
    for (WORD bad : { WORD(0), freed, foreign, WORD(0xFFFF) }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(m.lock(bad), nullptr);
        EXPECT_EQ(m.size(bad), 0u);
        EXPECT_FALSE(m.unlock(bad));
        EXPECT_EQ(m.realloc(bad, 64, GMEM_MOVEABLE), 0);
        // A failed free hands back its argument. For handle 0 that equals the success value, so
        // the result alone can't tell the two apart.
        EXPECT_EQ(m.free(bad), bad);
    }
    // The refused calls above must not have resized or freed the block that belongs to the other
    // family.
    EXPECT_EQ(other.size(foreign), 32u);
    other.free(foreign);
}

// The generator makes the instances end in /global and /local; GoogleTest needs these suffixes to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, Memory, testing::Values(global_calls, local_calls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlobalHandle, FindsTheBlockFromAnyAddressInIt) {
    WORD a = GlobalAlloc(GHND, 64);
    WORD b = GlobalAlloc(GHND, 64);
    auto* pa = static_cast<BYTE*>(GlobalLock(a));
    auto* pb = static_cast<BYTE*>(GlobalLock(b));
    // GlobalHandle returns a DWORD with the handle in its low word, hence LOWORD; a failed lookup
    // is compared as a whole with 0.
    EXPECT_EQ(LOWORD(GlobalHandle(pa)), a);
    EXPECT_EQ(LOWORD(GlobalHandle(pa + 63)), a);
    EXPECT_EQ(LOWORD(GlobalHandle(pb)), b);
    int on_stack = 0;
    EXPECT_EQ(GlobalHandle(&on_stack), 0u);
    EXPECT_EQ(GlobalHandle(nullptr), 0u);

    // The program's release: find the handle from the pointer, unlock, free.
    WORD h = LOWORD(GlobalHandle(pa));
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), 0);
    // pa is dangling here and serves only as an address to look up; it must not be read.
    EXPECT_EQ(GlobalHandle(pa), 0u);

    // After a move the new address is found and the old one is not.
    GlobalUnlock(b);
    ASSERT_EQ(GlobalReAlloc(b, 100000, GMEM_MOVEABLE), b);
    auto* moved = static_cast<BYTE*>(GlobalLock(b));
    // 100000 is exactly 6250 paragraphs, so offset 99999 is the block's last byte.
    EXPECT_EQ(LOWORD(GlobalHandle(moved + 99999)), b);
    // The block may have grown in place, and then the old address is still valid, so the check
    // applies only after a real move.
    if (moved != pb) {
        EXPECT_EQ(GlobalHandle(pb), 0u);
    }
    GlobalUnlock(b);
    GlobalFree(b);

    // A local block is not found by GlobalHandle.
    WORD local = LocalAlloc(LHND, 16);
    EXPECT_EQ(GlobalHandle(LocalLock(local)), 0u);
    LocalFree(local);
}

TEST(GlobalFlags, ReportsTheLockCount) {
    WORD h = GlobalAlloc(GHND, 16);
    // GMEM_LOCKCOUNT masks out the lock count and leaves the other flag bits out of the
    // comparison.
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u);
    GlobalLock(h);
    GlobalLock(h);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
    // Resizing keeps the locks; GMEM_MODIFY changes no size.
    GlobalReAlloc(h, 4000, GMEM_MOVEABLE);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
    // With GMEM_MODIFY the size argument of 0 is ignored; the block keeps its 4000 bytes, already
    // a multiple of 16.
    EXPECT_EQ(GlobalReAlloc(h, 0, GMEM_MODIFY | GMEM_MOVEABLE), h);
    EXPECT_EQ(GlobalSize(h), 4000u);
    GlobalFree(h);
    // The block was freed with two locks still held, and its handle must be invalid all the same.
    EXPECT_EQ(GlobalFlags(h), UINT(GMEM_INVALID_HANDLE));
}

} // namespace
