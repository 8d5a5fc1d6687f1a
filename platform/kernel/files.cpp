// _lopen and the other file calls, and OpenFile.
#include "kernel/file_search.h"
#include "kernel/file_table.h"
#include "win16/kernel.h"
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

using platform::FileTable;

HFILE _lopen(LPCSTR path, int mode) {
    // mode packs two fields: the low two bits are the access and 0x70 the share mode, so 0x42 asks
    // for access 2 with share 0x40. Other bits are dropped.
    auto opened = FileTable::the().open(path, mode & 0x03, mode & 0x70);
    return opened ? opened.fd : HFILE_ERROR;
}

HFILE _lcreat(LPCSTR path, int attribute) {
    // Bit 0 creates the file without write permission. The handle opened here can write all the
    // same, as the mode counts only for later opens, and a file that already exists keeps its
    // permissions.
    mode_t mode = (attribute & 1) ? 0444 : 0666;
    auto opened = FileTable::the().open(path, READ_WRITE, OF_SHARE_COMPAT, FileTable::Create::Truncate, mode);
    return opened ? opened.fd : HFILE_ERROR;
}

UINT _lread(HFILE f, void* buffer, UINT count) {
    if (!FileTable::the().owns(f) || (!buffer && count > 0)) return static_cast<UINT>(HFILE_ERROR);
    auto* out = static_cast<char*>(buffer);
    size_t total = 0;
    while (total < count) {
        ssize_t n = ::read(f, out + total, count - total);
        if (n < 0 && errno == EINTR) continue;
        // Bytes read before an error are still reported; HFILE_ERROR means that nothing was read.
        if (n < 0) return total > 0 ? static_cast<UINT>(total) : static_cast<UINT>(HFILE_ERROR);
        if (n == 0) break;
        total += static_cast<size_t>(n);
    }
    return static_cast<UINT>(total);
}

UINT _lwrite(HFILE f, const void* buffer, UINT count) {
    if (!FileTable::the().owns(f)) return static_cast<UINT>(HFILE_ERROR);
    if (count == 0) {
        // As on the original system, writing nothing cuts the file where it stands.
        off_t here = ::lseek(f, 0, SEEK_CUR);
        // At position 100 a file of 300 bytes keeps its first 100; a position past the end
        // lengthens the file instead.
        if (here < 0 || ::ftruncate(f, here) != 0) {
            FileTable::the().write_failed(f);
            return static_cast<UINT>(HFILE_ERROR);
        }
        return 0;
    }
    if (!buffer) return static_cast<UINT>(HFILE_ERROR);
    auto* in = static_cast<const char*>(buffer);
    size_t total = 0;
    while (total < count) {
        ssize_t n = ::write(f, in + total, count - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Even a partly done write counts as failed. For a handle of _lreplace that has a
            // temporary file, _lclose then deletes that file instead of renaming it over the
            // target, also when the caller ignored the short count. For other handles the mark
            // does nothing.
            FileTable::the().write_failed(f);
            return total > 0 ? static_cast<UINT>(total) : static_cast<UINT>(HFILE_ERROR);
        }
        total += static_cast<size_t>(n);
    }
    return static_cast<UINT>(total);
}

LONG _llseek(HFILE f, LONG offset, int origin) {
    if (!FileTable::the().owns(f)) return HFILE_ERROR;
    int whence;
    switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return HFILE_ERROR;
    }
    off_t at = ::lseek(f, offset, whence);
    // A LONG reaches only 2147483647, so a position beyond that is reported as an error rather
    // than cut to a wrong value.
    return at < 0 || at > INT32_MAX ? HFILE_ERROR : static_cast<LONG>(at);
}

// For a handle of _lreplace this is the step that syncs the new contents and puts them in place,
// so HFILE_ERROR here can mean that the save itself failed.
HFILE _lclose(HFILE f) { return FileTable::the().close(f) ? 0 : HFILE_ERROR; }

HFILE _lreplace(LPCSTR path) {
    auto opened = FileTable::the().open_replacing(path);
    return opened ? opened.fd : HFILE_ERROR;
}

// For a handle of _lreplace a failed sync or close does not matter, since the contents are not
// wanted, and the call succeeds. An ordinary handle is simply closed.
HFILE _ldiscard(HFILE f) { return FileTable::the().close(f, false) ? 0 : HFILE_ERROR; }

HFILE OpenFile(LPCSTR name, OFSTRUCT* of, UINT style) {
    if (!of) return HFILE_ERROR;
    namespace search = platform::file_search;
    // With OF_REOPEN the name is the one found before; copy it out before szPathName is rewritten.
    std::string requested = (style & OF_REOPEN)
                                ? std::string(of->szPathName, strnlen(of->szPathName, OFS_MAXPATHNAME))
                                : std::string(name ? name : "");
    // The whole structure is set before the first way out, so nErrCode can be read after any
    // failure but that of a null structure.
    of->cBytes = sizeof(OFSTRUCT);
    of->fFixedDisk = 1;
    of->nErrCode = 0;
    std::memset(of->reserved, 0, sizeof of->reserved);
    of->szPathName[0] = '\0';
    auto fail = [of](WORD error) {
        of->nErrCode = error;
        return HFILE_ERROR;
    };
    if (requested.empty()) return fail(OF_ERR_FILE_NOT_FOUND);

    // A file to create, or a name only parsed, goes where the name says; others are searched for.
    bool searched = !(style & (OF_CREATE | OF_PARSE));
    auto found = searched ? search::find(requested) : std::nullopt;
    // A name that was searched for in vain still gets a full path, against the current directory,
    // so szPathName is filled even when the call then fails.
    std::string path = found ? found->string() : search::full_path(requested).string();
    // szPathName only reports the name found: a longer one is cut to fit and opened all the same.
    size_t shown = path.size() < OFS_MAXPATHNAME ? path.size() : OFS_MAXPATHNAME - 1;
    std::memcpy(of->szPathName, path.data(), shown);
    of->szPathName[shown] = '\0';
    // Parsing ends here with 0 whether or not the file exists.
    if (style & OF_PARSE) return 0;
    if (searched && !found) return fail(OF_ERR_FILE_NOT_FOUND);

    auto& files = FileTable::the();
    if (style & OF_DELETE) {
        // Files are matched by device and inode, so a file open under another name is refused too.
        // Only opens in this process's table are seen.
        if (files.is_open(path.c_str())) return fail(OF_ERR_SHARING_VIOLATION);
        if (::unlink(path.c_str()) != 0) return fail(FileTable::error_from_errno(errno));
        return TRUE;
    }
    int access = static_cast<int>(style & 0x03);
    int share = static_cast<int>(style & 0x70);
    FileTable::Opened opened;
    if (style & OF_CREATE) {
        // Emptying the file needs write access.
        int write_access = access == READ ? READ_WRITE : access;
        opened = files.open(path.c_str(), write_access, share, FileTable::Create::Truncate);
    } else {
        opened = files.open(path.c_str(), access, share);
    }
    if (!opened) return fail(opened.error);
    // Opening is itself the test for existence. The number returned afterwards only signals
    // success: its descriptor is closed and no longer in the table, so it must not be used as a
    // handle.
    if (style & OF_EXIST) files.close(opened.fd);
    return opened.fd;
}
