// GlobalAlloc and LocalAlloc and their families, over MemoryManager.
#include "kernel/memory_manager.h"
#include "win16/kernel.h"
#include <algorithm>

using platform::HandleKind;
using platform::MemoryManager;

namespace {
// Both families go to the same MemoryManager; the kind passed along tells it which one is calling.
constexpr auto global = HandleKind::GlobalMemory;
constexpr auto local = HandleKind::LocalMemory;
} // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD size) { return MemoryManager::the().allocate(global, size, flags); }

HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD size, UINT flags) {
    // The family's own modify flag goes along, so that the shared reallocate can serve both.
    return MemoryManager::the().reallocate(global, h, size, flags, GMEM_MODIFY);
}

void* GlobalLock(HGLOBAL h) { return MemoryManager::the().lock(global, h); }

BOOL GlobalUnlock(HGLOBAL h) { return MemoryManager::the().unlock(global, h); }

// Success is 0 and failure gives the handle back, so a nonzero result means that the block was not
// freed.
HGLOBAL GlobalFree(HGLOBAL h) { return MemoryManager::the().free(global, h) ? 0 : h; }

DWORD GlobalSize(HGLOBAL h) { return static_cast<DWORD>(MemoryManager::the().size(global, h)); }

DWORD GlobalHandle(const void* p) {
    WORD h = MemoryManager::the().handle_of(global, p);
    // Both halves carry the handle: 0x0123 gives 0x01230123. The caller takes the low word, and 0
    // means that no block was found.
    return h ? static_cast<DWORD>(MAKELONG(h, h)) : 0;
}

UINT GlobalFlags(HGLOBAL h) {
    auto count = MemoryManager::the().lock_count(global, h);
    // A count of 0 is a valid answer; only a missing count means a bad handle. The cap keeps a
    // large count from running into the bits above GMEM_LOCKCOUNT.
    return count ? std::min<unsigned>(*count, GMEM_LOCKCOUNT) : GMEM_INVALID_HANDLE;
}

HLOCAL LocalAlloc(UINT flags, UINT size) { return MemoryManager::the().allocate(local, size, flags); }

HLOCAL LocalReAlloc(HLOCAL h, UINT size, UINT flags) {
    return MemoryManager::the().reallocate(local, h, size, flags, LMEM_MODIFY);
}

void* LocalLock(HLOCAL h) { return MemoryManager::the().lock(local, h); }

BOOL LocalUnlock(HLOCAL h) { return MemoryManager::the().unlock(local, h); }

// As with GlobalFree, 0 is success and the unchanged handle is failure.
HLOCAL LocalFree(HLOCAL h) { return MemoryManager::the().free(local, h) ? 0 : h; }

UINT LocalSize(HLOCAL h) { return static_cast<UINT>(MemoryManager::the().size(local, h)); }
