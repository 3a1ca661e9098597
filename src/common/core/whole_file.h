#pragma once
// Writing a whole file (a figure) in place of any earlier one: all or nothing, and one
// writer at a time (common/core/locked_file.h).
#include <string>

namespace qelvan::files {

enum class Existing {
    Replace, // an existing file is replaced
    Keep,    // an existing file is left alone: the write is only for a new file
};

enum class Written {
    Done,
    Failed, // nothing changed
    Exists, // Existing::Keep, and a file is there: nothing changed
};

// Writes `bytes` as the whole file `path`. A new file appears whole; an existing plain
// writable file, locked for the call, is replaced by a new one renamed over it, keeping its
// permission bits, owner and group, so that at every instant the path names the old file or
// the whole new one. A symbolic link stays and the file it names is replaced. Where a
// rename would be wrong (several hard links, an ACL, an owner that cannot be kept, a
// folder that may not be written) the file is rewritten in place under the lock: a failure
// then writes the old bytes back, but a process killed mid-write leaves a mixture. A
// folder, a pipe, a device or a read-only file is refused.
Written writeWhole(const std::string& path, const std::string& bytes, Existing existing);

} // namespace qelvan::files
