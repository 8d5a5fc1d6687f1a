// KERNEL: memory, files, strings, procedure instances, resources.
#pragma once
#include "types.h"

// Global memory. Blocks are moveable and zero-initialised; handles are 16-bit.
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

HGLOBAL GlobalAlloc(UINT flags, DWORD size);
HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD size, UINT flags);
void* GlobalLock(HGLOBAL h);
BOOL GlobalUnlock(HGLOBAL h);
HGLOBAL GlobalFree(HGLOBAL h); // 0 on success, the handle on failure
DWORD GlobalSize(HGLOBAL h);   // the size as the allocator rounds it (multiples of 16)
// The handle of the block whose locked address is p; the low word is the handle.
DWORD GlobalHandle(const void* p);
UINT GlobalFlags(HGLOBAL h);

// Local memory.
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

HLOCAL LocalAlloc(UINT flags, UINT size);
HLOCAL LocalReAlloc(HLOCAL h, UINT size, UINT flags);
void* LocalLock(HLOCAL h);
BOOL LocalUnlock(HLOCAL h);
HLOCAL LocalFree(HLOCAL h);
UINT LocalSize(HLOCAL h);

// Files. HFILE is an int; HFILE_ERROR on failure.
#define READ 0
#define WRITE 1
#define READ_WRITE 2
#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_VERIFY 0x0400
#define OF_CANCEL 0x0800
#define OF_CREATE 0x1000
#define OF_PROMPT 0x2000
#define OF_EXIST 0x4000
#define OF_REOPEN 0x8000

#define OFS_MAXPATHNAME 128
struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    BYTE reserved[4];
    char szPathName[OFS_MAXPATHNAME];
};
typedef OFSTRUCT* LPOFSTRUCT;

HFILE _lopen(LPCSTR path, int mode);
HFILE _lcreat(LPCSTR path, int attribute);
UINT _lread(HFILE f, void* buffer, UINT count);   // (UINT)HFILE_ERROR on failure
UINT _lwrite(HFILE f, const void* buffer, UINT count);
LONG _llseek(HFILE f, LONG offset, int origin);  // origin 0 start, 1 current, 2 end
HFILE _lclose(HFILE f);                          // 0 on success
// Opens, creates or tests a file; a name without a path is searched for in the current
// directory, the program's directory, then PATH. The full name found goes to szPathName.
HFILE OpenFile(LPCSTR name, OFSTRUCT* of, UINT style);

// Strings.
LPSTR lstrcpy(LPSTR dst, LPCSTR src);
LPSTR lstrcpyn(LPSTR dst, LPCSTR src, int max); // copies at most max-1 characters and the NUL
LPSTR lstrcat(LPSTR dst, LPCSTR src);
int lstrlen(LPCSTR s);
int lstrcmp(LPCSTR a, LPCSTR b);
int lstrcmpi(LPCSTR a, LPCSTR b);
// Formats into buffer, which holds at most 1024 bytes as on the original system: never writes
// past 1024 bytes, and never past the real size of a buffer that is a known array.
int wsprintf(LPSTR buffer, LPCSTR format, ...);
int wvsprintf(LPSTR buffer, LPCSTR format, const void* args);
// The bounded form the platform itself uses: never writes more than size bytes.
int wsprintf_n(LPSTR buffer, size_t size, LPCSTR format, ...);
LPSTR AnsiUpper(LPSTR s);
LPSTR AnsiLower(LPSTR s);

// Procedure instances: kept for the program's conventions; the instance is the procedure.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE inst);
void FreeProcInstance(FARPROC proc);

// Resources (see resource.h for how they are registered).
int LoadString(HINSTANCE inst, UINT id, LPSTR buffer, int size);
HRSRC FindResource(HINSTANCE inst, LPCSTR name, LPCSTR type);

// Process.
int GetModuleFileName(HINSTANCE inst, LPSTR buffer, int size);
DWORD GetTickCount();
void FatalExit(int code);
int GetInstanceData(HINSTANCE inst, BYTE* data, int count);

// The program's entry point, called by the platform.
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);
