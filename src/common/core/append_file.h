#pragma once
// Appending to a file the engineer's earlier work lives in: all or nothing. The bytes go
// out in one write; when any step fails the file is left exactly as it was.
#include <functional>
#include <string>

namespace qelvan::files {

// Appends to `path`, creating the file when it is missing. `bytes(existed)` composes what
// to append, told whether the file existed before (a report starts with its separator
// block then; it is asked again when the file appears or disappears before it is opened).
// Only a plain writable file takes the bytes: a folder, a pipe, a device or a read-only file
// is refused at once. Existing bytes are never altered: when any step fails (the path is a
// folder, its folder is missing, the file is read-only, the disk fills) the file is left as
// it was (a file created by this call is removed again) and false is returned.
bool appendAll(const std::string& path, const std::function<std::string(bool existed)>& bytes);

} // namespace qelvan::files
