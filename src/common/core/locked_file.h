#pragma once
// What report appends and figure saves share. A file is written only under an exclusive
// advisory lock (flock) held from the look at the path to the end of the write, so that
// two instances of the program take turns. Its new content is written to a temporary file
// in the same folder (".NAME.qelvan-XXXXXX"), synced, and renamed over the file: the path
// names the old file or the whole new one at every instant. Where a rename would be wrong
// (several hard links, an access ACL, an owner the program cannot give the new file, a
// folder it may not write) the file is written in place under the lock instead.
#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace qelvan::files {

// Every write of file content goes through this call, write(2) unless a test puts another
// here to stop a write part-way (a full disk) or hold it (another writer's turn). It is set
// before any writing thread starts.
using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t size);
extern WriteCall writeCall;

// An open file descriptor, closed at the end of its scope.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// The file at a path, open and locked, which the path named after the lock was taken.
struct Target {
    Descriptor fd;
    bool readable = false; // opened for reading too: its bytes can be copied
    struct stat st {};     // as found under the lock
};

enum class Look {
    Missing, // nothing at the path
    Refused, // not a plain writable file, or it cannot be opened or locked
    Moved,   // the path changed while it was opened and locked: look again
    Locked,  // `target` holds the file
};
Look lockTarget(const std::string& path, Target& target);

// The path still names the locked file (a composer that took its time, or a program that
// does not lock, may have replaced it).
bool stillNamed(const std::string& path, const Target& target);

enum class Creation { Created, Exists, Failed };
// A new file at `path` holding `bytes`: written to a temporary file beside it, synced, and
// moved into place only when no file has appeared there meanwhile (Exists then).
Creation createNew(const std::string& path, const std::string& bytes);

enum class Swap {
    Done,
    Failed,     // nothing changed
    Moved,      // the path no longer names the locked file: nothing changed, look again
    Unsuitable, // a rename would be wrong here: nothing changed, write in place
};
// Replaces the locked file by its old bytes followed by `bytes` (`keepOld`), or by `bytes`
// alone, through a temporary file renamed over it; permission bits, owner and group stay.
// A symbolic link is followed: the file it names is replaced in its own folder, the link
// stays as it is.
Swap swapIn(const std::string& path, Target& target, const std::string& bytes, bool keepOld);

// In place under the lock: `bytes` appended. On failure only the bytes this call added are
// cut off again, and only while nothing else has been added after them.
bool appendInPlace(const Target& target, const std::string& bytes);

// In place under the lock: the file's bytes replaced by `bytes`. On failure the old bytes
// are written back; a file that cannot be read is not touched.
bool rewriteInPlace(const Target& target, const std::string& bytes);

} // namespace qelvan::files
