#include "kernel/file_table.h"
#include "win16/kernel.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileTable& FileTable::the() {
    static FileTable table;
    return table;
}

WORD FileTable::error_from_errno(int error) {
    switch (error) {
    case ENOENT: return OF_ERR_FILE_NOT_FOUND;
    case ENOTDIR: return OF_ERR_PATH_NOT_FOUND;
    case ENAMETOOLONG: return OF_ERR_NAME_TOO_LONG;
    case EMFILE:
    case ENFILE: return OF_ERR_TOO_MANY_OPEN_FILES;
    case EWOULDBLOCK: return OF_ERR_SHARING_VIOLATION;
    case EINVAL: return OF_ERR_INVALID_ACCESS;
    default: return OF_ERR_ACCESS_DENIED;
    }
}

bool FileTable::conflict(const Record& a, const Record& b) {
    return (a.reads && b.denies_read) || (a.writes && b.denies_write) || (b.reads && a.denies_read) ||
           (b.writes && a.denies_write);
}

int FileTable::open_regular(const char* path, int flags, mode_t mode) {
    // A FIFO, socket or device could block the open itself (a FIFO until a writer comes) or
    // every read after it, and a folder reads as nothing: only a regular file is a file here.
    // What is there is looked at before opening, so a device is never opened at all; O_NONBLOCK
    // covers what takes its place in between, and the descriptor's own fstat has the last word.
    struct stat st {};
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return -1;
    }
    int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    int status = fcntl(fd, F_GETFL);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 ||
        fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        int error = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

FileTable::Opened FileTable::open(const char* path, int access, int share, Create create, mode_t mode) {
    if (!path) return { -1, OF_ERR_FILE_NOT_FOUND };
    Record record;
    int flags = O_CLOEXEC;
    switch (access) {
    case READ: flags |= O_RDONLY; record.reads = true; break;
    case WRITE: flags |= O_WRONLY; record.writes = true; break;
    case READ_WRITE: flags |= O_RDWR; record.reads = record.writes = true; break;
    default: return { -1, OF_ERR_INVALID_ACCESS };
    }
    switch (share) {
    case OF_SHARE_COMPAT:
    case OF_SHARE_DENY_NONE: break;
    case OF_SHARE_DENY_READ: record.denies_read = true; break;
    case OF_SHARE_DENY_WRITE: record.denies_write = true; break;
    case OF_SHARE_EXCLUSIVE: record.denies_read = record.denies_write = true; break;
    default: return { -1, OF_ERR_INVALID_ACCESS };
    }
    // No O_TRUNC: a file that another open protects must not be emptied before we find out.
    if (create == Create::Truncate) flags |= O_CREAT;

    int fd = open_regular(path, flags, mode);
    if (fd < 0) return { -1, error_from_errno(errno) };
    auto refuse = [fd](WORD error) {
        ::close(fd);
        return Opened { -1, error };
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return refuse(error_from_errno(errno));
    record.device = st.st_dev;
    record.inode = st.st_ino;

    for (const auto& [other_fd, other] : m_open) {
        if (other.device == record.device && other.inode == record.inode && conflict(record, other))
            return refuse(OF_ERR_SHARING_VIOLATION);
    }
    bool exclusive = record.denies_read && record.denies_write;
    if (flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return refuse(OF_ERR_SHARING_VIOLATION); // other failures: a file system without locks
    if (create == Create::Truncate && ftruncate(fd, 0) != 0) return refuse(error_from_errno(errno));

    m_open[fd] = record;
    return { fd, 0 };
}

bool FileTable::close(int fd) {
    auto it = m_open.find(fd);
    if (it == m_open.end()) return false;
    m_open.erase(it);
    return ::close(fd) == 0;
}

bool FileTable::is_open(const char* path) const {
    struct stat st {};
    if (!path || stat(path, &st) != 0) return false;
    for (const auto& [fd, record] : m_open) {
        if (record.device == st.st_dev && record.inode == st.st_ino) return true;
    }
    return false;
}

} // namespace platform
