// The files open through _lopen, _lcreat and OpenFile, with their share modes. Share modes are
// enforced exactly between the opens of this process; across processes each open also takes an
// advisory flock (exclusive for OF_SHARE_EXCLUSIVE, shared otherwise), so an exclusive open
// elsewhere still refuses us.
#pragma once
#include "win16/types.h"
#include <map>
#include <string>
#include <sys/types.h>

namespace platform {

class FileTable {
  public:
    static FileTable& the();

    struct Opened {
        int fd { -1 };
        WORD error { 0 }; // an OF_ERR_ code when fd is -1
        explicit operator bool() const { return fd >= 0; }
    };
    enum class Create { No, Truncate };

    // access is READ, WRITE or READ_WRITE; share an OF_SHARE_ mode. With Create::Truncate the file
    // is created (with mode, less the umask) or emptied, but only once the share modes allow it.
    Opened open(const char* path, int access, int share, Create create = Create::No, mode_t mode = 0666);
    // close, for a handle of open_replacing: with keep, puts the new contents in place (false
    // when that failed); without, leaves the target as it was.
    bool close(int fd, bool keep = true);
    // The replacement of a file (_lreplace): see win16/kernel.h.
    Opened open_replacing(const char* path);
    // A write to fd failed: a replacement is then not kept.
    void write_failed(int fd);
    // ::open for a regular file only: anything else there (a FIFO, socket, device or folder)
    // fails at once with errno EACCES (EISDIR for a folder), and nothing waits on the way.
    // O_CLOEXEC is added; the descriptor returned blocks as usual.
    static int open_regular(const char* path, int flags, mode_t mode = 0666);
    // Only descriptors opened here are HFILEs.
    bool owns(int fd) const { return m_open.contains(fd); }
    bool is_open(const char* path) const;

    // Maps errno to an OF_ERR_ code.
    static WORD error_from_errno(int error);

  private:
    struct Record {
        dev_t device { 0 };
        ino_t inode { 0 };
        bool reads { false };
        bool writes { false };
        bool denies_read { false };
        bool denies_write { false };
    };
    static bool conflict(const Record& a, const Record& b);

    struct Replacement {
        std::string target;
        std::string temp; // empty when written in place
        int held { -1 };  // the target, held open exclusively meanwhile (-1: it is new)
        bool failed { false };
    };
    Opened finish_replacing(int fd, const std::string& target, const std::string& temp, int held);

    std::map<int, Record> m_open;
    std::map<int, Replacement> m_replacing;
};

} // namespace platform
