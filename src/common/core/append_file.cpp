#include "common/core/append_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelvan::files {

namespace {

bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Only a plain file that may be written takes a report: a pipe would block the program
// until something reads it, a device cannot be put back as it was, and the write bits are
// checked on the mode itself, because a privileged user would otherwise write through a
// file marked read-only.
bool takesReports(const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0;
}

} // namespace

bool appendAll(const std::string& path, const std::function<std::string(bool existed)>& bytes) {
    // A name with a NUL byte in it would reach the system cut short: another file.
    if (path.empty() || path.find('\0') != std::string::npos) return false;

    // The file may appear, disappear or be replaced between the look and the open: the look
    // is then taken again, so that the separator block goes only to a file that existed,
    // and a file this call creates is always one that did not exist before.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat before {};
        bool existed = true;
        if (::stat(path.c_str(), &before) != 0) {
            if (errno != ENOENT) return false;
            existed = false;
        } else if (!takesReports(before)) {
            return false;
        }

        const std::string out = bytes(existed);

        // Non-blocking, so that a pipe put in the file's place cannot hold the open.
        int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        if (!existed) flags |= O_CREAT | O_EXCL;
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) {
            if (!existed && errno == EEXIST) continue; // created meanwhile
            if (existed && errno == ENOENT) continue;  // removed meanwhile
            return false;
        }

        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !takesReports(opened)) {
            ::close(fd);
            if (!existed) ::unlink(path.c_str());
            return false;
        }
        const off_t originalSize = opened.st_size;

        // Puts the file back as it was found: the bytes appended are cut off again, a file
        // this call created is removed.
        auto restore = [&](int openFd) {
            if (!existed) {
                ::unlink(path.c_str());
            } else if (openFd >= 0) {
                while (::ftruncate(openFd, originalSize) != 0 && errno == EINTR) {
                }
            } else {
                while (::truncate(path.c_str(), originalSize) != 0 && errno == EINTR) {
                }
            }
        };

        // The data must be on the disk before the report counts as written: a file system
        // that reserves space lazily reports a full disk only here.
        if (!writeAll(fd, out) || ::fdatasync(fd) != 0) {
            restore(fd);
            ::close(fd);
            return false;
        }
        if (::close(fd) != 0 && errno != EINTR) {
            restore(-1);
            return false;
        }
        return true;
    }
    return false;
}

} // namespace qelvan::files
