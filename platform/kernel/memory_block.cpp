#include "kernel/memory_block.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace platform {

static std::unique_ptr<BYTE[]> zeroed_bytes(size_t n) {
    try {
        return std::make_unique<BYTE[]>(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

static uint64_t next_generation() {
    static uint64_t last = 0;
    return ++last;
}

size_t MemoryBlock::rounded(size_t requested) {
    // A zero-byte request still gets a block, so that locking it yields an address.
    size_t n = std::max<size_t>(requested, 1);
    return (n + granularity - 1) / granularity * granularity;
}

MemoryBlock::MemoryBlock(std::unique_ptr<BYTE[]> bytes, size_t size, UINT flags)
    : m_bytes(std::move(bytes)), m_size(size), m_flags(flags), m_generation(next_generation()) {}

std::unique_ptr<MemoryBlock> MemoryBlock::create(size_t size, UINT flags) {
    size_t n = rounded(size);
    auto bytes = zeroed_bytes(n);
    if (!bytes) return nullptr;
    return std::make_unique<MemoryBlock>(std::move(bytes), n, flags);
}

bool MemoryBlock::contains(const void* p) const {
    auto* b = static_cast<const BYTE*>(p);
    return std::less_equal<const BYTE*>()(m_bytes.get(), b) &&
           std::less<const BYTE*>()(b, m_bytes.get() + m_size);
}

bool MemoryBlock::resize(size_t size) {
    size_t n = rounded(size);
    if (n == m_size) return true;
    auto bytes = zeroed_bytes(n);
    if (!bytes) return false;
    std::memcpy(bytes.get(), m_bytes.get(), std::min(n, m_size));
    m_bytes = std::move(bytes);
    m_size = n;
    m_generation = next_generation();
    return true;
}

bool MemoryBlock::unlock() {
    if (m_locks > 0) --m_locks;
    return m_locks > 0;
}

} // namespace platform
