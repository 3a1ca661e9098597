#pragma once
// Appending to a file the engineer's earlier work lives in: all or nothing, and one writer
// at a time (common/core/locked_file.h).
#include <functional>
#include <string>

namespace qelvan::files {

// Appends to `path`, creating the file when it is missing. `bytes(existed)` composes what
// to append, told whether the file existed (a report starts with its separator block then;
// it is asked again when the file appears or disappears before it is locked). Only a plain
// writable file takes the bytes: a folder, a pipe, a device or a read-only file is refused
// at once. Existing bytes are never altered. The file, locked for the whole call, is
// replaced by a copy holding its old bytes and the new ones, renamed over it, so that at
// every instant the path names the old file or the whole new one; a new file appears
// whole. Where a rename would be wrong (several hard links, an ACL, an owner that cannot be
// kept, a folder that may not be written) the bytes are appended in place under the lock:
// a failure then cuts off only the bytes this call added, but a process killed mid-write
// leaves the beginning of them. Returns false when any step fails: the file is then as it
// was (a file that was missing is still missing).
bool appendAll(const std::string& path, const std::function<std::string(bool existed)>& bytes);

} // namespace qelvan::files
