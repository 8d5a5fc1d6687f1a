// Procedure instances and the process calls.
#include "kernel/file_search.h"
#include "win16/kernel.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }

void FreeProcInstance(FARPROC) {}

int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::string path = platform::file_search::program_path().string();
    size_t n = std::min(path.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

DWORD GetTickCount() {
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Wraps after 49 days, as it always did.
    return static_cast<DWORD>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                              static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

void FatalExit(int code) {
    std::fprintf(stderr, "FatalExit(%d)\n", code);
    std::_Exit(code != 0 ? code : 1);
}

// One instance per process: there is no other instance to copy from.
int GetInstanceData(HINSTANCE, BYTE*, int) { return 0; }
