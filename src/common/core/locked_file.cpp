#include "common/core/locked_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <memory>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qelvan::files {

namespace {

ssize_t systemWrite(int fd, const void* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
}

// Another writer's turn is waited for, but not for ever: a program that keeps the lock
// would otherwise freeze the window.
constexpr int lockWaitMilliseconds = 20000;
constexpr int lockPollMilliseconds = 2;
// A temporary name is ".NAME.qelvan-" and six random letters or digits, NAME cut short where
// the whole would not fit in a file name.
constexpr const char* temporaryMark = ".qelvan-";
constexpr std::size_t randomLength = 6;
constexpr std::size_t temporaryMarkLength = 1 + 8 + randomLength;

bool retryable(int result) {
    return result != 0 && errno == EINTR;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Only a plain file that may be written takes the bytes: a pipe would block the program
// until something reads it, a device cannot be put back as it was, and the write bits are
// checked on the mode itself, because a privileged user would otherwise write through a
// file marked read-only.
bool writable(const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0;
}

bool lockExclusive(int fd) {
    for (int waited = 0;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        // A file system that keeps no locks: written as before locks were taken.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return true;
        if (errno != EWOULDBLOCK || waited >= lockWaitMilliseconds) return false;
        const timespec pause{0, lockPollMilliseconds * 1000000L};
        ::nanosleep(&pause, nullptr);
        waited += lockPollMilliseconds;
    }
}

// Writes all of `bytes`; `done` counts what reached the file, also when a write failed.
bool writeAll(int fd, const std::string& bytes, std::size_t& done) {
    done = 0;
    while (done < bytes.size()) {
        const ssize_t n = writeCall(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::string& out) {
    out.clear();
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

bool truncateTo(int fd, off_t size) {
    int r;
    while (retryable(r = ::ftruncate(fd, size))) {
    }
    return r == 0;
}

// The folder's entry of a renamed or created file reaches the disk with it. A file system
// that cannot sync a folder has nothing more to do.
void syncFolder(const std::string& folder) {
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

struct Split {
    std::string folder, name;
};

// The folder and the last name of a path, as written: "r.txt" lies in ".".
Split split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string temporaryPrefix(const std::string& name) {
    return '.' + name.substr(0, NAME_MAX - temporaryMarkLength) + temporaryMark;
}

bool isTemporaryOf(const std::string& entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + randomLength ||
        entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t k = prefix.size(); k < entry.size(); ++k) {
        const char c = entry[k];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// Removes the temporary files that writes to `name` killed before their rename left in the
// folder. A writer at work holds the lock of its temporary file from its creation to its
// rename, so a temporary file whose lock can be taken has no writer any more. One that is
// a second name of the locked file `locked` is a new file's name that a killed creation
// did not remove (the lock held here is then the one that file's writer held).
void removeLeftovers(const std::string& folder, const std::string& name,
                     const struct stat* locked) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return;
    const std::string prefix = temporaryPrefix(name);
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!isTemporaryOf(entry->d_name, prefix)) continue;
        const std::string path = folder + '/' + entry->d_name;
        const Descriptor fd(
            ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        struct stat named {};
        if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
        const bool secondName = locked && sameFile(opened, *locked);
        if (!secondName && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::lstat(path.c_str(), &named) == 0 && sameFile(named, opened)) ::unlink(path.c_str());
    }
}

// A new temporary file beside `name` in `folder`, locked from its first instant; removed
// again when it goes out of scope unless it was moved into place.
class Temporary {
  public:
    // `mode` is given to open(2) and so taken under the umask. False with errno set when
    // no file could be made.
    bool make(const std::string& folder, const std::string& name, mode_t mode) {
        const std::string prefix = folder + '/' + temporaryPrefix(name);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string candidate = prefix + randomSuffix();
            Descriptor fd(::open(candidate.c_str(),
                                 O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                 mode));
            if (!fd.valid()) {
                if (errno == EEXIST) continue;
                return false;
            }
            // The lock tells removeLeftovers that a writer is at work; had it already taken
            // the file away before the lock, another name is tried.
            struct stat opened {};
            struct stat named {};
            if (::fstat(fd.get(), &opened) != 0) return false;
            if (!lockExclusive(fd.get())) {
                if (::lstat(candidate.c_str(), &named) == 0 && sameFile(opened, named))
                    ::unlink(candidate.c_str());
                return false;
            }
            if (::lstat(candidate.c_str(), &named) != 0 || !sameFile(opened, named)) continue;
            fd_ = std::move(fd);
            path_ = std::move(candidate);
            st_ = opened;
            return true;
        }
        errno = EEXIST;
        return false;
    }
    ~Temporary() { remove(); }

    int fd() const { return fd_.get(); }
    const std::string& path() const { return path_; }
    // The path no longer names this file: it was moved into place.
    void moved() { path_.clear(); }
    // Takes the temporary name away, if it still names this file.
    void remove() {
        struct stat named {};
        if (!path_.empty() && ::lstat(path_.c_str(), &named) == 0 && sameFile(named, st_))
            ::unlink(path_.c_str());
        path_.clear();
    }

  private:
    static std::string randomSuffix() {
        static const char alphabet[] =
            "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        unsigned char random[randomLength] = {};
        if (::getrandom(random, sizeof random, GRND_NONBLOCK) != sizeof random) {
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^
                                     (static_cast<unsigned long long>(::getpid()) << 32);
            for (unsigned char& r : random) {
                r = static_cast<unsigned char>(mix);
                mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
            }
        }
        std::string out;
        for (unsigned char r : random)
            out += alphabet[r % (sizeof alphabet - 1)];
        return out;
    }

    Descriptor fd_;
    std::string path_;
    struct stat st_ {};
};

bool writeSynced(int fd, const std::string& bytes) {
    std::size_t done = 0;
    return writeAll(fd, bytes, done) && ::fsync(fd) == 0;
}

// An access ACL gives people rights that a new file would not carry over.
bool hasAccessList(int fd) {
    return ::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) >= 0;
}

} // namespace

WriteCall writeCall = systemWrite;

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Look lockTarget(const std::string& path, Target& target) {
    // The look comes before the open, so that a device or a pipe is never opened.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return Look::Refused;
        // A symbolic link to nothing is no place for a new file.
        return ::lstat(path.c_str(), &st) == 0 ? Look::Refused : Look::Missing;
    }
    if (!writable(st)) return Look::Refused;

    // Non-blocking, so that a pipe put in the file's place cannot hold the open. A file
    // that may be written but not read is written in place.
    constexpr int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor fd(::open(path.c_str(), O_RDWR | flags));
    target.readable = fd.valid();
    if (!fd.valid() && errno == EACCES) fd = Descriptor(::open(path.c_str(), O_WRONLY | flags));
    if (!fd.valid()) return errno == ENOENT ? Look::Moved : Look::Refused;
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !writable(opened)) return Look::Refused;
    if (!lockExclusive(fd.get())) return Look::Refused;
    target.fd = std::move(fd);
    // Another writer may have renamed a new file over this one while the lock was awaited.
    if (!stillNamed(path, target)) return Look::Moved;
    if (::fstat(target.fd.get(), &target.st) != 0 || !writable(target.st)) return Look::Refused;
    return Look::Locked;
}

bool stillNamed(const std::string& path, const Target& target) {
    struct stat named {};
    struct stat opened {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(target.fd.get(), &opened) == 0 &&
           sameFile(named, opened);
}

Creation createNew(const std::string& path, const std::string& bytes) {
    const auto [folder, name] = split(path);
    if (name.empty() || name == "." || name == "..") return Creation::Failed;
    removeLeftovers(folder, name, nullptr);
    Temporary temporary;
    if (!temporary.make(folder, name, 0666) || !writeSynced(temporary.fd(), bytes))
        return Creation::Failed;
    // Moved into place only where nothing is: a file that appeared meanwhile is another
    // writer's, and is looked at again.
    if (::renameat2(AT_FDCWD, temporary.path().c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) ==
        0) {
        temporary.moved();
    } else if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        // A file system without the no-replace rename: a hard link is made as exclusively.
        if (::link(temporary.path().c_str(), path.c_str()) != 0)
            return errno == EEXIST ? Creation::Exists : Creation::Failed;
        ::unlink(temporary.path().c_str());
        temporary.moved();
    } else {
        return errno == EEXIST ? Creation::Exists : Creation::Failed;
    }
    syncFolder(folder);
    return Creation::Created;
}

Swap swapIn(const std::string& path, Target& target, const std::string& bytes, bool keepOld) {
    // A symbolic link stays: the file it names is replaced in its own folder.
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
    if (!real) return errno == ENOENT ? Swap::Moved : Swap::Failed;
    const std::string realPath = real.get();
    const auto [folder, name] = split(realPath);
    removeLeftovers(folder, name, &target.st);
    if (::fstat(target.fd.get(), &target.st) != 0) return Swap::Failed;
    // A second hard link would keep the old bytes; an ACL would be lost.
    if ((keepOld && !target.readable) || target.st.st_nlink != 1 || hasAccessList(target.fd.get()))
        return Swap::Unsuitable;

    std::string content;
    if (keepOld && !readAll(target.fd.get(), content)) return Swap::Failed;
    content += bytes;

    Temporary temporary;
    if (!temporary.make(folder, name, 0600))
        return errno == EACCES || errno == EPERM ? Swap::Unsuitable : Swap::Failed;
    struct stat made {};
    if (::fstat(temporary.fd(), &made) != 0) return Swap::Failed;
    // The owner and group first: a change of owner clears the set-id bits.
    if ((made.st_uid != target.st.st_uid || made.st_gid != target.st.st_gid) &&
        ::fchown(temporary.fd(), target.st.st_uid, target.st.st_gid) != 0)
        return Swap::Unsuitable;
    if (::fchmod(temporary.fd(), target.st.st_mode & 07777) != 0) return Swap::Failed;
    if (!writeSynced(temporary.fd(), content)) return Swap::Failed;

    struct stat named {};
    if (!stillNamed(path, target) || ::lstat(realPath.c_str(), &named) != 0 ||
        !sameFile(named, target.st))
        return Swap::Moved;
    if (::rename(temporary.path().c_str(), realPath.c_str()) != 0) return Swap::Failed;
    temporary.moved();
    syncFolder(folder);
    return Swap::Done;
}

bool appendInPlace(const Target& target, const std::string& bytes) {
    const int fd = target.fd.get();
    struct stat before {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &before) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags | O_APPEND) != 0)
        return false;
    std::size_t done = 0;
    // The data must be on the disk before the report counts as written: a file system that
    // reserves space lazily reports a full disk only here.
    if (writeAll(fd, bytes, done) && ::fdatasync(fd) == 0) return true;
    struct stat after {};
    if (::fstat(fd, &after) == 0 && after.st_size == before.st_size + static_cast<off_t>(done))
        truncateTo(fd, before.st_size);
    return false;
}

bool rewriteInPlace(const Target& target, const std::string& bytes) {
    const int fd = target.fd.get();
    std::string old;
    if (!target.readable || !readAll(fd, old)) return false;
    const auto writeWhole = [fd](const std::string& content) {
        std::size_t done = 0;
        return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, content, done) &&
               truncateTo(fd, static_cast<off_t>(content.size())) && ::fdatasync(fd) == 0;
    };
    if (writeWhole(bytes)) return true;
    writeWhole(old);
    return false;
}

} // namespace qelvan::files
