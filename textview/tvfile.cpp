// Writing a text window's text to its file. A save must never cost the user the file it
// replaces: the text is written to a new file in the same folder, synced, and renamed over the
// old one only when all of it is there.
#include "textview/tvfile.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folder_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file that name stands for, through any symbolic links, so that a save replaces the file
// a link points at and leaves the link a link. Gives false for a loop of links.
bool follow_links(const std::string& name, std::string& target) {
    target = name;
    for (int nLinks = 0; nLinks < 40; ++nLinks) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || size_t(n) >= link.size()) return false;
        link.resize(size_t(n));
        target = link[0] == '/' ? link : folder_of(target) + "/" + link;
    }
    return false;
}

bool write_all(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

bool finish_file(int fd) {
    bool ok = fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

// Makes the renamed file's entry itself durable; a folder that cannot be synced costs nothing
// but that.
void sync_folder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A file that does not exist yet: there is nothing to lose, so it is made in place, and removed
// again when it cannot be written whole.
BOOL write_new_file(const std::string& target, LPCSTR lpText, UINT wLength) {
    int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return FALSE;
    bool ok = write_all(fd, lpText, wLength);
    ok = finish_file(fd) && ok;
    if (!ok) {
        unlink(target.c_str());
        return FALSE;
    }
    sync_folder(folder_of(target));
    return TRUE;
}

BOOL replace_file(const std::string& target, const struct stat& old, LPCSTR lpText, UINT wLength) {
    std::string base = target.substr(target.find_last_of('/') + 1);
    std::string folder = folder_of(target);
    // Hidden, and short enough for any file system whatever the target's name.
    std::string temp = folder + "/." + base.substr(0, 200) + ".save-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return FALSE;

    // The new file takes the old one's permissions, and its owner where that is allowed: a
    // user who may write someone else's file but not give files away ends up owning it.
    bool ok =
        (fchown(fd, old.st_uid, old.st_gid) == 0 || errno == EPERM) && fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && write_all(fd, lpText, wLength);
    ok = finish_file(fd) && ok;
    ok = ok && rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return FALSE;
    }
    sync_folder(folder);
    return TRUE;
}

} // namespace

BOOL TlvFileWriteText(LPCSTR lpstrFileName, LPCSTR lpText, UINT wLength) {
    std::string target;
    struct stat st;
    HFILE hFile;
    BOOL bResult;

    if (!lpstrFileName || !lpstrFileName[0] || (!lpText && wLength)) return FALSE;
    if (!follow_links(lpstrFileName, target)) return FALSE;

    if (stat(target.c_str(), &st) != 0)
        return errno == ENOENT ? write_new_file(target, lpText, wLength) : FALSE;

    // A read-only file stays as it is, even for a user whom the system would let write it.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) return FALSE;
    // Held open for the whole save, this refuses a file that another holds open exclusively
    // and keeps others from opening it exclusively meanwhile.
    hFile = _lopen(target.c_str(), OF_WRITE | OF_SHARE_EXCLUSIVE);
    if (hFile == HFILE_ERROR) return FALSE;
    bResult = replace_file(target, st, lpText, wLength);
    _lclose(hFile);
    return bResult;
}

BOOL TlvFileWrite(HWND hwndEdit, LPCSTR lpstrFileName) {
    HLOCAL hBuffer;
    LPCSTR lpstrBuffer;
    UINT wLength;
    BOOL bResult;

    if (!lpstrFileName || !lpstrFileName[0]) return FALSE;

    // The text is written from where it lies in the control, up to its zero byte.
    hBuffer = (HLOCAL)SendMessage(hwndEdit, EM_GETHANDLE, 0, 0L);
    lpstrBuffer = (LPCSTR)LocalLock(hBuffer);
    if (!lpstrBuffer) return FALSE;
    wLength = (UINT)GetWindowTextLength(hwndEdit);
    wLength = (UINT)strnlen(lpstrBuffer, wLength < LocalSize(hBuffer) ? wLength : LocalSize(hBuffer));
    bResult = TlvFileWriteText(lpstrFileName, lpstrBuffer, wLength);
    LocalUnlock(hBuffer);
    return bResult;
}
