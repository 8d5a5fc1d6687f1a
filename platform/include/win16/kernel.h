// KERNEL: memory, files, strings, procedure instances, resources.
#pragma once
#include "types.h"
#include <cstdarg>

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
#define GMEM_LOCKCOUNT 0x00FF      // GlobalFlags: the lock count
#define GMEM_INVALID_HANDLE 0x8000 // GlobalFlags: not a memory handle

// Every block is zero-filled and stays where it is for its whole life, locked or not; only
// GlobalReAlloc may move it. Requests above 256 MiB fail with 0.
HGLOBAL GlobalAlloc(UINT flags, DWORD size);
// Keeps the contents and the handle, zero-fills growth, may move the block. With GMEM_MODIFY only
// the flags change.
HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD size, UINT flags);
void* GlobalLock(HGLOBAL h);
BOOL GlobalUnlock(HGLOBAL h);  // TRUE while the block stays locked
HGLOBAL GlobalFree(HGLOBAL h); // 0 on success, the handle on failure
DWORD GlobalSize(HGLOBAL h);   // the size as the allocator rounds it (multiples of 16)
// The handle of the block that holds the address p (from GlobalLock): MAKELONG(handle, handle),
// so the low word is the handle. 0 when p lies in no block.
DWORD GlobalHandle(const void* p);
UINT GlobalFlags(HGLOBAL h); // the lock count (GMEM_LOCKCOUNT), or GMEM_INVALID_HANDLE

// Local memory: the same blocks as global memory, up to 16 MiB each.
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_NOCOMPACT 0x0010
#define LMEM_NODISCARD 0x0020
#define LMEM_ZEROINIT 0x0040
#define LMEM_MODIFY 0x0080
#define LMEM_DISCARDABLE 0x0F00
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

HLOCAL LocalAlloc(UINT flags, UINT size);
HLOCAL LocalReAlloc(HLOCAL h, UINT size, UINT flags);
void* LocalLock(HLOCAL h);
BOOL LocalUnlock(HLOCAL h);
HLOCAL LocalFree(HLOCAL h); // 0 on success, the handle on failure
UINT LocalSize(HLOCAL h);

// Files. An HFILE is the POSIX file descriptor; HFILE_ERROR on failure. Only descriptors opened by
// these calls are accepted. The share modes are kept as advisory locks: an open that an earlier
// open's share mode forbids (or whose own share mode forbids an earlier open's access) fails.
// OF_SHARE_COMPAT behaves as OF_SHARE_DENY_NONE.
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
// OFSTRUCT.nErrCode values set by OpenFile.
#define OF_ERR_FILE_NOT_FOUND 2
#define OF_ERR_PATH_NOT_FOUND 3
#define OF_ERR_TOO_MANY_OPEN_FILES 4
#define OF_ERR_ACCESS_DENIED 5
#define OF_ERR_INVALID_ACCESS 12
#define OF_ERR_SHARING_VIOLATION 32
#define OF_ERR_NAME_TOO_LONG 206 // the full name does not fit in szPathName
struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    BYTE reserved[4];
    char szPathName[OFS_MAXPATHNAME];
};
typedef OFSTRUCT* LPOFSTRUCT;

HFILE _lopen(LPCSTR path, int mode); // READ, WRITE or READ_WRITE with an OF_SHARE_ mode
// Creates or empties a file and opens it for reading and writing. attribute 1 makes it read-only.
HFILE _lcreat(LPCSTR path, int attribute);
UINT _lread(HFILE f, void* buffer, UINT count); // the count read; (UINT)HFILE_ERROR on failure
// The count written; (UINT)HFILE_ERROR on failure. A count of 0 cuts the file at the position.
UINT _lwrite(HFILE f, const void* buffer, UINT count);
LONG _llseek(HFILE f, LONG offset, int origin); // origin 0 start, 1 current, 2 end
HFILE _lclose(HFILE f);                         // 0 on success

// The platform's own calls, not Windows 3.1's: writing a file anew without ever costing its old
// contents. _lreplace opens path (through symbolic links, to the file they name) for writing its
// new contents, which go to a temporary file beside it; _lclose then syncs that file and renames
// it over path (0), or, for a handle with a failed _lwrite, discards it (HFILE_ERROR). _ldiscard
// closes such a handle and leaves path as it was. The new file keeps the old one's permissions (and owner,
// where allowed). Refused: an empty name, a path that is no plain file, an existing file that is
// read-only or that another holds open exclusively (it is held exclusively until _lclose). In a
// folder that refuses the temporary file, a file the user may write is written in place instead
// (emptied, written, synced at _lclose): then a failed write or _ldiscard leaves it cut.
HFILE _lreplace(LPCSTR path);
HFILE _ldiscard(HFILE f); // 0 on success
// Opens, creates or tests a file; a name without a path is searched for in the current
// directory, the program's directory, then each PATH entry (OF_CREATE does not search). The full
// name goes to szPathName; a full name longer than it holds is an error. On failure nErrCode
// says why. OF_EXIST opens and closes the file and returns the number it had; OF_DELETE returns
// TRUE; OF_PARSE only fills szPathName and returns 0; OF_REOPEN takes the name from szPathName;
// OF_CREATE opens for writing at least.
HFILE OpenFile(LPCSTR name, OFSTRUCT* of, UINT style);

// Strings, in Windows-1252. A null pointer is taken as no string: lstrlen gives 0, the copies
// return null and write nothing.
LPSTR lstrcpy(LPSTR dst, LPCSTR src);
LPSTR lstrcpyn(LPSTR dst, LPCSTR src, int max); // copies at most max-1 characters and the NUL
LPSTR lstrcat(LPSTR dst, LPCSTR src);
int lstrlen(LPCSTR s);
// Alphabetical order: letters compare without regard to case first, then a lower-case letter
// comes before its capital.
int lstrcmp(LPCSTR a, LPCSTR b);
int lstrcmpi(LPCSTR a, LPCSTR b);

// Formatted print: %d %i %u %x %X %s %c and %%, with the flags - (left), 0 (zeros) and # (0x),
// a width and a precision (at least that many digits, or at most that many characters of %s).
// The prefix l reads a LONG or DWORD (32 bits), h a short; %d reads an int. Pass a LONG for %ld:
// a 64-bit long is read as its low 32 bits. %s takes a char* and prints "(null)" for null.
// Returns the count of characters stored, without the NUL; the output is always terminated.
//
// The C form holds at most 1024 bytes, as on the original system. On a buffer that is a known
// array the template below is chosen instead and bounds the output by the array's real size; a
// call with no argument after the format still takes the C form.
int wsprintf(LPSTR buffer, LPCSTR format, ...);
int wvsprintf(LPSTR buffer, LPCSTR format, va_list args);
// The bounded form: never writes more than size bytes.
int wsprintf_n(LPSTR buffer, size_t size, LPCSTR format, ...);
int wvsprintf_n(LPSTR buffer, size_t size, LPCSTR format, va_list args);
template <size_t N, class... A> int wsprintf(char (&buffer)[N], LPCSTR format, A... args) {
    return wsprintf_n(buffer, N, format, args...);
}
// Convert in place and return s; a value below 0x10000 in place of the pointer is one character,
// converted and returned.
LPSTR AnsiUpper(LPSTR s);
LPSTR AnsiLower(LPSTR s);

// Procedure instances: kept for the program's conventions; the instance is the procedure.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE inst);
void FreeProcInstance(FARPROC proc);

// Resources (see resource.h for how they are registered).
// Copies at most size-1 characters and the NUL; returns the count copied, 0 when there is none.
int LoadString(HINSTANCE inst, UINT id, LPSTR buffer, int size);
// Nonzero when the resource exists. type is one of the RT_ kinds; for RT_STRING, name n stands
// for the block of strings n*16-16 to n*16-1.
HRSRC FindResource(HINSTANCE inst, LPCSTR name, LPCSTR type);

// Process. There is one instance per process.
int GetModuleFileName(HINSTANCE inst, LPSTR buffer, int size); // the executable's full path
DWORD GetTickCount();                                          // milliseconds since the system started
[[noreturn]] void FatalExit(int code);
int GetInstanceData(HINSTANCE inst, BYTE* data, int count); // copies nothing, returns 0

// The program's entry point, called by the platform.
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);
