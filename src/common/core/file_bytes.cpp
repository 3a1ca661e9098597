/*
 * Reads a whole file into memory after checking, in order, the path text, that something exists
 * there, that it is no folder, that the opened descriptor is a plain file and that its size stays
 * within `limit`. Each failure returns a FileBytes with only `error` set. Success fills `bytes`,
 * with an empty string for an empty file.
 */
#include "common/core/file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelvan::files {

namespace {

FileBytes failure(std::string error) {
    FileBytes f;
    f.error = std::move(error);
    return f;
}

} // namespace

FileBytes readFileBytes(const std::string& path, std::size_t limit) {
    // A NUL inside the path would cut the C string short, so it would name another file.
    if (path.empty() || path.find('\0') != std::string::npos) return failure("文件名无效");
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return failure((errno == ENOENT ? "文件不存在：" : "无法访问文件：") + path);
    if (S_ISDIR(st.st_mode)) return failure("这是文件夹，不是文件：" + path);
    // Opened without waiting and looked at again once open, in case a pipe took its place.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failure("无法打开文件：" + path);
    FileBytes f;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        f.error = "不是普通文件：" + path;
    } else if (std::size_t(st.st_size) > limit) {
        // The limit is shown in whole megabytes, rounded down: a limit of 5 MB plus one byte shows
        // as 5.
        f.error = "文件太大，超过 " + std::to_string(limit / (1024 * 1024)) + " MB：" + path;
    } else {
        std::string bytes;
        char block[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                f.error = "读取文件出错：" + path;
                break;
            }
            if (n == 0) {
                f.bytes = std::move(bytes);
                break;
            }
            bytes.append(block, std::size_t(n));
            if (bytes.size() > limit) { // grown while being read
                f.error =
                    "文件太大，超过 " + std::to_string(limit / (1024 * 1024)) + " MB：" + path;
                break;
            }
        }
    }
    ::close(fd);
    return f;
}

} // namespace qelvan::files
