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

} // namespace

bool appendAll(const std::string& path, const std::function<std::string(bool existed)>& bytes) {
    if (path.empty()) return false;

    // A file that appears between the look and the open is looked at again, so that a file
    // this call creates is always one that did not exist before.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat before {};
        bool existed = true;
        if (::stat(path.c_str(), &before) != 0) {
            if (errno != ENOENT) return false;
            existed = false;
        } else {
            if (S_ISDIR(before.st_mode)) return false;
            // Checked on the mode itself: a privileged user would otherwise write through
            // a file marked read-only.
            if ((before.st_mode & 0222) == 0) return false;
        }

        const std::string out = bytes(existed);

        int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
        if (!existed) flags |= O_EXCL;
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) {
            if (!existed && errno == EEXIST) continue;
            return false;
        }

        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            ::close(fd);
            if (!existed) ::unlink(path.c_str());
            return false;
        }
        const bool regular = S_ISREG(opened.st_mode);
        const off_t originalSize = opened.st_size;

        // Puts the file back as it was found.
        auto restore = [&](int openFd) {
            if (!existed) {
                ::unlink(path.c_str());
            } else if (regular) {
                if (openFd >= 0) {
                    while (::ftruncate(openFd, originalSize) != 0 && errno == EINTR) {
                    }
                } else {
                    while (::truncate(path.c_str(), originalSize) != 0 && errno == EINTR) {
                    }
                }
            }
        };

        if (!writeAll(fd, out)) {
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
