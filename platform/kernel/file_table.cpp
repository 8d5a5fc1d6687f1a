#include "kernel/file_table.h"
#include "win16/kernel.h"
#include <cerrno>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string folder_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file that name stands for, through any symbolic links, so that a replacement replaces the
// file a link points at and leaves the link a link. Gives false for a loop of links.
bool follow_links(const std::string& name, std::string& target) {
    target = name;
    for (int links = 0; links < 40; ++links) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || size_t(n) >= link.size()) return false;
        link.resize(size_t(n));
        target = link[0] == '/' ? link : folder_of(target) + "/" + link;
    }
    return false;
}

// Makes a renamed file's entry itself durable; a folder that cannot be synced costs nothing but
// that.
void sync_folder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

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
    case READ:
        flags |= O_RDONLY;
        record.reads = true;
        break;
    case WRITE:
        flags |= O_WRONLY;
        record.writes = true;
        break;
    case READ_WRITE:
        flags |= O_RDWR;
        record.reads = record.writes = true;
        break;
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

bool FileTable::close(int fd, bool keep) {
    auto it = m_open.find(fd);
    if (it == m_open.end()) return false;
    m_open.erase(it);
    auto r = m_replacing.find(fd);
    if (r == m_replacing.end()) return ::close(fd) == 0;
    Replacement rep = std::move(r->second);
    m_replacing.erase(r);
    bool ok = keep && !rep.failed;
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!rep.temp.empty()) {
        ok = ok && ::rename(rep.temp.c_str(), rep.target.c_str()) == 0;
        if (!ok) ::unlink(rep.temp.c_str());
        if (ok) sync_folder(folder_of(rep.target));
    }
    if (rep.held >= 0) close(rep.held);
    return keep ? ok : true;
}

void FileTable::write_failed(int fd) {
    if (auto r = m_replacing.find(fd); r != m_replacing.end()) r->second.failed = true;
}

FileTable::Opened FileTable::open_replacing(const char* path) {
    if (!path || !path[0]) return { -1, OF_ERR_FILE_NOT_FOUND };
    std::string target;
    if (!follow_links(path, target)) return { -1, OF_ERR_ACCESS_DENIED };
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return { -1, error_from_errno(errno) };
    int held = -1;
    if (exists) {
        // A read-only file stays as it is, even for a user whom the system would let write it.
        if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return { -1, OF_ERR_ACCESS_DENIED };
        // Held for the whole write, this refuses a file that another holds open exclusively and
        // keeps others from opening it exclusively meanwhile.
        Opened lock = open(target.c_str(), WRITE, OF_SHARE_EXCLUSIVE);
        if (!lock) return lock;
        held = lock.fd;
    }
    std::string base = target.substr(target.find_last_of('/') + 1);
    // Hidden, and short enough for any file system whatever the target's name.
    std::string temp = folder_of(target) + "/." + base.substr(0, 200) + ".save-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        // The folder refuses the new file (the user may not write it) but the file itself may be
        // written: it is written in place, emptied first and synced at the end. Safe no longer,
        // but the save the user asked for is done rather than refused.
        if (held >= 0 && (error == EACCES || error == EPERM) && ::ftruncate(held, 0) == 0) {
            m_replacing[held] = { target, "", -1, false };
            return { held, 0 };
        }
        if (held >= 0) close(held);
        return { -1, error_from_errno(error) };
    }
    if (exists) {
        // The new file takes the old one's permissions, and its owner where that is allowed: a
        // user who may write someone else's file but not give files away ends up owning it.
        bool ok = (::fchown(fd, old.st_uid, old.st_gid) == 0 || errno == EPERM) &&
                  ::fchmod(fd, old.st_mode & 07777) == 0;
        if (!ok) {
            ::close(fd);
            ::unlink(temp.c_str());
            close(held);
            return { -1, OF_ERR_ACCESS_DENIED };
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    return finish_replacing(fd, target, temp, held);
}

FileTable::Opened FileTable::finish_replacing(int fd, const std::string& target, const std::string& temp,
                                              int held) {
    struct stat st {};
    ::fstat(fd, &st);
    Record record;
    record.writes = true;
    record.device = st.st_dev;
    record.inode = st.st_ino;
    m_open[fd] = record;
    m_replacing[fd] = { target, temp, held, false };
    return { fd, 0 };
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
