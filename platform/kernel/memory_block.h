// One block of global or local memory. Its bytes stay where they are until it is resized, so a
// pointer from GlobalLock stays valid for the block's life however often it is locked.
#pragma once
#include "kernel/handle_table.h"
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class MemoryBlock : public HandleObject {
  public:
    // The allocator hands out whole paragraphs; GlobalSize reports the rounded size.
    static constexpr size_t granularity { 16 };
    static size_t rounded(size_t requested);

    // A zero-filled block of rounded(size) bytes; null when memory runs out.
    static std::unique_ptr<MemoryBlock> create(size_t size, UINT flags);
    MemoryBlock(std::unique_ptr<BYTE[]> bytes, size_t size, UINT flags);

    BYTE* data() { return m_bytes.get(); }
    const BYTE* data() const { return m_bytes.get(); }
    size_t size() const { return m_size; }
    std::span<BYTE> bytes() { return { m_bytes.get(), m_size }; }
    bool contains(const void* p) const;

    // Keeps the contents and zero-fills growth. The bytes move unless the rounded size stays the
    // same. False (and the block untouched) when memory runs out.
    bool resize(size_t size);

    UINT flags() const { return m_flags; }
    void set_flags(UINT flags) { m_flags = flags; }

    // Changes whenever the block's bytes are made anew (created, or moved by a resize); no two
    // blocks ever had the same one, so it tells a block from an earlier one behind the same handle.
    uint64_t generation() const { return m_generation; }

    unsigned lock_count() const { return m_locks; }
    void lock() { ++m_locks; }
    // True while still locked.
    bool unlock();

  private:
    std::unique_ptr<BYTE[]> m_bytes;
    size_t m_size { 0 };
    UINT m_flags { 0 };
    unsigned m_locks { 0 };
    uint64_t m_generation;
};

} // namespace platform
